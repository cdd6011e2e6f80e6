/*
 * The Notes tab: a one-line concept, three long text boxes (background, description, notes) and a
 * portrait with Choose and Remove buttons, all kept in step with the CharacterDocument's record.
 * Its controls are made on the page's first show, and Refresh copies the record into them with
 * m_mirroring set, so the boxes' change signals do not write back into the document. Edits go
 * straight to the document's setters, and a run of typing ends when editing finishes or the focus
 * leaves a box. A chosen picture is read with a size cap, made into a portrait by MakePortrait and
 * shown scaled to the picture area.
 */
#include "ui/notespage.h"

#include "core/characterrecord.h"
#include "core/filenames.h"
#include "files/inputfile.h"
#include "sheet/portraitimage.h"
#include "ui/characterdocument.h"
#include "ui/formwidgets.h"
#include "ui/utf8text.h"
#include "ui/widgets/uifonts.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vantorel {

namespace {

// showPortrait scales the picture to kPortraitBox - 4 each way, 100 by 100 at a pixel ratio of 1,
// to fit inside the label's frame.
constexpr int kPortraitBox = 104; // the picture area, square, in pixels

QLabel* MakeTextCaption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* caption = new QLabel(text, parent);
    caption->setFont(FormFont(true));
    // The buddy ties the caption to the control it names.
    caption->setBuddy(buddy);
    return caption;
}

} // namespace

// Builds no controls: build waits for the first show. startFolder may be empty, and then the
// picture dialog opens where it chooses.
NotesPage::NotesPage(CharacterDocument& document, std::function<QString()> startFolder, QWidget* parent)
    : QWidget(parent), m_document(document), m_startFolder(std::move(startFolder))
{
    setObjectName(QStringLiteral("NotesPage"));
}

void NotesPage::showEvent(QShowEvent* event)
{
    // m_built makes build run once, however often the tab is shown again.
    if (!m_built) {
        build();
    }
    QWidget::showEvent(event);
}

void NotesPage::build()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);

    m_concept = new QLineEdit(this);
    m_concept->setObjectName(QStringLiteral("Concept"));
    m_concept->setAccessibleName(tr("Concept"));
    m_concept->setMaxLength(static_cast<int>(kConceptLength));
    // With drops off here, a dragged file reaches the window's own drop handling instead of the
    // field.
    m_concept->setAcceptDrops(false);
    // textEdited fires only on the user's edits, not on SetTextIfChanged, so Refresh needs no
    // m_mirroring guard for this field.
    connect(m_concept, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_document.SetConcept(text); });
    connect(m_concept, &QLineEdit::editingFinished, &m_document, &CharacterDocument::EndTypingRun);
    LeaveUndoKeysToWindow(m_concept);
    grid->addWidget(MakeTextCaption(this, tr("Concept"), m_concept), 0, 0);
    grid->addWidget(m_concept, 1, 0);

    // Caption on row 2 and box on row 3, one column wide beside the picture column.
    m_background =
        makeTextBox(QStringLiteral("Background"), tr("Background"), &CharacterDocument::SetBackground, 2);

    // The picture and its two buttons in a column of their own, top right.
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(4);
    m_portrait = new QLabel(this);
    m_portrait->setObjectName(QStringLiteral("Portrait"));
    m_portrait->setAccessibleName(tr("Portrait"));
    m_portrait->setFixedSize(kPortraitBox, kPortraitBox);
    m_portrait->setAlignment(Qt::AlignCenter);
    m_portrait->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_portrait->setWordWrap(true);
    pictureColumn->addWidget(m_portrait, 0, Qt::AlignHCenter);
    m_choose = new QPushButton(tr("Choose Picture..."), this);
    m_choose->setObjectName(QStringLiteral("ChoosePortrait"));
    m_choose->setAutoDefault(false);
    connect(m_choose, &QPushButton::clicked, this, &NotesPage::choosePortrait);
    pictureColumn->addWidget(m_choose);
    m_remove = new QPushButton(tr("Remove Picture"), this);
    m_remove->setObjectName(QStringLiteral("RemovePortrait"));
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, &m_document, &CharacterDocument::RemovePortrait);
    pictureColumn->addWidget(m_remove);
    pictureColumn->addStretch();
    // Rows 0 to 3 of column 1, beside the concept and the background.
    grid->addLayout(pictureColumn, 0, 1, 4, 1);

    m_description =
        makeTextBox(QStringLiteral("Description"), tr("Description"), &CharacterDocument::SetDescription, 4);
    m_description.edit->setPlaceholderText(tr("Looks, manner"));
    m_notes = makeTextBox(QStringLiteral("Notes"), tr("Notes"), &CharacterDocument::SetNotes, 6);
    // Rows 3, 5 and 7 hold the three text boxes, which share the spare height equally.
    for (int row : {3, 5, 7}) {
        grid->setRowStretch(row, 1);
    }
    grid->setColumnStretch(0, 1);

    setTabOrder(m_concept, m_background.edit);
    setTabOrder(m_background.edit, m_choose);
    setTabOrder(m_choose, m_remove);
    setTabOrder(m_remove, m_description.edit);
    setTabOrder(m_description.edit, m_notes.edit);

    // Made on a page already on show, the controls show only when told.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->show();
    }
    // Settles the controls' sizes before Refresh fills them.
    layout()->activate();
    m_built = true;
    // Document changes before the build were ignored, so the record is copied in now.
    Refresh();
}

NotesPage::TextBox NotesPage::makeTextBox(const QString& objectName, const QString& caption,
                                          void (CharacterDocument::*set)(const QString&), int row)
{
    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(objectName);
    edit->setAccessibleName(caption);
    // The character's undo covers every edit; the box's own would only hold
    // a second copy of a long text.
    edit->setUndoRedoEnabled(false);
    edit->setTabChangesFocus(true);
    edit->setAcceptDrops(false);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LeaveUndoKeysToWindow(edit);
    // Without this check, every setPlainText in mirror would write the same text back into the
    // document as a new edit.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, set] {
        if (!m_mirroring) {
            const QString text = edit->toPlainText();
            std::invoke(set, m_document, text);
        }
    });
    // The focus leaving the box ends its run of typing, as for the name.
    class EndRunOnFocusOut final : public QObject {
      public:
        explicit EndRunOnFocusOut(CharacterDocument& document, QObject* parent)
            : QObject(parent), m_document(&document)
        {
        }

      protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            // The window's teardown takes the focus from the box after the
            // document is gone.
            if (event->type() == QEvent::FocusOut && m_document) {
                // QPointer turns null once the document is destroyed, so a late focus-out calls
                // nothing.
                m_document->EndTypingRun();
            }
            // Returning false leaves the focus-out to the box as well.
            return false;
        }

      private:
        QPointer<CharacterDocument> m_document;
    };
    edit->installEventFilter(new EndRunOnFocusOut(m_document, edit));

    auto* grid = static_cast<QGridLayout*>(layout());
    // Background, on row 2, spans one column beside the picture; Description (row 4) and Notes
    // (row 6) span both columns below it.
    const int span = row < 4 ? 1 : 2;
    grid->addWidget(MakeTextCaption(this, caption, edit), row, 0, 1, span);
    grid->addWidget(edit, row + 1, 0, 1, span);
    // shown starts empty, so an empty record text leaves the box untouched on the first mirror, as
    // it is empty already.
    return {edit, {}};
}

// ------------------------------------------------------------------ mirroring

void NotesPage::Refresh()
{
    // Before the build there are no controls to fill.
    if (!m_built) {
        return;
    }
    const CharacterRecord& record = m_document.Rules().Record();
    m_mirroring = true;
    SetTextIfChanged(m_concept, record.Concept);
    mirror(m_background, record.Background);
    mirror(m_description, record.Description);
    mirror(m_notes, record.Notes);
    m_mirroring = false;
    // Outside the m_mirroring span, as the portrait edits no text box.
    showPortrait(record.Portrait);
}

// Compares with what the box last showed rather than with the box itself:
// reading a long text out of the box on every change would cost as much as
// the change. A text that shares the record's buffer compares at once.
void NotesPage::mirror(TextBox& box, const SharedText& text)
{
    if (box.shown == text) {
        // Assigning even when equal lets the shown copy share the record's buffer, so later
        // comparisons are the quick kind.
        box.shown = text;
        return;
    }
    const QString wanted = ToQString(text);
    // Skipped when the box already holds the text, for instance just after the user typed it,
    // since setPlainText would move the cursor back to the start.
    if (box.edit->toPlainText() != wanted) {
        box.edit->setPlainText(wanted);
    }
    box.shown = text;
}

void NotesPage::showPortrait(const SharedText& png)
{
    m_remove->setEnabled(!png.empty());
    // m_portraitMirrored is false at first, so even an empty portrait gets its "No picture" text
    // once.
    if (m_portraitMirrored && png == m_shownPortrait) {
        return;
    }
    m_portraitMirrored = true;
    m_shownPortrait = png;
    const QImage image = DecodePortrait(png.view());
    // A null image means either no picture or bytes that cannot be decoded; the text tells the two
    // apart.
    if (image.isNull()) {
        m_portrait->setPixmap({});
        m_portrait->setText(png.empty() ? tr("No picture") : tr("The picture cannot be shown"));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Scaled in device pixels: at a ratio of 2 the image becomes 200 by 200, and the pixmap's
    // ratio shows it at 100 by 100.
    QPixmap pixmap = QPixmap::fromImage(image.scaled(QSize(kPortraitBox - 4, kPortraitBox - 4) * ratio,
                                                     Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_portrait->setText({});
    m_portrait->setPixmap(pixmap);
}

// ------------------------------------------------------------------ the portrait

void NotesPage::choosePortrait()
{
    // Built by hand rather than through the static helpers so the dialog keeps
    // a name that tests and accessibility tools can find.
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PortraitDialog"));
    dialog.setWindowTitle(tr("Choose Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (m_startFolder) {
        dialog.setDirectory(m_startFolder());
    }
    const QString pictures = tr("Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)");
    dialog.setNameFilters({pictures, tr("All Files (*)")});
    dialog.selectNameFilter(pictures);
    // Cancelling, or closing with no file, leaves the character unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    choosePortraitFile(dialog.selectedFiles().constFirst());
}

void NotesPage::choosePortraitFile(const QString& path)
{
    const std::string fileName = FileNameBytes(path);
    std::string unread;
    // Reads at most kMostPictureFileBytes; on failure there are no bytes, and unread holds the
    // reason.
    const std::optional<std::string> bytes = ReadSmallFile(fileName, kMostPictureFileBytes, &unread);
    // A read failure becomes a choice with no picture and the reason as its problem, so both
    // failures take the same warning.
    const PortraitChoice choice =
        bytes ? MakePortrait(QByteArray::fromStdString(*bytes)) : PortraitChoice{{}, ToQString(unread)};
    if (!choice.problem.isEmpty()) {
        ShowWarningBox(this, tr("%1 cannot be the portrait: %2. The character stays as it was.")
                                 .arg(ToQString(QuotedFileName(fileName)), choice.problem));
        return;
    }
    // False means the document kept nothing; the record stays as it was.
    if (!m_document.SetPortrait(choice.png)) {
        ShowWarningBox(this, tr("The picture is too large to keep; the character stays as it was."));
    }
}

} // namespace vantorel

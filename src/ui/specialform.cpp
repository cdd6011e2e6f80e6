#include "ui/specialform.h"

#include "core/characterrules.h"
#include "ui/formwidgets.h"
#include "ui/utf8text.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/uifonts.h"
#include "ui/zoom.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace vantorel {

namespace {

constexpr QSize kClientSize{265, 120};
// The name list below the counting controls: its place, and how many lines
// it shows before it scrolls.
constexpr int kListTop = 120;
constexpr int kListMargin = 8;
constexpr int kMostShownLines = 6;

// Neither button is a default: Enter must not add or remove by accident.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

} // namespace

SpecialForm::SpecialForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SpecialForm"));
    setWindowTitle(tr("Specialization"));
    setModal(true);
    setFont(FormFont());
    setFixedSize(kClientSize);

    m_titleLine = new QLabel(this);
    m_titleLine->setObjectName(QStringLiteral("Label1"));
    m_titleLine->setFont(FormFont(true));
    m_titleLine->setAlignment(Qt::AlignCenter);
    m_titleLine->setGeometry(8, 8, 249, 17);

    // The price under the caption: the dialog only counts, and the points
    // are charged when it closes, so say beforehand what each one costs.
    m_costLine = new QLabel(QString::fromStdString(CharacterRules::SpecializationCostLine()), this);
    m_costLine->setObjectName(QStringLiteral("CostLine"));
    m_costLine->setAlignment(Qt::AlignCenter);
    m_costLine->setGeometry(8, 27, 249, 16);

    // Side by side, Remove on the left and Add on the right, each wide enough
    // for its whole text; Close centred below them.
    m_closeButton = MakeButton(this, "CloseButton", tr("Close"), QRect(104, 88, 57, 25));
    m_removeButton = MakeButton(this, "RemoveButton", tr("Remove Specialization"), QRect(8, 48, 122, 33));
    m_addButton = MakeButton(this, "AddButton", tr("Add Specialization"), QRect(135, 48, 122, 33));

    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("SpecialFormAnnouncer"));
    m_names = new QTableWidget(0, 1, this);
    m_names->setObjectName(QStringLiteral("SpecializationNames"));
    m_names->setAccessibleName(tr("Specialization names"));
    m_names->horizontalHeader()->hide();
    m_names->horizontalHeader()->setStretchLastSection(true);
    m_names->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    m_names->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_names->setTabKeyNavigation(false);
    m_names->setToolTip(tr("Name each specialization, if you like (for example Rapier)"));
    m_names->hide();

    setTabOrder(m_closeButton, m_removeButton);
    setTabOrder(m_removeButton, m_addButton);
    setTabOrder(m_addButton, m_names);

    connect(m_addButton, &QPushButton::clicked, this, &SpecialForm::onAdd);
    connect(m_removeButton, &QPushButton::clicked, this, &SpecialForm::onRemove);
    connect(m_closeButton, &QPushButton::clicked, this, &SpecialForm::accept);

    m_closeButton->setFocus();
    // The zoom takes each widget's measures at 100 % when it polishes it:
    // before any visit places the name list in the zoom's measures.
    ensurePolished();
}

void SpecialForm::SetValues(const std::string& skillName, int16_t count)
{
    SetVisit(skillName, {count, {}});
}

void SpecialForm::SetVisit(const std::string& skillName, const ScreenFeedback::SpecializationVisit& start)
{
    m_counter.SetValues(skillName, start.count);
    m_names->clearContents();
    m_names->setRowCount(0);
    fitNameList();
    const int shown = std::min(static_cast<int>(start.names.size()), m_names->rowCount());
    for (int line = 0; line < shown; ++line) {
        m_names->setItem(line, 0,
                         new QTableWidgetItem(ToQString(start.names[static_cast<std::size_t>(line)])));
    }
    refreshTitleLine();
    m_closeButton->setFocus();
}

ScreenFeedback::SpecializationVisit SpecialForm::GetVisit() const
{
    ScreenFeedback::SpecializationVisit visit{m_counter.GetValues(), {}};
    int named = m_names->rowCount();
    while (named > 0 && nameAt(named - 1).isEmpty()) {
        --named;
    }
    visit.names.reserve(static_cast<std::size_t>(named));
    for (int line = 0; line < named; ++line) {
        visit.names.push_back(nameAt(line).toStdString());
    }
    return visit;
}

void SpecialForm::done(int result)
{
    // A name still being typed counts, however the dialog is closed.
    const QModelIndex current = m_names->currentIndex();
    if (const auto* editor = qobject_cast<QLineEdit*>(m_names->indexWidget(current))) {
        m_names->model()->setData(current, editor->text());
    }
    QDialog::done(result);
}

QString SpecialForm::nameAt(int line) const
{
    const QTableWidgetItem* item = m_names->item(line, 0);
    return item != nullptr ? item->text() : QString();
}

void SpecialForm::onAdd()
{
    m_counter.Add();
    refreshTitleLine();
    fitNameList();
    m_names->scrollToBottom();
    m_announcer->say(QString::fromStdString(m_counter.CountLine()));
}

void SpecialForm::onRemove()
{
    if (m_counter.GetValues() <= 0) {
        // The dialog refuses nothing, but a silent click leaves a screen
        // reader user wondering.
        m_announcer->say(QString::fromStdString(m_counter.NothingToRemoveLine()));
        return;
    }
    const int last = m_names->rowCount() - 1;
    if (last >= 0 && !nameAt(last).trimmed().isEmpty()) {
        QMessageBox question(QMessageBox::Question, ProgramTitle(),
                             tr("Remove the specialization \u201c%1\u201d?").arg(nameAt(last)),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("RemoveNamedSpecialization"));
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes) {
            return;
        }
    }
    m_counter.Remove();
    refreshTitleLine();
    fitNameList();
    m_announcer->say(QString::fromStdString(m_counter.CountLine()));
}

void SpecialForm::fitNameList()
{
    const int count = m_counter.GetValues();
    if (m_names->rowCount() != count) {
        m_names->setRowCount(count);
    }
    // Placed anew on every visit, so in the zoom's measures: the line height
    // is already in them, as the list's face is zoomed.
    const int width = Zoom::Scaled(kClientSize.width());
    if (count == 0) {
        m_names->hide();
        setFixedSize(width, Zoom::Scaled(kClientSize.height()));
        return;
    }
    const int margin = Zoom::Scaled(kListMargin);
    const int top = Zoom::Scaled(kListTop);
    const int lineHeight = m_names->verticalHeader()->defaultSectionSize();
    const int height = 2 * m_names->frameWidth() + lineHeight * std::min(count, kMostShownLines);
    m_names->setGeometry(margin, top, width - 2 * margin, height);
    m_names->show();
    setFixedSize(width, top + height + margin);
}

void SpecialForm::refreshTitleLine()
{
    m_titleLine->setText(QString::fromStdString(m_counter.TitleLine()));
    SetAccessibleDescription(m_addButton, QString::fromStdString(m_counter.AddDescription()));
    SetAccessibleDescription(m_removeButton, QString::fromStdString(m_counter.RemoveDescription()));
}

} // namespace vantorel

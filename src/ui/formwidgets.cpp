/*
 * Builds the widgets, actions, menus and message boxes the window is made of, each given an
 * objectName so it can be found later. Also supplies setters that compare with the widget's
 * current value before writing. Rectangles are given in twips and converted by FromTwips at a
 * fixed 15 twips per pixel. Colours are read from the application palette for a given widget
 * class. LeaveUndoKeysToWindow shares one event filter among every box it is given.
 */
#include "ui/formwidgets.h"

#include "core/programversion.h"
#include "sheet/colours.h"
#include "ui/colourtheme.h"
#include "ui/widgets/focustip.h"
#include "ui/widgets/uifonts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace vantorel {

namespace {

// 15 twips per pixel is 1440 twips per inch at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

} // namespace

QString ProgramTitle()
{
    // Translated in the main window's context, so a message box carries the same title as the
    // window.
    return QCoreApplication::translate("vantorel::MainWindow", ZADUZIR_TITLE);
}

void ShowWarningBox(QWidget* parent, const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Warning, ProgramTitle(), text, QMessageBox::Ok, parent);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
    }
    // Modal: returns only once the user has closed the box.
    box.exec();
}

QAction* MakeAction(QMenu* menu, const char* objectName, const QString& text, QAction* before)
{
    auto* action = new QAction(text, menu);
    action->setObjectName(QLatin1String(objectName));
    // With before null, insertAction appends the action at the end of the menu.
    menu->insertAction(before, action);
    return action;
}

QMenu* MakeMenu(QWidget* parent, const char* objectName, const QString& title)
{
    // The menu is only created and parented here; the caller adds it to a menu or menu bar.
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

QDialogButtonBox* MakeCloseButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    // Escape rejects the dialog too, so Close and Escape end it the same way.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QString IndexedName(const char* control, int index)
{
    // IndexedName("RecentFile", 2) gives "RecentFile(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

QRect FromTwips(int left, int top, int width, int height)
{
    // Integer division truncates: 1440 twips give 96 pixels, but 100 twips give 6, not 6.67.
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QColor ReadOnlyBackground()
{
    // The palette Qt uses for menus, looked up by class name, so it follows the style in use.
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor MenuTextColour()
{
    return QApplication::palette("QMenu").color(QPalette::WindowText);
}

QColor WindowTextColour()
{
    return QApplication::palette("QLabel").color(QPalette::WindowText);
}

void SetUpLabel(QLabel* label, const QString& objectName, const QString& text, const QRect& geometry,
                const QFont& font, Qt::Alignment alignment)
{
    label->setObjectName(objectName);
    // The face first: a label that takes the focus lays its text out anew
    // whenever the face changes.
    label->setFont(font);
    label->setText(text);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                  const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    SetUpLabel(label, objectName, text, geometry, font, alignment);
    return label;
}

QLabel* MakeCaption(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                    QWidget* buddy)
{
    QLabel* label = MakeLabel(parent, objectName, text, geometry, FormFont(true));
    label->setBuddy(buddy);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                   const QString& accessibleName)
{
    // Made empty and given its text afterwards: a box made with its text
    // shapes that text three times while it is built, the first time in the
    // application's face rather than the form's.
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setText(text);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    // A file dragged over the window is for the window to load, wherever it
    // is let go; no box takes the path as text.
    box->setAcceptDrops(false);
    return box;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& objectName, const QString& text,
                           const QRect& geometry, const QString& accessibleName)
{
    QLineEdit* box = MakeBox(parent, objectName, text, geometry, accessibleName);
    box->setReadOnly(true);
    return box;
}

QPushButton* MakeStepButton(QWidget* parent, const QString& objectName, const QString& text,
                            const QRect& geometry, bool bold, const QString& accessibleName)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFont(FormFont(bold));
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    button->setAccessibleName(accessibleName);
    ShowToolTipOnFocus(button);
    return button;
}

QFrame* MakeFrame(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

namespace {

bool IsUndoOrRedoKey(const QKeyEvent* event)
{
    // Compares the key combination itself as well as the platform's standard bindings, so the
    // three common combinations are caught on every platform.
    const QKeySequence pressed(event->keyCombination());
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Z) ||
           pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// Keeps the undo keys from the box it watches: the shortcut override goes
// unanswered, so the window's shortcut takes the key.
class UndoKeysToWindow final : public QObject {
  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Returning true swallows the shortcut override, so the box never claims the key and the
        // shortcut goes to the window; every other event passes through.
        return event->type() == QEvent::ShortcutOverride && IsUndoOrRedoKey(static_cast<QKeyEvent*>(event));
    }
};

} // namespace

void LeaveUndoKeysToWindow(QWidget* box)
{
    // A single static filter serves every box and lives until the program ends, so boxes never
    // have to remove it.
    static UndoKeysToWindow filter;
    box->installEventFilter(&filter);
}

void SetTextIfChanged(QLineEdit* box, const std::string& text)
{
    // fromStdString decodes the bytes as UTF-8 before the comparison.
    const QString wanted = QString::fromStdString(text);
    if (box->text() != wanted) {
        box->setText(wanted);
    }
}

void SetTextIfChanged(QLabel* label, const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (label->text() != wanted) {
        label->setText(wanted);
    }
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // setPalette is called only on a real change, avoiding a repaint.
    if (widget->palette().color(role) != colour) {
        QPalette palette = widget->palette();
        palette.setColor(role, colour);
        widget->setPalette(palette);
    }
}

void SetPointsLeft(QLineEdit* box, const std::string& text, bool overspent)
{
    SetTextIfChanged(box, text);
    SetColour(box, QPalette::Text,
              overspent
                  ? ColourTheme::OnSurface(kWarningColour, QApplication::palette(box).color(QPalette::Base))
                  : MenuTextColour());
}

void SetBold(QWidget* widget, bool bold)
{
    if (widget->font().bold() != bold) {
        QFont font = widget->font();
        font.setBold(bold);
        widget->setFont(font);
    }
}

void SetAccessibleName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void SetAccessibleDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

void SetExplanation(QWidget* widget, const QString& text)
{
    if (widget->toolTip() != text) {
        widget->setToolTip(text);
    }
    // The description is kept in step even when the tooltip was already right;
    // SetAccessibleDescription checks for a change itself.
    SetAccessibleDescription(widget, text);
}

} // namespace vantorel

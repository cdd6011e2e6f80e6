/*
 * Checks a hand-placed form for three kinds of fault and returns them as readable lines: a text
 * wider or taller than the room its control's style leaves for it, a child control reaching
 * outside its container, and two sibling controls whose geometries intersect. LayoutFaults gathers
 * a container's visible, non-window children, tests each against the container and against every
 * later sibling, hands each to CheckTextFits, and recurses into children that are frames but not
 * labels. CheckTextFits pairs TextRoom, which asks the style for the text area, with TextsOf,
 * which lists the texts to measure; Describe names each control in the messages.
 */
#pragma once

// Finds what a person would see as a broken form: a text cut off by its
// control, a control sticking out of the one that holds it, or two controls
// on top of each other. The forms are placed by hand, so a change of face,
// size or position shows up here first.

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <vector>

namespace layoutfaults {

// Uses the object name when one is set, so a message points at the named control; unnamed controls
// fall back to their class name, so two unnamed labels read alike in the list.
inline QString Describe(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Room a control leaves for its text, as its style draws it.
inline QRect TextRoom(const QWidget* widget)
{
    QStyle* style = widget->style();
    // The button's text and full rect go into the option, so the style computes the contents area
    // from the button's actual size and caption.
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        // The frame width comes from the style's default, so SE_LineEditContents takes the frame
        // border off the rect.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // Margins set through textMargins() are taken off after the style's contents rect,
        // narrowing the room further.
        const QMargins margins = box->textMargins();
        // QLineEdit keeps two further pixels clear at each side.
        return style->subElementRect(QStyle::SE_LineEditContents, &option, box)
            .marginsRemoved(margins)
            .adjusted(2, 0, -2, 0);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        // Measured as a framed, non-editable box; the edit-field sub-control is the area that
        // draws the current item's text.
        option.editable = false;
        option.frame = true;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label's room is its rect less its frame and contents margins.
        return label->contentsRect();
    }
    // Any other widget gets its whole rect; TextsOf gives it no texts, so it is never measured.
    return widget->rect();
}

// Lists every text the control may show: one each for buttons, line edits and labels, and every
// item of a combo box, so the widest item is checked even while another is current. An empty combo
// or any other widget kind gives an empty list, and an empty line edit gives one empty text, which
// measures 0.
inline QStringList TextsOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return {button->text()};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return {box->text()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return {label->text()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items;
    }
    return {};
}

// Appends one fault for each text wider than the room, and for labels one more when the font's
// line height exceeds the room's height. Word-wrapped labels skip both tests; instead their
// wrapped text must fit the label's current height, as heightForWidth reports it for the label's
// width.
inline void CheckTextFits(const QWidget* widget, QStringList& faults)
{
    const QRect room = TextRoom(widget);
    // The widget's own font, so a font set on one control is what gets measured.
    const QFontMetrics metrics = widget->fontMetrics();
    const auto* label = qobject_cast<const QLabel*>(widget);
    for (const QString& text : TextsOf(widget)) {
        if (label && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height()) {
                faults << Describe(widget) + QStringLiteral(": wrapped text taller than the label");
            }
            // The wrapped label is done; the width and height tests below are not for it.
            continue;
        }
        // A button's or a box caption's "&" marks its access letter and takes no room.
        const bool lettered = (qobject_cast<const QPushButton*>(widget) || (label && label->buddy())) &&
                              text.contains(QLatin1Char('&'));
        // With TextShowMnemonic the "&" is not counted: "&Save" is measured as "Save". Line edits,
        // combo items and labels without a buddy keep every character, so an ampersand there
        // counts.
        const int needed =
            lettered ? metrics.size(Qt::TextShowMnemonic, text).width() : metrics.horizontalAdvance(text);
        if (needed > room.width()) {
            faults
                << Describe(widget) +
                       QStringLiteral(": \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room.width());
        }
        // Only labels get the height test; a label too low adds this fault alongside any width
        // fault for the same text.
        if (label && metrics.height() > room.height()) {
            faults
                << Describe(widget) +
                       QStringLiteral(": text %1 px high, label %2").arg(metrics.height()).arg(room.height());
        }
    }
}

// Every visible control under `container`, its frames searched too.
inline QStringList LayoutFaults(const QWidget* container)
{
    QStringList faults;
    std::vector<const QWidget*> children;
    for (const QObject* object : container->children()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        // Windows are left out because their geometry is not in the container's coordinates;
        // hidden controls are left out of every test below.
        if (widget && !widget->isWindow() && !widget->isHidden()) {
            children.push_back(widget);
        }
    }
    // Frames other than labels test their children against contentsRect, so a child covering the
    // frame's border counts as sticking out. Labels are frames too but are treated like plain
    // widgets here.
    const bool isFrame = qobject_cast<const QFrame*>(container) && !qobject_cast<const QLabel*>(container);
    const QRect inside = isFrame ? container->contentsRect() : container->rect();
    // Child geometry is in the container's coordinates, the system of rect() and contentsRect(),
    // so no mapping is needed. Each pair is compared once because j starts after i: 4 children
    // give 6 overlap tests, and each overlap is reported once. Controls that only touch edge to
    // edge share no pixel and do not count.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QWidget* widget = children[i];
        if (!inside.contains(widget->geometry())) {
            faults << Describe(widget) + QStringLiteral(" sticks out of ") + Describe(container);
        }
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (widget->geometry().intersects(children[j]->geometry())) {
                faults << Describe(widget) + QStringLiteral(" overlaps ") + Describe(children[j]);
            }
        }
        CheckTextFits(widget, faults);
        // Only frames that are not labels are searched further; children of any other control are
        // not visited. Their faults follow this child's own.
        const bool holdsControls =
            qobject_cast<const QFrame*>(widget) && !qobject_cast<const QLabel*>(widget);
        if (holdsControls) {
            faults << LayoutFaults(widget);
        }
    }
    return faults;
}

} // namespace layoutfaults

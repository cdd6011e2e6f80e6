#include "ui/widgets/linesaccessible.h"

#include "ui/widgets/readablelines.h"

#include <QWidget>

namespace vantorel {

LinesAccessible::LinesAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText)
{
    Q_ASSERT(dynamic_cast<ReadableLines*>(widget) != nullptr);
}

ReadableLines& LinesAccessible::lines() const
{
    return *dynamic_cast<ReadableLines*>(widget());
}

void* LinesAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LinesAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

QString LinesAccessible::text(QAccessible::Text t) const
{
    // The whole text as a description would be read at once on every focus.
    if (t == QAccessible::Description || t == QAccessible::Value) {
        return {};
    }
    return QAccessibleWidget::text(t);
}

void LinesAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int LinesAccessible::selectionCount() const
{
    return 0;
}

void LinesAccessible::addSelection(int /*startOffset*/, int /*endOffset*/)
{
}

void LinesAccessible::removeSelection(int /*selectionIndex*/)
{
}

void LinesAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/)
{
}

int LinesAccessible::cursorPosition() const
{
    return lines().CaretOffset();
}

void LinesAccessible::setCursorPosition(int position)
{
    lines().SetCaretOffset(position);
}

QString LinesAccessible::text(int startOffset, int endOffset) const
{
    const QString all = lines().ReadingText();
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
        return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int LinesAccessible::characterCount() const
{
    return static_cast<int>(lines().ReadingText().size());
}

QRect LinesAccessible::characterRect(int offset) const
{
    return lines().LineRectAt(offset);
}

int LinesAccessible::offsetAtPoint(const QPoint& point) const
{
    return lines().OffsetAt(point);
}

void LinesAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    lines().ShowOffset(startIndex);
}

QString LinesAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace vantorel

#pragma once

#include <QAccessibleWidget>

namespace vantorel {

class ReadableLines;

// What assistive tools see of a widget that is also ReadableLines: a
// read-only text of several lines, named as the widget is, whose text
// interface gives its lines one at a time and follows its caret, as a
// read-only text box's would. It carries no description, so taking the focus
// reads the name and the line at the caret, never the whole text.
class LinesAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // `widget` must be ReadableLines.
    explicit LinesAccessible(QWidget* widget);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // A character's rectangle is its whole line's: the lines are what is read.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    ReadableLines& lines() const;
};

} // namespace vantorel

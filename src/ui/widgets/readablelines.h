#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace vantorel {

// A widget whose content screen readers walk line by line (through
// LinesAccessible): its text as lines parted by line feeds, and a caret that
// stays on a line's start. The text is the widget's current content even
// while it is not on show.
class ReadableLines {
  public:
    // The whole text; offsets below count its UTF-16 units, as Qt's do.
    virtual QString ReadingText() const = 0;
    // Where the caret stands: the start of the line being read.
    virtual int CaretOffset() const = 0;
    // Moves the caret to the line holding `offset` and brings it into view.
    virtual void SetCaretOffset(int offset) = 0;
    // Brings the line holding `offset` into view; the caret stays.
    virtual void ShowOffset(int offset) = 0;
    // Where the line holding `offset` is drawn, in screen coordinates;
    // empty while it is drawn nowhere.
    virtual QRect LineRectAt(int offset) const = 0;
    // Where the line drawn at `point` (in screen coordinates) starts; -1
    // where no line is drawn.
    virtual int OffsetAt(QPoint point) const = 0;

  protected:
    ReadableLines() = default;
    ReadableLines(const ReadableLines&) = default;
    ReadableLines& operator=(const ReadableLines&) = default;
    ~ReadableLines() = default;
};

} // namespace vantorel

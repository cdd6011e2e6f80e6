#pragma once

#include "files/linestream.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// One element of a character file, "<tag>value</tag>", in the file's bytes.
struct Element final {
    std::string tag;             // everything between the first "<" of its line and the next ">"
    std::string value;           // the value's first bytes, as many as were asked to be kept
    std::uint64_t valueLength{}; // the whole value's length in bytes
    int openingLine{};           // the 1-based line the element begins on
    // The line its closing tag is on, when text other than blanks and tabs
    // followed the closing tag there (and was dropped); nothing otherwise.
    std::optional<int> textAfterOnLine;
};

// Takes a character file's lines apart into elements. The value is everything
// after the opening tag up to the first closing tag, "</" + tag + ">" exactly,
// with the lines it spans joined without their line ends; what follows the
// closing tag on its line is dropped, and the next element starts on the next
// line. Only as much of a value is held as the caller keeps, plus what it
// takes to spot the closing tag.
class ElementReader final {
  public:
    enum class Status {
        Read,       // an element was read
        End,        // the content ended before another line began
        Unreadable, // a line had no "<", no ">" after it, or the closing tag never came
    };

    // How many bytes of the value to keep, given the element's tag.
    using KeepPolicy = std::function<std::size_t(std::string_view tag)>;

    explicit ElementReader(LineStream& lines) : m_lines(lines) {}

    // Reads the next element into `element`.
    Status Next(Element& element, const KeepPolicy& keep);

    // After Unreadable: the 1-based line reading failed on (an element never
    // closed counts from its opening line).
    int FailedLine() const { return m_failedLine; }

    // After Unreadable: whether text was left unread, on the failed line or
    // after it. Reads to the end of the content when that line was empty.
    bool TextLeftFromFailedLine();

  private:
    LineStream& m_lines;
    std::string m_closingTag; // of the element being read, kept to spare an allocation per element
    int m_failedLine = 0;
    bool m_failedLineHasText = false;
};

} // namespace vantorel

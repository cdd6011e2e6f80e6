#pragma once

// What the Markdown exports share: escaping and table rows.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantorel::markdown {

// Backslash before each ASCII punctuation mark that Markdown may read as
// markup or as a table's cell border.
inline std::string Escaped(std::string_view text)
{
    static constexpr std::string_view kMarkup = "\\`*_[]<>|#~!";
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (kMarkup.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// A table row of cells that are already escaped.
template <typename Cells> void AppendRow(std::string& text, const Cells& cells)
{
    text += '|';
    for (const std::string& cell : cells) {
        text += ' ';
        text += cell;
        text += " |";
    }
    text += '\n';
}

inline void AppendRow(std::string& text, std::initializer_list<std::string> cells)
{
    AppendRow<std::initializer_list<std::string>>(text, cells);
}

} // namespace vantorel::markdown

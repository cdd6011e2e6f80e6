#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantorel {

// The words people read pass through Translate, so that the window can show
// them in the player's language while this library links no Qt.
//
// CONTEXT groups texts for translators (a class-like name, as tr() uses);
// TEXT is the English text, returned as it is while no translator is
// installed (the command line, files, tests). Both are string literals at the
// call, so that the translation tools find them (lupdate reads Translate as
// translate()). Returns UTF-8.
std::string Translate(const char* context, const char* text);

// Marks a literal kept in a table for the translation tools, without
// translating it there; whoever shows it passes it to Translate with the same
// context.
constexpr const char* TranslatableText(const char* /*context*/, const char* text)
{
    return text;
}

// The translator a window installs: given a context and an English text, its
// translation in UTF-8, or the text itself. Null removes it. It is called from
// any thread (the sheet writers run on their own), so it must be safe there;
// install it before those threads start.
using Translator = std::string (*)(const char* context, const char* text);
void SetTranslator(Translator translator);

// While one lives, Translate gives the English text on the thread that made
// it, whatever translator is installed: for the files that programs read,
// worked out beside what the reader sees. They nest.
class EnglishOnly final {
  public:
    EnglishOnly();
    ~EnglishOnly();
    EnglishOnly(const EnglishOnly&) = delete;
    EnglishOnly& operator=(const EnglishOnly&) = delete;

  private:
    bool m_before;
};

// PATTERN with "%1" to "%9" replaced by the ARGUMENTS in order, in one pass (an
// argument's own "%1" stays as it is), so that a translation may put them in
// the order its language needs. A number without an argument stays as written.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace vantorel

/*
 * Passes every shown text through one process-wide translator function pointer, which a thread can
 * bypass with nested EnglishOnly guards, and fills "%1" to "%9" placeholders in one left-to-right
 * pass.
 */
#include "core/translate.h"

#include <atomic>

namespace vantorel {

namespace {
std::atomic<Translator> g_translator{nullptr};
// Per thread, so a guard on a sheet-writing thread leaves other threads' texts translated.
thread_local bool t_englishOnly = false;
} // namespace

std::string Translate(const char* context, const char* text)
{
    const Translator translator = t_englishOnly ? nullptr : g_translator.load(std::memory_order_acquire);
    return translator != nullptr ? translator(context, text) : std::string(text);
}

void SetTranslator(Translator translator)
{
    g_translator.store(translator, std::memory_order_release);
}

// Keeps the outer guard's setting so that nested guards restore it in reverse order.
EnglishOnly::EnglishOnly() : m_before(t_englishOnly)
{
    t_englishOnly = true;
}

EnglishOnly::~EnglishOnly()
{
    t_englishOnly = m_before;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // With two arguments, "%3" gives index 2, which is out of range, so "%" and then "3" are
        // copied as written.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                result += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace vantorel

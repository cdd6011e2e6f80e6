#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vantorel {

// A text that never changes once made, with value semantics: copies of a
// long text share one buffer, so a snapshot of the character copies a
// pointer for each long text instead of its bytes, and the undo history
// holds each long text once however many steps leave it alone. A new value
// is a new text; nothing is ever written through a copy. Short texts (the
// numbers in the boxes) are held inline, as a std::string holds them, so
// that the many small writes of an action allocate nothing more than before.
class SharedText final {
  public:
    SharedText() = default;
    // Implicit, so that a text is assigned and initialised as a string is.
    SharedText(std::string text) { assign(std::move(text)); }
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const { return m_long ? *m_long : m_short; }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    std::string_view view() const { return str(); }

    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }
    const char* data() const { return str().data(); }
    const char* c_str() const { return str().c_str(); }
    std::size_t find(std::string_view needle, std::size_t from = 0) const { return str().find(needle, from); }
    std::size_t find(char needle, std::size_t from = 0) const { return str().find(needle, from); }
    void clear() { *this = SharedText(); }

    // Makes this text `text`, as std::string's copy assignment does for a
    // short one.
    void Assign(const std::string& text)
    {
        if (text.size() > kLongestInline) {
            Assign(std::string_view(text));
        } else {
            m_long.reset();
            m_short = text;
        }
    }

    // Makes this text `first` followed by `second`, neither of which may view
    // this text's own bytes. A short result reuses the
    // room this text already has, as std::string::assign does, so the boxes
    // an action rewrites allocate nothing; a long one gets a buffer of its own.
    void Assign(std::string_view first, std::string_view second = {})
    {
        if (first.size() + second.size() > kLongestInline) {
            std::string text;
            text.reserve(first.size() + second.size());
            text.append(first).append(second);
            m_long = std::make_shared<const std::string>(std::move(text));
            m_short.clear();
        } else {
            m_long.reset();
            m_short.clear();
            m_short.append(first).append(second);
        }
    }

    // Whether both hold the same bytes; texts that share a buffer compare at once.
    friend bool operator==(const SharedText& a, const SharedText& b)
    {
        return (a.m_long && a.m_long == b.m_long) || a.str() == b.str();
    }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }

    friend std::string operator+(const SharedText& a, std::string_view b) { return a.str() + std::string(b); }
    friend std::string operator+(std::string_view a, const SharedText& b) { return std::string(a) + b.str(); }

    // Whether this text and `other` share one buffer (long texts only).
    bool SharesBufferWith(const SharedText& other) const { return m_long && m_long == other.m_long; }

  private:
    // Texts up to this many bytes are held inline: copying them costs less
    // than the allocation sharing would need.
    static constexpr std::size_t kLongestInline = 64;

    void assign(std::string text)
    {
        if (text.size() > kLongestInline) {
            m_long = std::make_shared<const std::string>(std::move(text));
        } else {
            m_short = std::move(text);
        }
    }

    std::string m_short;
    std::shared_ptr<const std::string> m_long;
};

std::ostream& operator<<(std::ostream& out, const SharedText& text);

// An immutable value of type T shared by every copy, like SharedText: a
// change is made on a copy (With) that then replaces the whole value, so
// copies of the holder made before keep what they held. An empty holder
// stands for T's default value.
template <typename T> class Shared final {
  public:
    Shared() = default;
    explicit Shared(T value) : m_value(std::make_shared<const T>(std::move(value))) {}

    const T& get() const { return m_value ? *m_value : Empty(); }
    const T* operator->() const { return &get(); }
    const T& operator*() const { return get(); }

    friend bool operator==(const Shared& a, const Shared& b)
    {
        return a.m_value == b.m_value || a.get() == b.get();
    }

  private:
    static const T& Empty()
    {
        static const T empty{};
        return empty;
    }

    std::shared_ptr<const T> m_value;
};

} // namespace vantorel

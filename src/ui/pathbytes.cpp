/*
 * Converts file names between system bytes and QString, keeping each byte that is not valid UTF-8
 * as a lone surrogate so the round trip is exact, and renders such names for people to read.
 * Decode serves both PathFromBytes and ShownText and differs only in what each does with a bad
 * byte. PathBytes reverses PathFromBytes by cutting the string into runs of ordinary text, each
 * encoded as UTF-8, with escapes between them written back as raw bytes.
 */
#include "ui/pathbytes.h"

#include "files/utf8.h"

#include <cstdint>

namespace vantorel {

namespace {

constexpr char16_t kFirstEscape = 0xDC80; // the surrogate of byte 0x80
constexpr char16_t kLastEscape = 0xDCFF;  // and of byte 0xFF

// Decodes `bytes`, handing each byte that is not part of valid UTF-8 to
// `invalid`, one by one.
template <typename Invalid> QString Decode(std::string_view bytes, Invalid&& invalid)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t position = 0;
    while (position < bytes.size()) {
        const Utf8Step step = NextUtf8(bytes, position);
        if (step.valid) {
            // fromUcs4 yields a surrogate pair for code points above U+FFFF.
            text += QString::fromUcs4(&step.codePoint, 1);
        } else {
            // Each byte of an invalid step is handed on separately, so none of them is lost.
            for (std::size_t i = 0; i < step.length; ++i) {
                invalid(text, static_cast<std::uint8_t>(bytes[position + i]));
            }
        }
        position += step.length;
    }
    return text;
}

bool IsEscape(const QString& text, qsizetype i)
{
    // For example, U+10080 is stored as D800 DC80; its DC80 follows a high surrogate, so it stays
    // part of the letter.
    const char16_t unit = text[i].unicode();
    // The second half of a pair is a letter, not an escaped byte.
    return unit >= kFirstEscape && unit <= kLastEscape && !(i > 0 && text[i - 1].isHighSurrogate());
}

std::uint8_t EscapedByte(QChar escape)
{
    // DC80 maps back to 0x80 and DCFF to 0xFF.
    return static_cast<std::uint8_t>(escape.unicode() - kFirstEscape + 0x80);
}

QString Escaped(std::uint8_t byte)
{
    // Byte 0xE9 gives "\xE9"; the hex is uppercased and padded to two digits.
    return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString PathFromBytes(std::string_view bytes)
{
    return Decode(bytes, [](QString& text, std::uint8_t byte) {
        text += QChar(static_cast<char16_t>(kFirstEscape - 0x80 + byte));
    });
}

std::string PathBytes(const QString& path)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    qsizetype runStart = 0;
    // Text since the last escape goes through Qt's UTF-8 encoder in one piece, so surrogate pairs
    // within it stay together.
    const auto endRun = [&](qsizetype end) {
        const QByteArray run = path.mid(runStart, end - runStart).toUtf8();
        bytes.append(run.constData(), static_cast<std::size_t>(run.size()));
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscape(path, i)) {
            endRun(i);
            bytes += static_cast<char>(EscapedByte(path[i]));
            runStart = i + 1;
        }
    }
    // Flushes the run after the last escape, or the whole path when it has none.
    endRun(path.size());
    return bytes;
}

QString ShownPath(const QString& path)
{
    QString shown;
    shown.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscape(path, i)) {
            shown += Escaped(EscapedByte(path[i]));
        } else {
            shown += path[i];
        }
    }
    return shown;
}

QString ShownText(std::string_view bytes)
{
    return Decode(bytes, [](QString& text, std::uint8_t byte) { text += Escaped(byte); });
}

} // namespace vantorel

#pragma once

#include <QString>

#include <string>
#include <string_view>

// File names as the system has them: bytes, usually but not always UTF-8. A
// name with bytes that are no UTF-8 (written on another system, or copied
// from an old disk) must still open, save and show. Such a byte b travels in
// a QString as the lone surrogate U+DC00 + b, which no UTF-8 text can hold,
// so that the path converts back to exactly its bytes; Qt's own conversions
// would turn it into U+FFFD and lose it.
namespace vantorel {

// The path `bytes` as a QString: UTF-8 decoded, every byte that is not part
// of valid UTF-8 kept as its surrogate.
QString PathFromBytes(std::string_view bytes);

// The bytes of `path`: what PathFromBytes gave it from, and any other text
// as UTF-8.
std::string PathBytes(const QString& path);

// `path` for people to read: each byte that is not UTF-8 written as "\xFF".
QString ShownPath(const QString& path);

// Text from the file layer, which names files by their bytes, for people to
// read: UTF-8, each byte that is not UTF-8 written as "\xFF".
QString ShownText(std::string_view bytes);

} // namespace vantorel

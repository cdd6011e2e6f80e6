#pragma once

#include "core/filenames.h"

#include <QString>

#include <string>
#include <string_view>

namespace vantorel {

// UTF-8 text from the core as a QString.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file name, the system's bytes, as a QString and back without loss, also
// when the name is not UTF-8 (FileNameToUtf16); QString's own conversions
// would turn such bytes into U+FFFD, a name of another file.
inline QString FileNameToQString(std::string_view name)
{
    return QString::fromStdU16String(FileNameToUtf16(name));
}

inline std::string FileNameBytes(const QString& name)
{
    return FileNameFromUtf16(name.toStdU16String());
}

// A file name that FileNameToQString gave, as a message shows it
// (ShownFileName): a byte that is not UTF-8 written out as "\xFF".
inline QString ShownPath(const QString& name)
{
    return ToQString(ShownFileName(FileNameBytes(name)));
}

} // namespace vantorel

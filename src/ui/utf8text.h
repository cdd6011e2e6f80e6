#pragma once

#include <QString>

#include <string_view>

namespace vantorel {

// UTF-8 text from the core as a QString.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vantorel

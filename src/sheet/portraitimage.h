#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel {

// The longest side, in pixels, of a portrait as the character keeps it.
inline constexpr int kPortraitSide = 512;

// A picture file larger than this is no portrait: a 12-megapixel photo from
// a camera is a few megabytes.
inline constexpr std::size_t kMostPictureFileBytes = 32 * 1024 * 1024;

// A picture made into the portrait a character keeps.
struct PortraitChoice final {
    QByteArray png;  // the picture as PNG, at most kPortraitSide on its longer side; empty when refused
    QString problem; // why the picture was refused, in a few words; empty when taken
};

// Makes the bytes of a PNG or JPEG file a portrait: scaled down, never up,
// to at most kPortraitSide pixels on its longer side, encoded as PNG.
// Refuses anything that is not a whole PNG or JPEG (a truncated one too)
// and a picture too large to decode. Memory stays bounded whatever the
// bytes claim.
PortraitChoice MakePortrait(const QByteArray& fileBytes);

// The portrait a character holds (`png`, as the file or the window gave it),
// decoded for showing; a null image for none, or when the bytes are no
// picture or one too large to decode. Never decodes more than a bounded
// number of pixels, whatever a hostile file claims.
QImage DecodePortrait(std::string_view png);

} // namespace vantorel

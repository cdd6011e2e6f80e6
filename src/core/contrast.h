#pragma once

#include <cstdint>

// How well a colour reads on another, as the Web Content Accessibility
// Guidelines measure it, and the nearest colour of the same hue that reads
// well enough: the window's meaningful colours (overspent points, a
// specialized skill, a warning) are chosen with these for whatever palette is
// in use, and the printed sheet's for white paper.
namespace vantorel {

// An sRGB colour, 8 bits a channel.
struct Rgb final {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast that normal text needs (level AA).
inline constexpr double kReadableContrast = 4.5;

// The colour's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): from 1 (the same) to 21 (black on white),
// the same whichever of the two is given first.
double ContrastRatio(Rgb first, Rgb second);

// `wanted` when it has at least `minimum` contrast against `background`;
// otherwise the colour of the same hue and saturation whose lightness is
// nearest to `wanted`'s and still reaches `minimum`, darker or lighter,
// whichever lies nearer. Where no lightness reaches it (a mid-grey
// background and a high minimum), black or white, whichever contrasts more.
Rgb ReadableOn(Rgb wanted, Rgb background, double minimum = kReadableContrast);

} // namespace vantorel

#include "core/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vantorel {

namespace {

double Linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Hue in turns (0..1), saturation and lightness (0..1), as HSL has them.
struct Hsl final {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

Hsl ToHsl(Rgb colour)
{
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double most = std::max({r, g, b});
    const double least = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (most + least) / 2;
    const double spread = most - least;
    if (spread <= 0) {
        return hsl;
    }
    hsl.saturation = spread / (1 - std::abs(2 * hsl.lightness - 1));
    double sixths = 0;
    if (most == r) {
        sixths = std::fmod((g - b) / spread + 6, 6);
    } else if (most == g) {
        sixths = (b - r) / spread + 2;
    } else {
        sixths = (r - g) / spread + 4;
    }
    hsl.hue = sixths / 6;
    return hsl;
}

std::uint8_t Channel(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

Rgb FromHsl(const Hsl& hsl)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double sixths = hsl.hue * 6;
    const double second = chroma * (1 - std::abs(std::fmod(sixths, 2) - 1));
    // The six sectors of the hue circle, from red through yellow, green,
    // cyan and blue to magenta.
    const double table[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                                {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
    const auto& rgb = table[static_cast<int>(sixths) % 6];
    const double m = hsl.lightness - chroma / 2;
    return {Channel(rgb[0] + m), Channel(rgb[1] + m), Channel(rgb[2] + m)};
}

// The lightness between `from` (which does not reach `minimum`) and `to`
// nearest to `from` that does, searched on a scale fine enough that each
// 8-bit step of the colour is met; none when even `to` does not.
std::optional<double> NearestPassing(Hsl colour, double from, double to, Rgb background, double minimum)
{
    const auto passes = [&](double lightness) {
        colour.lightness = lightness;
        return ContrastRatio(FromHsl(colour), background) >= minimum;
    };
    if (!passes(to)) {
        return std::nullopt;
    }
    // Contrast grows steadily as the lightness moves away from the
    // background's, so the boundary is found by halving.
    for (int i = 0; i < 32; ++i) {
        const double middle = (from + to) / 2;
        if (passes(middle)) {
            to = middle;
        } else {
            from = middle;
        }
    }
    return to;
}

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableOn(Rgb wanted, Rgb background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum) {
        return wanted;
    }
    const Hsl hsl = ToHsl(wanted);
    const std::optional<double> darker = NearestPassing(hsl, hsl.lightness, 0, background, minimum);
    const std::optional<double> lighter = NearestPassing(hsl, hsl.lightness, 1, background, minimum);
    if (darker || lighter) {
        Hsl chosen = hsl;
        const bool takeDarker = darker && (!lighter || hsl.lightness - *darker <= *lighter - hsl.lightness);
        chosen.lightness = takeDarker ? *darker : *lighter;
        return FromHsl(chosen);
    }
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace vantorel

#!/bin/sh
# Renders the program's SVG icon into the PNG sizes of the hicolor theme.
# The PNGs are kept in the repository so that a build needs no SVG renderer;
# run this again after changing src/ui/icons/zaduzir.svg.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
svg=../src/ui/icons/zaduzir.svg
for size in 16 24 32 48 64 128 256; do
    dir="icons/hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" "$svg" --output "$dir/org.vantorel.zaduzir.png"
done

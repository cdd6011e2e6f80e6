#!/bin/sh
# Takes the README's pictures of the character sheet: docs/sheet-tab.png (the
# Sheet tab's page with the tests' rich sample character, in a tab container
# of the window's size) and docs/sheet-pdf.png (its printed page, rendered
# from the PDF at 60 dots per inch).
# Usage: packaging/sheet-pictures.sh [PROGRAM]   (default: build-bench/bench/sheet_pictures,
# built by `make bench`); needs poppler-utils.
set -eu
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-bench/bench/sheet_pictures}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$program" docs/sheet-tab.png "$work/sheet.pdf" 2>/dev/null
pdftoppm -png -r 60 -singlefile "$work/sheet.pdf" docs/sheet-pdf
echo docs/sheet-tab.png docs/sheet-pdf.png

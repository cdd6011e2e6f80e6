#!/bin/sh
# Takes the window's pictures in docs/ at 100 %, 150 % and 200 % scale
# (QT_SCALE_FACTOR): both tabs side by side, the sample catalogue on the
# Skills tab, each picture at the screen's own pixels.
# Usage: packaging/screenshots.sh [PROGRAM]   (default: build/src/app/zaduzir)
# Needs Debian's xvfb, imagemagick and xdotool.
set -eu
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/zaduzir}")
display=:97
work=$(mktemp -d)

Xvfb $display -screen 0 1600x1200x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

for scale in 100 150 200; do
    # An empty working directory: the program reads the catalogue beside it.
    (cd "$work" && QT_SCALE_FACTOR=$(echo "$scale" | awk '{ print $1 / 100 }') exec "$program") &
    app=$!
    window=""
    tries=0
    while [ -z "$window" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        window=$(xdotool search --name "Vantorel Character Generation" 2>/dev/null | head -n 1) || true
        tries=$((tries + 1))
    done
    [ -n "$window" ] || { echo "no window at $scale %" >&2; exit 1; }
    sleep 0.5
    import -window "$window" "$work/attributes.png"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+Tab
    sleep 0.5
    import -window "$window" "$work/skills.png"
    convert "$work/attributes.png" "$work/skills.png" -background white +append "PNG24:docs/scale-$scale.png"
    kill $app
    wait $app 2>/dev/null || true
    echo "docs/scale-$scale.png"
done

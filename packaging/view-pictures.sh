#!/bin/sh
# Takes the README's pictures of the View menu's choices in docs/, from the
# real program on a virtual screen of its own, with settings of its own:
#   zoom-200.png  the Attributes tab at 200 % zoom;
#   dark-theme.png  the Attributes and Skills tabs in the dark theme.
# Usage: packaging/view-pictures.sh [PROGRAM]   (default: build/src/app/zaduzir)
# Needs Debian's xvfb, imagemagick and xdotool.
set -eu
cd "$(dirname "$0")/.."
docs=$(pwd)/docs
program=$(realpath "${1:-build/src/app/zaduzir}")
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

. packaging/virtual-screen.sh
start_virtual_screen "$work"

. packaging/sample-character.sh
write_sample_character "$work/mara.chr"

# Starts the program with the settings' [view] lines given; sets $app and
# $window.
start() {
    printf '[view]\n%s\n' "$@" >"$work/config/Vantorel/ZaduZir.conf"
    (cd "$work" && exec "$program" mara.chr) &
    app=$!
    tries=0
    window=""
    while [ -z "$window" ] && [ $tries -lt 100 ]; do
        window=$(xdotool search --onlyvisible --pid "$app" --name "Vantorel Character Generation" 2>/dev/null | head -n 1) || true
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
    sleep 1
}
stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

start zoom=200 theme=light
import -window "$window" "PNG24:$docs/zoom-200.png"
echo docs/zoom-200.png
stop

start zoom=100 theme=dark
import -window "$window" "$work/attributes.png"
xdotool windowfocus --sync "$window"
xdotool key ctrl+Tab
sleep 0.5
import -window "$window" "$work/skills.png"
convert "$work/attributes.png" "$work/skills.png" -background black +append "PNG24:$docs/dark-theme.png"
echo docs/dark-theme.png
stop

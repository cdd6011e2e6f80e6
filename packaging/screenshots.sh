#!/bin/sh
# Takes the README's pictures of the window in docs/, from the real program on
# a virtual screen, driven as a user would drive it (keys and the mouse):
#   scale-100.png, scale-150.png, scale-200.png  the three tabs side by side at
#       100 %, 150 % and 200 % scale (QT_SCALE_FACTOR), at the screen's pixels;
#   attributes-tab.png, skills-tab.png  those two tabs at 200 % (the Sheet
#       tab's own picture comes from packaging/sheet-pictures.sh);
#   tooltip.png  what a "+" would do; refusal-notice.png  a refused "+";
#   edit-menu.png, specialization-dialog.png, catalogue-report.png,
#   quick-guide.png;
#   german.png  the three tabs at 100 % as a German desktop shows them.
# The character is a small one written here; the catalogue is the sample one
# beside the program. The program runs on a virtual screen, settings,
# recovery folder and runtime folder of its own, at 100 % zoom: the user's
# own are left alone, and a program the user is running is not handed the
# character.
# Usage: packaging/screenshots.sh [PROGRAM]   (default: build/src/app/zaduzir)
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
printf '[view]\nzoom=100\n' >"$work/config/Vantorel/ZaduZir.conf"

. packaging/sample-character.sh
write_sample_character "$work/mara.chr"

# Prints the id of the first window whose title matches `$1`, waiting up to
# ten seconds for it to open; fails when none does.
window_named() {
    tries=0
    while [ $tries -lt 100 ]; do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
        tries=$((tries + 1))
    done
    echo "no window named $1" >&2
    return 1
}

# Starts the program on the character at `$1` % scale; sets $app and $window.
start() {
    # The working directory holds no catalogue: the one beside the program is read.
    (cd "$work" && QT_SCALE_FACTOR=$(echo "$1" | awk '{ print $1 / 100 }') exec "$program" mara.chr) &
    app=$!
    window=$(window_named "Vantorel Character Generation")
    sleep 0.5
    xdotool windowfocus --sync "$window"
}

stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

# The screen around the window, `$1` pixels wider and `$2` taller: for what
# opens outside it (tooltips, menus, dialogs).
around() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "$((WIDTH + $1))x$((HEIGHT + $2))+$((X - 10))+$((Y - 10))" "PNG24:$3"
}

# Moves the mouse onto the point (x, y) of the window, from elsewhere, so
# that the control under it hears the mouse enter.
point() {
    xdotool mousemove --window "$window" 5 5
    sleep 0.3
    xdotool mousemove --window "$window" "$1" "$2"
}

for scale in 100 150 200; do
    start "$scale"
    for tab in attributes skills sheet; do
        import -window "$window" "$work/$tab.png"
        xdotool key --window "$window" ctrl+Tab
        sleep 0.5
    done
    convert "$work/attributes.png" "$work/skills.png" "$work/sheet.png" -background white +append \
        "PNG24:$docs/scale-$scale.png"
    echo "docs/scale-$scale.png"
    stop
done
for tab in attributes skills; do
    convert "$work/$tab.png" "PNG24:$docs/$tab-tab.png"
    echo "docs/$tab-tab.png"
done

# The window follows the desktop's language; settings of their own, so that
# no language chosen before, nor a recovery question, comes in between.
mkdir -p "$work/german/Vantorel"
printf '[view]\nzoom=100\n' >"$work/german/Vantorel/ZaduZir.conf"
export XDG_CONFIG_HOME="$work/german" XDG_STATE_HOME="$work/german" LANGUAGE=de LC_ALL=de_DE.UTF-8
start 100
for tab in attributes skills sheet; do
    import -window "$window" "$work/$tab.png"
    xdotool key --window "$window" ctrl+Tab
    sleep 0.5
done
convert "$work/attributes.png" "$work/skills.png" "$work/sheet.png" -background white +append \
    "PNG24:$docs/german.png"
echo docs/german.png
stop
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
unset LANGUAGE LC_ALL

# The positions below are those of the window at 100 %, which places its
# controls by hand.
start 100
point 177 187 # Build's "+"
sleep 2
around 300 40 "$docs/tooltip.png"
echo docs/tooltip.png

xdotool click 1 # the Build raised: one step to undo
sleep 0.3
xdotool mousemove --window "$window" 56 8 click 1 # the Edit menu
sleep 0.7
around 120 40 "$docs/edit-menu.png"
echo docs/edit-menu.png
xdotool key Escape
sleep 0.3

xdotool mousemove --window "$window" 96 31 click 1 # the Skills tab
sleep 0.5
point 358 168 # Lockpicking's "+", at its cap
sleep 0.3
xdotool click 1
sleep 0.7
around 20 20 "$docs/refusal-notice.png"
echo docs/refusal-notice.png

point 105 208 # Fencing's name opens the specialization dialog
sleep 0.3
xdotool click 1
sleep 1
around 20 20 "$docs/specialization-dialog.png"
echo docs/specialization-dialog.png
xdotool key Escape
sleep 0.5

for entry in "Skill Catalogue:catalogue-report" "How Points Work:quick-guide"; do
    title=${entry%%:*}
    xdotool mousemove --window "$window" 263 8 click 1 # the Help menu
    sleep 0.5
    # "How Points Work" is the first item, "Skill Catalogue..." the second.
    if [ "$title" = "Skill Catalogue" ]; then
        xdotool key Down
    fi
    xdotool key Down Return
    dialog=$(window_named "^$title\$")
    sleep 0.5
    import -window "$dialog" "PNG24:$docs/${entry#*:}.png"
    echo "docs/${entry#*:}.png"
    xdotool key Escape
    sleep 0.5
done
stop

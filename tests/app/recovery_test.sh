#!/bin/sh
# Recovery copies, with the real program on a display of the test's own:
# a change is copied within moments; after a kill the next run offers it
# (RecoverCharacters) and Restore brings the same character back as unsaved
# work of its file, which stays untouched; Discard removes the copy; and a
# program running beside another never offers that one's copy.
#
#   recovery_test.sh PROGRAM
set -eu
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
started=""
cleanup() {
    for pid in $started; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    printf 'FAIL: %s\n' "$1" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

# A display of the test's own: Xvfb picks a free number and tells it. It
# does not reset when its last client leaves, as it otherwise would between
# one run of the program and the next, refusing whoever connects meanwhile.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
started="$started $!"
# Waits (at most a minute, polling) until the command given succeeds.
until_true() {
    steps=0
    until "$@"; do
        steps=$((steps + 1))
        [ $steps -lt 600 ] || return 1
        sleep 0.1
    done
}
until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
# The window in English, whichever language the machine speaks: the test
# finds it by its title.
export LANGUAGE=en LC_ALL=C.UTF-8
recovery="$work/state/zaduzir/recovery"
title="Vantorel Character Generation"

# start NAME [ARGUMENT]: runs the program in the work folder; its pid in NAME.
start() {
    name=$1
    shift
    (cd "$work" && exec "$program" "$@") >"$work/$name.log" 2>&1 &
    eval "$name=$!"
    started="$started $!"
}
# The visible windows of process PID, oldest (the main window) first; the
# question over it, when one is open, last.
windows() { xdotool search --all --onlyvisible --pid "$1" --name "$title" 2>/dev/null | sort -n; }
has_windows() { [ "$(windows "$1" | wc -l)" -ge "$2" ]; }
main_of() { windows "$1" | head -n 1; }
box_of() { windows "$1" | tail -n 1; }
# Types TEXT into the name box of the window WINDOW.
type_name() {
    xdotool windowfocus --sync "$1"
    xdotool key Tab
    xdotool type --delay 20 "$2"
}
# The copy in the recovery folder that holds a character named NAME.
copy_of() { grep -l "<NAME>$1</NAME>" "$recovery"/*.chr 2>/dev/null | head -n 1; }
has_copy() { [ -n "$(copy_of "$1")" ]; }
has_no_copy() { [ -z "$(copy_of "$1")" ]; }
# Whether the main window of process PID is titled TEXT.
titled() { [ "$(xdotool getwindowname "$(main_of "$1")" 2>/dev/null)" = "$2" ]; }

printf '<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n' >"$work/hero.chr"
cp "$work/hero.chr" "$work/hero.before"

# --- a change, a kill, and Restore
start first hero.chr
until_true titled "$first" "hero.chr — $title" || fail "the first run did not open hero.chr"
type_name "$(main_of "$first")" Zed
until_true has_copy Zed || fail "no recovery copy after a change"
killed=$(copy_of Zed)
cp "$killed" "$work/killed.chr"
kill -9 "$first"
wait "$first" 2>/dev/null || true

start second
until_true has_windows "$second" 2 || fail "the next run did not ask RecoverCharacters"
xdotool windowfocus --sync "$(box_of "$second")"
xdotool key Return # Restore
until_true titled "$second" "hero.chr* — $title" ||
    fail "Restore did not bring back hero.chr as unsaved work"
until_true test ! -e "$killed" || fail "the restored copy stayed"
until_true has_copy Zed || fail "the restored character has no copy of its own"
cmp -s "$(copy_of Zed)" "$work/killed.chr" || fail "the restored character differs from the one killed"
cmp -s "$work/hero.chr" "$work/hero.before" || fail "restoring touched hero.chr"
echo "ok: Restore brings back the character killed, as unsaved work of hero.chr"

# --- Discard
kill -9 "$second"
wait "$second" 2>/dev/null || true
start third
until_true has_windows "$third" 2 || fail "the third run did not ask RecoverCharacters"
xdotool windowfocus --sync "$(box_of "$third")"
xdotool key Tab space # Discard
until_true has_no_copy Zed || fail "Discard kept the copy"
titled "$third" "$title" || fail "Discard left a character with a file"
echo "ok: Discard removes the copy"

# --- two programs at once
type_name "$(main_of "$third")" Ann
until_true has_copy Ann || fail "no copy of the third run's change"
# A start on the same runtime folder would hand over to the third run and
# end; a program of its own (another session sharing the home folder) is
# what may meet the third run's copy.
mkdir -p "$work/runtime2"
chmod 700 "$work/runtime2"
XDG_RUNTIME_DIR="$work/runtime2" start fourth
until_true has_windows "$fourth" 1 || fail "the fourth run showed no window"
# Typed into its name box only when no question is open over it.
type_name "$(main_of "$fourth")" Bea
until_true has_copy Bea || fail "the fourth run did not take a change (did it ask about a live run's copy?)"
[ "$(windows "$fourth" | wc -l)" -eq 1 ] || fail "the fourth run asked about a running program's copy"
has_copy Ann || fail "the fourth run took the third run's copy"
echo "ok: a second program leaves a running one's copy alone"

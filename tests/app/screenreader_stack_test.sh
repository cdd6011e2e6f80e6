#!/bin/sh
# The program as a screen reader meets it, through the real client stack: a
# D-Bus session and an accessibility bus of the test's own, the program on an
# X display of its own with accessibility on, and screenreader_client.py,
# which walks the tree, reads the Sheet line by line, presses "Raise Agility"
# and hears the notification that tells the new value.
#
#   screenreader_stack_test.sh PROGRAM
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon dbus-send setsid; do
    command -v "$tool" >/dev/null ||
        { echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
done
[ -x "$launcher" ] || { echo "SKIP: $launcher is missing (scripts/install-deps.sh installs at-spi2-core)"; exit 77; }
# Debian's own Python, where python3-pyatspi installs, before any other on the path.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "SKIP: python3-pyatspi is missing (scripts/install-deps.sh installs it)"; exit 77; }

work=$(mktemp -d)
started=""
bus_group=""
# Ends PID and whatever it started that is still its child, children first.
end_tree() {
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        end_tree "$child"
    done
    kill -9 "$1" 2>/dev/null || true
}
cleanup() {
    # The services the buses start leave their parents, but stay in the
    # session bus's process group.
    [ -z "$bus_group" ] || kill -9 "-$bus_group" 2>/dev/null || true
    for pid in $started; do end_tree "$pid"; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    printf 'FAIL: %s\n' "$1" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}
# Each wait at most 20 seconds.
wait_steps=200
. "$here/waiting.sh"

# Folders of the test's own, so that nothing of another session is met: the
# program is one instance per runtime folder, and the accessibility bus keeps
# its socket there.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
    XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

# A display that Xvfb picks and tells.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
started="$started $!"
until_true test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# A session bus on a socket in the work folder, leading a process group of
# its own for the services it starts.
setsid dbus-daemon --session --nofork --address="unix:path=$work/session-bus" \
    --print-address=3 3>"$work/session-address" 2>"$work/dbus.log" &
bus_group=$!
until_true test -s "$work/session-address" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-address")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, which the session bus starts (through the launcher)
# when first asked for its address; that address for the client only: Qt 6.4
# given it in AT_SPI_BUS_ADDRESS connects without ever registering the
# program, while asked through the session bus it does.
a11y_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | tr -d ' ' >"$work/a11y-address" && [ -s "$work/a11y-address" ]
}
until_true a11y_address || fail "the accessibility bus did not start"
a11y_bus=$(head -n 1 "$work/a11y-address")
# The registry, where programs announce themselves as they start.
dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 >/dev/null ||
    fail "the accessibility registry did not start"

# A catalogue of the test's own, in the folder the program starts in.
printf 'Melee\tAgility\r\nClimbing\tAgility\r\nCharm\tAppearance\r\n' >"$work/skills.txt"
(cd "$work" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 exec "$program") \
    >"$work/program.log" 2>&1 &
started="$started $!"
program_pid=$!

AT_SPI_BUS_ADDRESS="$a11y_bus" timeout 30 "$python" "$here/screenreader_client.py" "$program_pid" >"$work/client.log" 2>&1 ||
    fail "the screen reader's client did not hear what it should"
cat "$work/client.log"

# Sourced by the picture scripts: start_virtual_screen WORK starts a virtual
# screen of 1600 x 1200 of its own (its process in $xvfb), points DISPLAY at
# it, and gives the programs started afterwards a home, settings, caches,
# data, recovery and runtime folders of their own below WORK: the user's own
# are left alone, and a program the user is running answers none of them.
start_virtual_screen() {
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1600x1200x24 3>"$1/display" &
    xvfb=$!
    tries=0
    until [ -s "$1/display" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    export DISPLAY=":$(head -n 1 "$1/display")"
    mkdir -p "$1/home" "$1/config/Vantorel" "$1/cache" "$1/data" "$1/state" "$1/runtime"
    chmod 700 "$1/runtime"
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_CACHE_HOME="$1/cache" \
        XDG_DATA_HOME="$1/data" XDG_STATE_HOME="$1/state" XDG_RUNTIME_DIR="$1/runtime"
}

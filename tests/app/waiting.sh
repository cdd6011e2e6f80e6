# Sourced by the tests that drive the real program.

# Waits until the command given succeeds, polling every tenth of a second;
# fails after $wait_steps polls (600, a minute, unless the test sets fewer).
until_true() {
    steps=0
    until "$@"; do
        steps=$((steps + 1))
        [ $steps -lt "${wait_steps:-600}" ] || return 1
        sleep 0.1
    done
}

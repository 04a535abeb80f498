# Killing a run at an exact point of its work: at the Nth call of a system call, through
# strace's fault injection (SIGKILL on entry to that call, so the call itself never runs).
# Never by catching a file in passing, never by a clock: the same run on the same files makes
# the same calls, so the Nth call is the same point every time. Sourced by the kill tests
# after common.bash; needs strace (tools/install-deps).
#
# The calls counted are those by which a run changes files: what it writes, flushes, names,
# links and removes.
KILL_CALLS="write,fsync,fdatasync,rename,renameat,renameat2,linkat,unlink,unlinkat,mkdir,mkdirat,openat,utimensat,ftruncate"

# kill_points_available: whether strace can trace and inject here (it cannot in some
# sandboxes); prints why not when it cannot.
kill_points_available() {
    if ! command -v strace >/dev/null; then
        echo "strace is not installed"
        return 1
    fi
    if ! strace -qq -o /dev/null -e trace=none true 2>/dev/null; then
        echo "strace cannot trace here"
        return 1
    fi
}

# kill_points LOG MARK: from a trace LOG written by trace_calls, the points "CALL N" of the
# main process from its first call whose line names MARK (a path) on: each one the Nth call
# of CALL, in the order the run made them.
kill_points() {
    awk -v mark="$2" '
        NR == 1 { main = $1 }
        $1 != main { next }
        {
            call = $2; sub(/\(.*/, "", call)
            if (call !~ /^[a-z0-9_]+$/) next
            seen[call]++
            if (!on && index($0, mark) > 0) on = 1
            if (on) print call, seen[call]
        }' "$1"
}

# trace_calls LOG COMMAND...: runs COMMAND to its end, its calls of KILL_CALLS in LOG (one
# line each, its process id first); COMMAND's output is discarded.
trace_calls() {
    local log="$1"
    shift
    strace -f -qq -o "$log" -e trace="$KILL_CALLS" "$@" >/dev/null 2>&1 || true
}

# kill_at CALL N COMMAND...: runs COMMAND, killed with SIGKILL on entry to its Nth call of
# CALL; true when the kill landed (the run ended by it).
kill_at() {
    local call="$1" n="$2" code=0
    shift 2
    # In a shell of its own, which keeps the note of the kill to itself.
    (
        strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=SIGKILL:when=$n" \
            "$@" >/dev/null 2>&1
        exit $?
    ) 2>/dev/null || code=$?
    [ "$code" = 137 ]
}

# Shared by the process timing scripts: the median wall time of a command, run alternately
# with others so that all see the same machine load.

# Runs the command in "$@" once; prints its wall time in microseconds.
time_once() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 </dev/null
    local end=$EPOCHREALTIME
    echo $(((${end/./} - ${start/./})))
}

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

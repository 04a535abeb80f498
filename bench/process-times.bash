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

# alternate_medians RUNS FIRST SECOND: runs the commands FIRST and SECOND (each a program or a
# function taking no arguments) alternately, FIRST first, RUNS times each; prints the median
# wall time of each in microseconds: "FIRST SECOND".
alternate_medians() {
    local runs="$1" first=() second=() i
    for ((i = 0; i < runs; i++)); do
        first+=("$(time_once "$2")")
        second+=("$(time_once "$3")")
    done
    echo "$(printf '%s\n' "${first[@]}" | median) $(printf '%s\n' "${second[@]}" | median)"
}

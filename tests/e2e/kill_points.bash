# Kills at exact points, for the kill tests: a command run under strace is killed (SIGKILL)
# as it enters the Nth call of one system call, before that call runs, and strace's log says
# where each kill landed. No kill waits for a file to show or for a time to pass: the tracer
# stops the program at the call itself, however fast or loaded the machine is.
#
# A point is SYSCALL:N, the Nth call of SYSCALL by one thread: strace counts the calls of
# each system call in each thread on its own, and kills the program when one thread makes its
# Nth (a program's files are written by its main thread). The log shows the calls named in
# KP_SYSCALLS (those that make, change, lock or remove a file, and open and close) with each
# descriptor's path (strace -y), one call a line: "PID SYSCALL(ARGUMENTS) = RESULT", RESULT
# "?" for the call a kill stopped.
#
# Killing a run at the Nth call of a save's system call:
#   1. Survey: `kp_run LOG none COMMAND...` runs COMMAND to its end, traced, on the files it
#      works on (copy them first and put them back after), and `kp_points LOG REGEX` lists the
#      points of the calls that match REGEX, an extended regular expression on the call as the
#      log shows it (the files of a save: "$(kp_quote "$DIR")([/\"<>]|$)" for DIR and all in
#      it), one a line: "SYSCALL:N CALL".
#   2. Kill: `kp_run LOG SYSCALL:N COMMAND...` runs COMMAND again on the same files with the
#      same input, killed at that point; KP_CODE holds its exit code (137: killed). A program
#      that reads its script from a file makes the same calls in the same order each time (the
#      sanitizers' runtime too), so the kill lands on the call surveyed.
#   3. Where it landed: `kp_landed LOG SYSCALL:N` prints "SYSCALL:N CALL" for the call the kill
#      stopped (nothing when the run was not killed there), `kp_step LOG SYSCALL:N` names it as
#      a step of a file replaced whole (`kp_steps LOG` names every call so, for choosing points
#      by step), and `kp_done LOG REGEX` counts the calls matching REGEX that were made before
#      the kill (the saves whose rename was done, say).
# Choosing and counting: `kp_point_steps LOG REGEX` lists the points with the steps they
# stop, `kp_pick TABLE FILE` picks among them each step once before any twice (the calls of
# a run vary with what the last kill left: a save keeps no version of a record kept already),
# and `kp_tally TABLE STEP` and `kp_report TABLE` count the kills per step for the output.
# A run already under way, such as a held run waiting for its next script line:
# `kp_attach LOG PID SYSCALL:N` attaches to its main thread and returns once every call it
# makes is counted, from 1 on; the kill lands at the Nth from then. `kp_ended LOG` tells
# whether the program has ended (a file that stays once it has): a test waits for that or for
# the program's confirmation that it got past the point, never for a time.
#
# Sourced by a test script beside common.bash, whose wait_for and fail kp_attach uses. Every
# reader of a pipe here reads it to its end: one that stopped early could end the writer by
# SIGPIPE, which pipefail would make a failure, depending on which of the two ran first.
#
# LeakSanitizer cannot run in a traced program (it needs ptrace itself), so traced runs have
# leak checks off (detect_leaks=0 added to ASAN_OPTIONS); the other checks stay on. strace
# stops the program at every system call, traced or not: --seccomp-bpf would stop it only at
# the traced ones, but strace 6.1 then injects nothing.

# A run killed by SIGKILL is the test's own doing: no "Killed" notice from the shell for a job
# that ends so (the signal itself cannot be trapped; this only keeps the shell quiet).
trap '' KILL

KP_SYSCALLS="${KP_SYSCALLS:-openat,creat,write,pwrite64,writev,fsync,fdatasync,close,rename}"
KP_SYSCALLS+=",renameat,renameat2,unlink,unlinkat,link,linkat,symlink,mkdir,fchmod,ftruncate,flock"

# kp_quote TEXT: TEXT as an extended regular expression that matches it literally.
kp_quote() {
    printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'
}

# kp_options POINT: strace's options, in KP_OPTIONS, for a run killed at POINT (none: never).
kp_options() {
    local traced="$KP_SYSCALLS"
    KP_OPTIONS=(-y -e signal=none)
    if [ "$1" != none ]; then
        traced="$traced,${1%%:*}"
        KP_OPTIONS+=(-e "inject=${1%%:*}:signal=SIGKILL:when=${1#*:}")
    fi
    KP_OPTIONS+=(-e "trace=$traced")
}

# kp_run LOG POINT COMMAND...: runs COMMAND to its end under strace, killed at POINT
# (SYSCALL:N, or none); strace's log in LOG, COMMAND's exit code in KP_CODE. Standard input,
# output and error are COMMAND's.
kp_run() {
    local log="$1" point="$2"
    shift 2
    kp_options "$point"
    KP_CODE=0
    # The shell's own "Killed" notice goes to /dev/null; the command's errors do not.
    {
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            strace -f -qq -o "$log" "${KP_OPTIONS[@]}" -- "$@" 2>&3 || KP_CODE=$?
    } 3>&2 2>/dev/null
}

# kp_attach LOG PID POINT: traces the main thread of the running program PID from now on,
# killed at POINT counted from here; returns once strace has attached (it says so on its
# standard error, in LOG.attach). KP_PID is a job that ends when strace does, which is when
# the program ends; kp_ended LOG tells whether it has (a file that stays once it has). A
# program that may end on its own while traced must run with leak checks off (see above).
kp_attach() {
    local log="$1" pid="$2"
    kp_options "$3"
    rm -f "$log" "$log.end"
    : >"$log.attach"
    {
        strace -p "$pid" -o "$log" "${KP_OPTIONS[@]}" 2>"$log.attach"
        echo $? >"$log.end"
    } &
    KP_PID=$!
    wait_for "strace to attach to $pid" eval \
        "grep -q 'Process $pid attached' '$log.attach' || kp_ended '$log'"
    grep -q "Process $pid attached" "$log.attach" ||
        fail "strace could not attach to $pid: $(cat "$log.attach")"
}

# kp_ended LOG: whether the strace of kp_attach has ended, and with it the program it traced.
kp_ended() {
    [ -e "$1.end" ]
}

# kp_calls LOG: the calls in LOG, one a line: "PID SYSCALL:N CALL", N counted per thread as
# strace's injection counts, a call split by another thread's line joined again, and RESULT
# "?" for a call the kill stopped before it ended.
kp_calls() {
    awk '
        {
            line = $0
            pid = "-"  # a log of one traced thread has no pid before each line
            if (match(line, /^[0-9]+ +/)) {
                pid = substr(line, 1, RLENGTH)
                sub(/ +$/, "", pid)
                line = substr(line, RLENGTH + 1)
            }
            if (match(line, /^<\.\.\. [a-z0-9_]+ resumed>/)) {
                if (pid in pending) {
                    print pending[pid] substr(line, RLENGTH + 1)
                    delete pending[pid]
                }
                next
            }
            if (!match(line, /^[a-z0-9_]+\(/)) next  # +++ exited, --- a signal
            name = substr(line, 1, RLENGTH - 1)
            head = pid " " name ":" (++count[pid, name]) " "
            if (sub(/ <unfinished \.\.\.>$/, "", line)) pending[pid] = head line
            else print head line
        }
        END { for (pid in pending) print pending[pid] ") = ?" }
    ' "$1"
}

# kp_points LOG REGEX: "SYSCALL:N CALL" for each call in LOG that matches REGEX.
kp_points() {
    kp_calls "$1" | KP_RE="$2" awk '{ call = $0; sub(/^[^ ]+ [^ ]+ /, "", call) }
        call ~ ENVIRON["KP_RE"] { sub(/^[^ ]+ /, ""); print }'
}

# kp_landed LOG POINT: "POINT CALL" for the call at which the kill at POINT landed; nothing
# when there was none.
kp_landed() {
    kp_calls "$1" | awk -v point="$2" '$2 == point && / = \?$/ && !shown {
        sub(/^[^ ]+ /, "")
        print
        shown = 1
    }'
}

# kp_done LOG REGEX: how many calls in LOG matching REGEX ended (were not stopped by a kill).
kp_done() {
    kp_calls "$1" | KP_RE="$2" awk '{ call = $0; sub(/^[^ ]+ [^ ]+ /, "", call) }
        call ~ ENVIRON["KP_RE"] && call !~ / = \?$/ { n++ } END { print n + 0 }'
}

# kp_steps LOG [FOLDER]: "PID SYSCALL:N STEP" for each call in LOG, STEP the step a kill on
# entering that call stops, in the words of a file replaced whole (a new file beside it,
# written, flushed, closed, renamed over it, the folder flushed), the file named without its
# folder:
#   "F: before its new file exists"     at the open that makes .F.new-*
#   "F: new file made, nothing written" at its first write (or the fchmod before it)
#   "F: after write K"                  at write K + 1, or at the flush after write K
#   "F: after the flush"                at the new file's close
#   "F: after the close"                at the rename over F
#   "F: after the rename"               at the open or the flush of the folder after it
#   "F: after the folder's flush"       at the folder's close
# At any other call: "before SYSCALL NAME", NAME the file it works on, its numbers as N and a
# new file's random part as * ("the folder" for FOLDER, when given; "(deleted)" after a file's
# name when it was removed or replaced while open).
kp_steps() {
    kp_calls "$1" | awk -v home="${2:-}" -v q="'" '
        function file_of(name, call,   rest, dir, path) {  # the first file the call names
            rest = call
            sub(/^[a-z0-9_]+\(/, "", rest)
            if (name ~ /^(write|pwrite64|writev|fsync|fdatasync|close|fchmod|ftruncate|flock)$/) {
                if (!match(rest, /^[0-9]+<[^>]*>/)) return ""
                path = substr(rest, index(rest, "<") + 1, RLENGTH - index(rest, "<") - 1)
                return substr(rest, RLENGTH + 1, 9) == "(deleted)" ? path " (deleted)" : path
            }
            dir = ""
            if (name ~ /at2?$/ && match(rest, /^(AT_FDCWD|[0-9]+)<[^>]*>, /)) {  # from a folder
                dir = substr(rest, index(rest, "<") + 1)
                dir = substr(dir, 1, index(dir, ">") - 1)
                rest = substr(rest, RLENGTH + 1)
            }
            if (!match(rest, /^"[^"]*"/)) return ""
            path = substr(rest, 2, RLENGTH - 2)
            return (path ~ /^\// || dir == "") ? path : dir "/" path
        }
        function base(path) {
            if (path == home) return "the folder"
            sub(/.*\//, "", path)
            return path
        }
        function named(path,   b) {  # the same step in each run: no random part, no number
            b = base(path)
            sub(/\.new-[A-Za-z0-9]+/, ".new-*", b)
            gsub(/[0-9]+/, "N", b)
            return b
        }
        function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
        function replaced(path,   b, at) {  # F for a new file .F.new-XXXXXX, else ""
            b = base(path)
            at = match(b, /\.new-[A-Za-z0-9]+$/)
            return (at > 2 && substr(b, 1, 1) == ".") ? substr(b, 2, at - 2) : ""
        }
        {
            t = $1
            call = $0
            sub(/^[^ ]+ [^ ]+ /, "", call)
            name = $2
            sub(/:.*/, "", name)
            path = file_of(name, call)
            target = replaced(path)
            in_folder = renamed[t] != "" && path == renamed_folder[t]
            if (target != "" && name ~ /^(open|openat|creat)$/)
                step = target ": before its new file exists"
            else if (target != "" && name ~ /^(write|pwrite64|writev|fsync|fdatasync|fchmod)$/)
                step = target (writes[t, path] ? ": after write " writes[t, path] \
                                               : ": new file made, nothing written")
            else if (target != "" && name == "close") step = target ": after the flush"
            else if (target != "" && name ~ /^rename/) step = target ": after the close"
            else if (in_folder && name ~ /^(open|openat|fsync|fdatasync)$/)
                step = renamed[t] ": after the rename"
            else if (in_folder && name == "close" && flushed[t])
                step = renamed[t] ": after the folder" q "s flush"
            else step = "before " name " " named(path)
            print t, $2, step
            # What the thread has done once the call is made.
            if (target != "" && name ~ /^(write|pwrite64|writev)$/) writes[t, path]++
            if (target != "" && name ~ /^rename/) {
                renamed[t] = target
                renamed_folder[t] = folder(path)
                flushed[t] = 0
            } else if (in_folder && name ~ /^(fsync|fdatasync)$/) {
                flushed[t] = 1
            } else if (!(in_folder && name ~ /^(open|openat|close)$/)) {
                renamed[t] = ""
            }
        }'
}

# kp_point_steps LOG REGEX [FOLDER]: "SYSCALL:N STEP" for each call in LOG that matches REGEX
# (as kp_points), STEP as kp_steps names it: to choose the points of a run by their steps.
kp_point_steps() {
    kp_calls "$1" | KP_RE="$2" awk '
        NR == FNR { step[$1 " " $2] = substr($0, length($1 " " $2) + 2); next }
        { call = $0; sub(/^[^ ]+ [^ ]+ /, "", call) }
        call ~ ENVIRON["KP_RE"] { print $2, step[$1 " " $2] }' <(kp_steps "$1" "${3:-}") -
}

# kp_pick TABLE FILE: picks, into KP_POINT, one of the points listed in FILE ("SYSCALL:N STEP"
# lines, as kp_point_steps prints them) whose step the associative array named TABLE has not
# marked yet, the step and then the call at random, and marks the step: each step once before
# any twice, across runs whose calls differ. With every step of FILE marked, any of them.
kp_pick() {
    local -n kp_marked="$1"
    local step
    step=$(cut -d' ' -f2- "$2" | sort -u | while IFS= read -r step; do
        [ -n "${kp_marked[$step]:-}" ] || echo "$step"
    done | shuf -n 1)
    [ -n "$step" ] || step=$(cut -d' ' -f2- "$2" | sort -u | shuf -n 1)
    kp_marked[$step]=1
    KP_POINT=$(awk -v step="$step" '{ point = $1; sub(/^[^ ]+ /, "") } $0 == step { print point }' \
        "$2" | shuf -n 1)
}

# kp_step LOG POINT [FOLDER]: the step (see kp_steps) a kill at POINT stopped, or, in a
# survey's log, would stop.
kp_step() {
    local thread
    thread=$(kp_calls "$1" | awk -v point="$2" '$2 == point && !found { found = $1 }
        $2 == point && / = \?$/ { found = $1 } END { print found }')
    kp_steps "$1" "${3:-}" | awk -v point="$2" -v thread="$thread" '
        $1 == thread && $2 == point && !shown {
            sub(/^[^ ]+ [^ ]+ /, "")
            print
            shown = 1
        }'
}

# kp_tally NAME STEP: counts one kill at STEP in the table named NAME (an associative array the
# caller declared); kp_report NAME prints the table, one "  COUNT  STEP" a line.
kp_tally() {
    local -n kp_table="$1"
    kp_table[$2]=$((${kp_table[$2]:-0} + 1))
}
kp_report() {
    local -n kp_table="$1"
    local step
    for step in "${!kp_table[@]}"; do printf '  %3d  %s\n' "${kp_table[$step]}" "$step"; done |
        sort -k2
}

#!/usr/bin/env bash
# The program as a user starts it: the built plotweave started on generated documents (pages of 5,000, 50,000
# and 200,000 areas, projects of 10,000 and 100,000 shapes, and no document) under the offscreen platform.
# Reports per document the time from the start of the process to the "window shown" line the program logs at
# its first window's first paint, and the peak memory (VmHWM) at that moment; the fastest and the median of
# RUNS runs. A run that shows no window within TIMEOUT seconds counts as failed and is reported so.
#   bench/whole-program.sh [build folder]     (default build/release; RUNS=5, TIMEOUT=300)
set -euo pipefail

build=${1:-build/release}
runs=${RUNS:-5}
timeout=${TIMEOUT:-300}
program=$build/bin/plotweave
generator=$build/bin/bench_OpenDocument
for needed in "$program" "$generator"; do
    [[ -x $needed ]] || { echo "missing $needed (build it: make build-release)" >&2; exit 1; }
done

work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# One run: prints "<milliseconds> <peak kB>", or "fail".
run_once() {
    local log=$work/log start now peak=0
    : >"$log"
    start=$(date +%s%N)
    env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="plotweave.app.debug=true" "$program" "$@" >"$log" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        if grep -q "window shown" "$log"; then
            now=$(date +%s%N)
            peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            pid=
            echo "$(((now - start) / 1000000)) ${peak:-0}"
            return
        fi
        if (($(date +%s%N) - start > timeout * 1000000000)); then
            break
        fi
        sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    echo fail
}

# Fastest and median of the runs of one document.
measure() {
    local name=$1
    shift
    local times=() peaks=() result failed=0
    for ((i = 0; i < runs; i++)); do
        result=$(run_once "$@")
        if [[ $result == fail ]]; then
            failed=$((failed + 1))
            # A document that never shows a window is not tried again.
            break
        fi
        times+=("${result% *}")
        peaks+=("${result#* }")
    done
    if ((${#times[@]} == 0)); then
        printf '%-28s no window within %s s\n' "$name" "$timeout"
        return
    fi
    local sorted fastest median peak
    sorted=$(printf '%s\n' "${times[@]}" | sort -n)
    fastest=$(head -n1 <<<"$sorted")
    median=$(awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }' <<<"$sorted")
    peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n1)
    printf '%-28s fastest %6s ms  median %6s ms  peak %5d MB  (%d runs%s)\n' "$name" "$fastest" "$median" \
        $((peak / 1024)) "${#times[@]}" "$( ((failed)) && echo ", $failed without a window")"
}

"$generator" --write-documents "$work/documents" >"$work/documents.txt"
measure "start, no document"
while IFS=$'\t' read -r file name; do
    measure "$name" "$file"
done <"$work/documents.txt"

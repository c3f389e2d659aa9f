#!/usr/bin/env bash
# Whole-process idle cost of Tovrek.exe under Wine, beside a yardstick: in
# one Wine session and virtual desktop, Tovrek (bar 1 with three items, the
# pointer in the middle of the screen) and e2e-helpers/timer_only.exe (a
# hidden window with a 50 ms timer and nothing else) sit idle for
# IDLE_SECONDS (default 60). Prints the CPU seconds (utime + stime of
# /proc/<pid>/stat) each process used in that time, as a share of one core,
# and its peak resident memory (VmHWM), plus the Wine server's CPU, which
# both share. Takes about 1.5 minutes; not part of scripts/test.sh.
#
#   bash e2e/bench/idle_cpu.sh                 # TOVREK_BUILD as for e2e/run_all.sh
#   IDLE_SECONDS=120 bash e2e/bench/idle_cpu.sh
source "$(dirname "$0")/../lib.sh"

IDLE_SECONDS=${IDLE_SECONDS:-60}
SETTLE_SECONDS=5
[[ -f $TOVREK_BUILD/e2e-helpers/timer_only.exe ]] || fail "no e2e-helpers/timer_only.exe in $TOVREK_BUILD"

# The id of this session's process that runs the program file \NAME (a
# Windows program's process under Wine shows its Windows command line).
exe_pid() {
  local pid exe
  for pid in $(wine_pids); do
    exe=
    IFS= read -r -d '' exe 2>/dev/null <"/proc/$pid/cmdline" || true
    [[ ${exe,,} == *"\\${1,,}" ]] && { echo "$pid"; return 0; }
  done
  return 0
}
server_pid() {
  local pid
  for pid in $(wine_pids); do
    [[ $(cat "/proc/$pid/comm" 2>/dev/null) == wineserver* ]] && { echo "$pid"; return 0; }
  done
  return 0
}
# CPU clock ticks (user + system) of a process so far.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

use_language_module
write_menu < <(colour_item One red; colour_item Two green; colour_item Three blue)
start_menu_at_rest
tovrek=$TOVREK_PID
length=$((SETTLE_SECONDS + IDLE_SECONDS + 5))
run_helper timer_only "$length" >"$E2E_TMP/timer_only.out" &
E2E_PIDS+=("$!")
timer_pid_found() { [[ -n $(exe_pid timer_only.exe) ]]; }
wait_until 20 timer_pid_found || fail "timer_only.exe did not start"
timer=$(exe_pid timer_only.exe)
server=$(server_pid)
[[ -n $server ]] || fail "no wineserver of this session"

sleep "$SETTLE_SECONDS"
hz=$(getconf CLK_TCK)
declare -A before
for pid in "$tovrek" "$timer" "$server"; do before[$pid]=$(cpu_ticks "$pid"); done
log "idle for $IDLE_SECONDS s: Tovrek.exe $tovrek, timer_only.exe $timer, wineserver $server"
sleep "$IDLE_SECONDS"
for pid in "$tovrek" "$timer" "$server"; do
  [[ -r /proc/$pid/stat ]] || fail "process $pid ended during the idle time"
done

report() {
  local name=$1 pid=$2 used
  used=$(($(cpu_ticks "$pid") - before[$pid]))
  printf '%-18s %8s %7s %10s\n' "$name" "$(awk -v t="$used" -v hz="$hz" 'BEGIN { printf "%.2f", t / hz }')" \
    "$(awk -v t="$used" -v hz="$hz" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * t / hz / s }')" "$(peak_mib "$pid")"
}
echo
echo "idle_cpu: $IDLE_SECONDS s idle, screen $E2E_SCREEN, $(wine --version 2>/dev/null)"
printf '%-18s %8s %7s %10s\n' process 'cpu s' 'cpu %' 'peak MiB'
report Tovrek.exe "$tovrek"
report timer_only.exe "$timer"
report "wineserver (both)" "$server"
wait_until 15 test -s "$E2E_TMP/timer_only.out" && echo "timer_only: $(tr -d '\r' <"$E2E_TMP/timer_only.out")"
echo
pass

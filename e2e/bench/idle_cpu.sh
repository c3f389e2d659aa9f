#!/usr/bin/env bash
# Whole-process idle cost of Tovrek.exe under Wine, beside yardsticks in the
# same run: in one Wine session and virtual desktop, Tovrek (bar 1 with
# three items, the pointer in the middle of the screen), timer_only.exe (a
# hidden window with one 50 ms timer that reads nothing), edge_poll_one.exe
# (one 50 ms timer that reads the pointer and three keys each tick: the
# least an edge poller can cost) and edge_poll_two.exe (two such timers) sit
# idle for IDLE_SECONDS (default 60). Before that, the desktop alone and
# then Tovrek alone at rest are each measured for IDLE_SECONDS: the window
# server's CPU (Xvfb and wineserver) in both, and how often Tovrek's main
# thread woke. Prints the CPU seconds (utime + stime
# of /proc/<pid>/stat) each used in that time, as a share of one core,
# Tovrek's ratio to each yardstick, the resident memory at the end (RSS and
# PSS of /proc/<pid>/smaps_rollup) with Tovrek's ratios to the two-timer
# program, and where Tovrek's memory goes beyond the two-timer program's,
# by mapped file. With REVEAL_FIRST=1 the bar is shown and hidden once
# before the idle time, so that the figures include what the first show
# loads (the drop machinery). Takes about 3 minutes; not part of
# scripts/test.sh.
#
#   bash e2e/bench/idle_cpu.sh                 # TOVREK_BUILD as for e2e/run_all.sh
#   IDLE_SECONDS=120 bash e2e/bench/idle_cpu.sh
#   REVEAL_FIRST=1 bash e2e/bench/idle_cpu.sh
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/bench_lib.sh"

IDLE_SECONDS=${IDLE_SECONDS:-60}
SETTLE_SECONDS=5
YARDSTICKS=(timer_only edge_poll_one edge_poll_two)
for y in "${YARDSTICKS[@]}"; do
  [[ -f $TOVREK_BUILD/e2e-helpers/$y.exe ]] || fail "no e2e-helpers/$y.exe in $TOVREK_BUILD"
done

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
# Resident and proportional set size in MiB.
rss_mib() { awk '/^Rss:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
pss_mib() { awk '/^Pss:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
# What a process maps, by file (anonymous memory as "[anon]"), one a line
# with the Rss and Pss (KiB) of all its mappings: "name rss pss".
mappings() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6; sub(/.*\//, "", name); if (name == "") name = "[anon]"; next }
       /^Rss:/ { rss[name] += $2 } /^Pss:/ { pss[name] += $2 }
       END { for (n in rss) print n, rss[n], pss[n] }' "/proc/$1/smaps" | sort
}
# Where Tovrek's memory goes beyond the other program's: the files it maps
# that the other does not, and what both map but Tovrek holds more of.
memory_beyond() {
  join -a 1 -e 0 -o 0,1.2,1.3,2.2,2.3 <(mappings "$1") <(mappings "$2") |
    awk '{ d = $3 - $5; if (d >= 32) printf "  %-28s %7d %7d%s\n", $1, $2 - $4, d, ($4 == 0 ? "  (not mapped by it)" : "") }' |
    sort -k3,3nr | head -n 25
}

# CPU seconds of a process over the idle time, from two tick counts.
seconds_of() { awk -v t="$(($2 - $1))" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }'; }
# The window server's share: the X server and the Wine server together.
window_server_ticks() { echo $(($(cpu_ticks "$E2E_XVFB_PID") + $(cpu_ticks "$(server_pid)"))); }

load_one_x_resource
use_language_module
write_menu < <(colour_item One red; colour_item Two green; colour_item Three blue)

# The desktop alone, then Tovrek alone on it at rest: what Tovrek adds to
# the window server's work while the pointer is away from the edges.
start_desktop
sleep "$SETTLE_SECONDS"
a=$(window_server_ticks)
sleep "$IDLE_SECONDS"
desktop_alone=$(seconds_of "$a" "$(window_server_ticks)")
start_menu_at_rest
sleep "$SETTLE_SECONDS"
a=$(window_server_ticks) c=$(cpu_ticks "$TOVREK_PID")
wakeups=$(main_thread_wakeups "$IDLE_SECONDS")
with_tovrek=$(seconds_of "$a" "$(window_server_ticks)")
tovrek_alone=$(seconds_of "$c" "$(cpu_ticks "$TOVREK_PID")")
if [[ ${REVEAL_FIRST:-0} == 1 ]]; then
  move 100 0
  wait_until 10 bar_shown || fail "bar 1 did not show"
  move $((${E2E_SCREEN%x*} / 2)) $((${E2E_SCREEN#*x} / 2))
  hidden() { ! bar_shown; }
  wait_until 10 hidden || fail "bar 1 did not hide"
fi
tovrek=$TOVREK_PID
length=$((SETTLE_SECONDS + IDLE_SECONDS + 10))
declare -A pid_of
for y in "${YARDSTICKS[@]}"; do
  run_helper "$y" "$length" >"$E2E_TMP/$y.out" &
  E2E_PIDS+=("$!")
  found() { [[ -n $(exe_pid "$1.exe") ]]; }
  wait_until 20 found "$y" || fail "$y.exe did not start"
  pid_of[$y]=$(exe_pid "$y.exe")
done
server=$(server_pid)
[[ -n $server ]] || fail "no wineserver of this session"

sleep "$SETTLE_SECONDS"
hz=$(getconf CLK_TCK)
declare -A before
pids=("$tovrek" "${pid_of[@]}" "$server")
for pid in "${pids[@]}"; do before[$pid]=$(cpu_ticks "$pid"); done
log "idle for $IDLE_SECONDS s: Tovrek.exe $tovrek, ${YARDSTICKS[*]} ${pid_of[*]}, wineserver $server"
sleep "$IDLE_SECONDS"
declare -A used
for pid in "${pids[@]}"; do
  [[ -r /proc/$pid/stat ]] || fail "process $pid ended during the idle time"
  used[$pid]=$(awk -v t="$(($(cpu_ticks "$pid") - before[$pid]))" -v hz="$hz" 'BEGIN { printf "%.2f", t / hz }')
done

report() {
  local name=$1 pid=$2
  printf '%-18s %8s %7s %9s %9s\n' "$name" "${used[$pid]}" \
    "$(awk -v s="${used[$pid]}" -v t="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * s / t }')" \
    "$(rss_mib "$pid")" "$(pss_mib "$pid")"
}
echo
echo "idle_cpu: $IDLE_SECONDS s idle$([[ ${REVEAL_FIRST:-0} == 1 ]] && echo " after one reveal"), screen $E2E_SCREEN, $(wine --version 2>/dev/null), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %8s %7s %9s %9s\n' process 'cpu s' 'cpu %' 'RSS MiB' 'PSS MiB'
report Tovrek.exe "$tovrek"
for y in "${YARDSTICKS[@]}"; do report "$y.exe" "${pid_of[$y]}"; done
printf '%-18s %8s\n' "wineserver (all)" "${used[$server]}"
echo "Tovrek's CPU: $(ratio "${used[$tovrek]}" "${used[${pid_of[timer_only]}]}") x timer_only," \
  "$(ratio "${used[$tovrek]}" "${used[${pid_of[edge_poll_one]}]}") x edge_poll_one (target <= 1.1)," \
  "$(ratio "${used[$tovrek]}" "${used[${pid_of[edge_poll_two]}]}") x edge_poll_two"
two=${pid_of[edge_poll_two]}
echo "Tovrek alone at rest, $IDLE_SECONDS s: $tovrek_alone s CPU, main thread woke $wakeups times;" \
  "window server (Xvfb + wineserver) $with_tovrek s, desktop alone $desktop_alone s" \
  "($(ratio "$with_tovrek" "$desktop_alone") x, target within 10 %)"
echo "Tovrek's memory: RSS $(ratio "$(rss_mib "$tovrek")" "$(rss_mib "$two")") x (target <= 1.2)," \
  "PSS $(ratio "$(pss_mib "$tovrek")" "$(pss_mib "$two")") x (target <= 1.5) the two-timer program"
echo "where Tovrek's memory goes beyond the two-timer program's (RSS KiB, PSS KiB more):"
memory_beyond "$tovrek" "$two"
for y in "${YARDSTICKS[@]}"; do
  wait_until 20 test -s "$E2E_TMP/$y.out" && echo "$y: $(tr -d '\r' <"$E2E_TMP/$y.out")"
done
echo
pass

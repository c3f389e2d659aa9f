#!/usr/bin/env bash
# How soon a bar is on show once the pointer reaches its edge, for bars of
# 3, 10 and 99 items. For each case Tovrek is started on a menu whose bar 1
# holds that many items (the group's items per bar set to match), and the
# pointer goes REVEALS (default 20) times from the middle of the screen to
# (100, 0) and back, moved by xdotool as a mouse would.
# e2e-helpers/reveal_probe.exe times each reveal from the moment the
# pointer is seen at the edge until the bar window is visible and the first
# button's pixel has changed, and each hide from the pointer's leaving until
# the window is hidden (the poll's wait), polling about every millisecond.
# Prints median, minimum and maximum per case and the ratios of the medians
# 10/3 and 99/3. Takes about 2 minutes; not part of scripts/test.sh.
#
#   bash e2e/bench/reveal.sh                   # TOVREK_BUILD as for e2e/run_all.sh
#   REVEALS=50 bash e2e/bench/reveal.sh
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/bench_lib.sh"

REVEALS=${REVEALS:-20}
CASES=(3 10 99)
[[ -f $TOVREK_BUILD/e2e-helpers/reveal_probe.exe ]] || fail "no e2e-helpers/reveal_probe.exe in $TOVREK_BUILD"

load_one_x_resource
use_language_module
colours=(red green blue)
declare -A median
results=()
for n in "${CASES[@]}"; do
  write_menu < <(for ((k = 0; k < n; k++)); do colour_item "Item $k" "${colours[k % 3]}"; done)
  printf '%s\r\n' "$n" >"$MENU_FOLDER/Games.cfg"  # items per bar: bar 1 holds them all
  start_menu_at_rest
  out=$E2E_TMP/reveal_$n.txt
  log "$REVEALS reveals of a bar of $n items"
  start_probe_in_desktop reveal_probe "$out" "$REVEALS" FrmTovrek 100 0 23 22
  sleep 2  # the probe reads the desktop's colour first
  for ((k = 0; k < REVEALS; k++)); do
    move 100 0
    sleep 0.6
    move $((${E2E_SCREEN%x*} / 2)) $((${E2E_SCREEN#*x} / 2))
    sleep 0.6
  done
  wait_probe 30 reveal_probe "$out"
  [[ -s $out ]] || fail "reveal_probe wrote nothing"
  read -r m lo hi rest <<<"$(stats "$out" 2)"
  read -r hm hlo hhi hrest <<<"$(stats "$out" 4)"
  median[$n]=$m
  results+=("$(printf '%-10s %8s %8s %8s   %8s %8s %8s %s %s' "$n items" "$m" "$lo" "$hi" "$hm" "$hlo" "$hhi" "$rest" "$hrest")")
  stop_tovrek || fail "Tovrek did not end"
  rm -rf "$MENU_FOLDER"
done

echo
echo "reveal: $REVEALS reveals and hides a case, screen $E2E_SCREEN, $(wine --version 2>/dev/null), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %8s %8s %8s   %8s %8s %8s\n' bar 'reveal' 'min' 'max' 'hide' 'min' 'max'
printf '%s\n' "${results[@]}"
echo "ratio of the median reveals: 10/3 $(ratio "${median[10]}" "${median[3]}"), 99/3 $(ratio "${median[99]}" "${median[3]}")"
echo
pass

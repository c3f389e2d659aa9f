#!/usr/bin/env bash
# Time from a click on a folder button to the first page of its menu on
# the screen, for a folder of 10,000 files, under Wine. The time runs from
# the button's release to the first screenshot in which the menu's top
# entry is drawn; screenshots are taken as fast as ImageMagick can (about
# every 30-60 ms), so the figure is an upper bound within that step.
# Prints one line per run (RUNS, default 5) and the best and the median.
#
#   bash e2e/bench/folder_menu_first_page.sh
source "$(dirname "$0")/../lib.sh"

RUNS=${RUNS:-5}
use_language_module
start_menu_on_big_folder

now_ms() { date +%s%3N; }
# The top entry's place: below the button, where the menu's frame and its
# first entry are drawn (the desktop there is one plain colour before).
probe() { import -display "$DISPLAY" -window root -crop 60x12+10+48 +repage -format '%k' info: 2>/dev/null; }

times=()
for ((run = 1; run <= RUNS; run++)); do
  move 512 384
  sleep 1.5
  move 100 0
  wait_until 5 bar_shown || fail "bar 1 did not come up"
  sleep 0.5
  read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
  before=$(probe)
  xdotool mousemove $((l + 22)) $((t + 22))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
  start=$(now_ms)
  until [[ $(probe) != "$before" ]]; do
    (($(now_ms) - start > 5000)) && fail "no menu within 5 s"
  done
  ms=$(($(now_ms) - start))
  times+=("$ms")
  log "run $run: first page on screen after $ms ms"
  wait_menus 1 5 || fail "no menu"
  key Escape
  wait_menus 0 || fail "the menu stayed open"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "folder menu of 10,000 files, click to first page: best $(head -1 <<<"$sorted") ms, median $(sed -n "$(((RUNS + 1) / 2))p" <<<"$sorted") ms"
pass

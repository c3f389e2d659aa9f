#!/usr/bin/env bash
# A change of the items per bar rewrites the items file and the group
# options file that holds Max. Killed at a random moment of that save, 20
# times, Tovrek still reads every item on its own bar at the next start: the
# two files agree once it has started, and no half-written "*.tmp~" is left.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
long=$(printf 'x%.0s' {1..1500})  # long parameters make the writes take a while
slots() {
  local b k
  for ((b = 1; b <= 8; b++)); do
    for ((k = 1; k <= 10; k++)); do
      if ((k <= 8)); then item_line "B$b-$k" "$echo_exe" "$long" "$APP_WIN"; else item_line '' ''; fi
    done
  done
}
write_menu < <(slots)
dialog='^Tovrek options$'

# Every item's line lies within its bar's Max lines, every item is there,
# and the file holds eight bars of Max lines.
check_layout() {
  local max lines
  max=$(head -1 "$MENU_FOLDER/Games.cfg" | tr -d '\r ')
  lines=$(wc -l <"$MENU_FOLDER/Games.ini")
  ((lines == 8 * max)) || fail "$1: $lines lines in the items file, Max $max"
  awk -v max="$max" -v when="$1" '
    { caption = $0; sub(/></, "\t", caption); split(caption, f, "\t") }
    f[1] != "" { ++n; bar = int((NR - 1) / max) + 1
      if (f[1] !~ "^B" bar "-") { print when ": " f[1] " at line " NR " of Max " max; bad = 1 } }
    END { if (n != 64) { print when ": " n " items"; bad = 1 }; exit bad }' "$MENU_FOLDER/Games.ini" ||
    fail "$1: an item left its bar"
}

open_options() {
  move 300 200
  key ctrl+alt+shift+h
  menu_open() { [[ -n $(newest_menu) ]]; }
  wait_until 5 menu_open || fail "the command menu did not open"
  hover 350 239  # Options
  local l t
  IFS=, read -r l t _ _ <<<"$(newest_menu)"
  hover $((l + 40)) $((t + 12))
  click $((l + 40)) $((t + 12))  # Tovrek
  wait_window_name "$dialog" 10
  activate_window 'Tovrek options'
  local tab tl tt
  tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
  IFS=, read -r tl tt _ _ <<<"$tab"
  click $((tl + 80)) $((tt + 10))  # the second tab, "Bar"
}

max_box() { children_of "$dialog" | awk -F'\t' 'tolower($4) == "edit" && $2 == 1 && ++k == 3 { print $3 }'; }

start_menu
stale=0
for round in $(seq 1 20); do
  check_layout "start $round"
  max=$(head -1 "$MENU_FOLDER/Games.cfg" | tr -d '\r ')
  open_options
  box_shown() { [[ -n $(max_box) ]]; }
  wait_until 5 box_shown || fail "round $round: no Max box on the second tab"
  # shellcheck disable=SC2046
  click $(rect_centre "$(max_box)")
  key End shift+Home
  type_text $((max + 1))
  # The kills spread over the save, from before its first write to after
  # its last; the process itself is killed, without looking for it first.
  pause=$(awk -v k="$round" -v r="$RANDOM" 'BEGIN { printf "%.4f", ((k - 1) + r % 10 / 10) / 1000 }')
  save=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "button" && $2 == 1 && $5 == "&Save" { print $3 }')
  [[ -n $save ]] || fail "round $round: no Save button"
  # shellcheck disable=SC2046
  xdotool mousemove $(rect_centre "$save") mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep "$pause"
  kill -9 "$TOVREK_PID"
  kill_tovrek
  wait_tovrek_gone 10 || fail "round $round: Tovrek did not end"
  compgen -G "$MENU_FOLDER/*.tmp~" >/dev/null && stale=$((stale + 1))
  start_tovrek 'Anna/Games'
  wait_window_class TovrekMain 30
  sleep 0.5
  ! compgen -G "$MENU_FOLDER/*.tmp~" >/dev/null || fail "round $round: a *.tmp~ stays after the start"
done
check_layout "the last start"
log "20 kills: Max went from 10 to $(head -1 "$MENU_FOLDER/Games.cfg" | tr -d '\r '); $stale kills left a *.tmp~"
tovrek_running || fail "Tovrek ended"
pass

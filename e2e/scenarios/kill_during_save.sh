#!/usr/bin/env bash
# The items file is replaced whole: killed at any moment of a save, Tovrek
# leaves it either as it was or as it writes it, never cut short or mixed.
# With AutoSchik 1 every start compacts the bars and so rewrites the file;
# each round puts back the old file, starts Tovrek and kills it a random
# moment later.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
long=$(printf 'x%.0s' {1..1500})  # long parameters make the write take a while
slots() {
  local k
  for ((k = 1; k <= 80; k++)); do
    if ((k % 2 == 0)); then item_line "Item $k" "$echo_exe" "$k $long" "$APP_WIN" 1; else item_line '' ''; fi
  done
}
write_menu 22=1 < <(slots)
old=$(<"$MENU_FOLDER/Games.ini")

# A whole start first: what a finished save writes.
start_menu
items_changed() { [[ $(<"$MENU_FOLDER/Games.ini") != "$old" ]]; }
wait_until 10 items_changed || fail "the start did not compact the bars"
sleep 1
new=$(<"$MENU_FOLDER/Games.ini")
stop_tovrek || fail "Tovrek does not answer a close"
[[ $new == "Item 2><"* ]] || fail "the compacted file begins with [${new:0:40}]"

olds=0 news=0
# The kills spread over the start, from before the save to after it.
for round in 1 2 3 4 5 6 7 8 9 10; do
  printf '%s' "$old" >"$MENU_FOLDER/Games.ini"
  rm -f "$MENU_FOLDER/Games.bak"
  start_tovrek 'Anna/Games'
  sleep "$(awk -v k="$round" -v r="$RANDOM" 'BEGIN { printf "%.3f", (k - 1) * 0.04 + r % 40 / 1000 }')"
  kill_tovrek
  wait_tovrek_gone 10 || fail "round $round: Tovrek did not end"
  now=$(<"$MENU_FOLDER/Games.ini")
  if [[ $now == "$old" ]]; then
    olds=$((olds + 1))
  elif [[ $now == "$new" ]]; then
    news=$((news + 1))
  else
    fail "round $round: the items file is neither the old nor the new one (${#now} bytes)"
  fi
done
log "killed 10 times: $olds times before the save, $news times after it"
pass

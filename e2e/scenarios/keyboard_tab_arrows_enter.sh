#!/usr/bin/env bash
# The keyboard drives a shown bar with the pointer off it: Tab moves on to
# bar 2, the right arrow highlights its buttons one by one and Enter
# launches the highlighted item. Focus 3 makes the zone of a shown bar three
# buttons deep, so the pointer can rest in it below the bar.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
slots() {
  item_line One "$echo_exe" one "$APP_WIN" 1
  for _ in 2 3 4 5 6 7 8 9 10; do item_line '' ''; done
  item_line Eleven "$echo_exe" eleven "$APP_WIN" 1
  item_line Twelve "$echo_exe" twelve "$APP_WIN" 1
}
write_menu 21=3 < <(slots)

start_menu_at_rest
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
sleep 0.5
key Tab
sleep 1
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l >= 512 && t == 0)) || fail "Tab did not bring up bar 2: the bar lies at $l,$t,$r,$b"
# Below the bar, still within its zone.
move $(((l + r) / 2)) $((b + 40))
sleep 0.5
bar_shown || fail "the bar went with the pointer below it"
key Right Right
sleep 0.5
assert_no_file "$record"
key Return
wait_until 10 test -s "$record" || fail "Enter launched nothing"
line=$(<"$record")
log "echo_args recorded: $line"
[[ $line == *'echo_args.exe'*' twelve'* ]] || fail "Enter launched [$line], not the second button of bar 2"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# Ctrl+Alt+Shift+H opens the command menu at the pointer. By the keyboard
# alone: Quick options and its first entry ("Bar stays open after a
# launch") by their letters switch the option on and store it in the
# options file. By the mouse: Bars, then bar 1's cascade lists bar 1's
# item, and a click on it launches it. Exit (by its letter) ends the
# program.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
write_menu < <(item_line 'From the bars' "$echo_exe" from-bars "$APP_WIN" 1)
options="$MENU_FOLDER/$(module_text 999).cfg"

start_menu

option_line() { sed -n "${1}p" "$options" | tr -d '\r'; }

[[ $(option_line 38) == 0 ]] || fail "line 38 of the options file is [$(option_line 38)] before the test"

# --- at the pointer, by the keyboard --------------------------------------------
open_command_menu 300 200
root=$(menu_rects)
IFS=, read -r l t r b <<<"$root"
log "the command menu lies at $root"
((l >= 299 && l <= 302 && t >= 199 && t <= 202)) || fail "the menu's corner is at $l,$t, not at the pointer 300,200"
screenshot "$E2E_TMP/command-menu.png"
# "&Quick options" by its letter, then "Bar stays &open after a launch".
key q
wait_menus 2 || fail "Q opened no Quick options cascade"
screenshot "$E2E_TMP/quick-options.png"
key o
wait_menus 0 || fail "the menu stayed open after O"
option_38_is_on() { [[ $(option_line 38) == 1 ]]; }
wait_until 5 option_38_is_on || fail "line 38 (Focus0) is [$(option_line 38)] after choosing it"
log "the quick option is stored: line 38 = $(option_line 38)"

# --- by the mouse: an item from the Bars cascade ------------------------------
open_command_menu 300 150
root=$(menu_rects)
IFS=, read -r l t r b <<<"$root"
# Fifteen entries of height H and nine separators of 6 pixels between two
# borders of B pixels: 15 H + 2 B = height - 54 fixes both (B < 7).
height=$((b - t))
B=0
while (((height - 54 - 2 * B) % 15 != 0 && B < 7)); do B=$((B + 1)); done
H=$(((height - 54 - 2 * B) / 15))
log "entries are $H pixels high, borders $B"
# Bars is the entry above the separator above Exit.
move $(((l + r) / 2)) $((b - B - H - 6 - H / 2))
wait_menus 2 || fail "hovering Bars opened no cascade"
sleep 0.3
bars=$(menu_other_than "$root")
IFS=, read -r l2 t2 r2 b2 <<<"$bars"
log "the Bars cascade lies at $bars"
# Move along the Bars entry into the cascade, then down to bar 1, the last.
move $((l2 + 20)) $((b - B - H - 6 - H / 2))
sleep 0.2
move $(((l2 + r2) / 2)) $((b2 - B - H / 2))
wait_menus 3 || fail "hovering bar 1 opened no cascade"
sleep 0.3
bar1=$(menu_other_than "$root" "$bars")
IFS=, read -r l3 t3 r3 b3 <<<"$bar1"
log "bar 1's cascade lies at $bar1"
# Its entries: the editor entry, a separator, then the item.
y3=$((t3 + B + H + 6 + H / 2))
move $((l3 + 20)) $(((t3 + b3) / 2 > y3 ? y3 : (t3 + b3) / 2))
sleep 0.2
assert_no_file "$record"
click $(((l3 + r3) / 2)) "$y3"
wait_until 10 test -s "$record" || fail "the item chosen in bar 1's cascade did not run"
grep -q 'from-bars' "$record" || fail "echo_args ran with [$(<"$record")]"
wait_menus 0 || fail "a menu stayed open after the item was chosen"
# The launch pauses the bar's timer a moment (its splash); let it end.
sleep 1

# --- Exit, by the keyboard ----------------------------------------------------
open_command_menu 400 300
key x
wait_tovrek_gone 15 || fail "Exit did not end the program"
assert_no_file "$APP_DIR/__tvk1.tmp"
pass

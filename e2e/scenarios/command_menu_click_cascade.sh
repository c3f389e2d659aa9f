#!/usr/bin/env bash
# Cascades opened by a click, not by hovering, in the command menu: a click
# on Options opens its cascade, and a click on its first entry ("Tovrek")
# opens the options dialog (and not Help, the menu's first entry). Then
# clicks on Bars and on bar 1 open their cascades, and a click on bar 1's
# item launches it.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
write_menu < <(item_line 'From the bars' "$echo_exe" from-bars "$APP_WIN" 1)
dialog='^Tovrek options$'
start_menu_at_rest

# Opens the command menu at X Y; ROOT is its rectangle, CM_B and CM_H its
# border and entry height.
open_root_at() {
  open_command_menu "$1" "$2"
  ROOT=$(menu_rects)
  command_menu_geometry "$ROOT"
}

# --- Options > Tovrek ----------------------------------------------------------
open_root_at 300 200
IFS=, read -r l t r _ <<<"$ROOT"
# Options is the second entry, with no separator above it.
click $(((l + r) / 2)) $((t + CM_B + CM_H + CM_H / 2))
wait_menus 2 || fail "a click on Options opened no cascade"
sleep 0.3
cascade=$(menu_other_than "$ROOT")
IFS=, read -r l2 t2 r2 _ <<<"$cascade"
log "the Options cascade lies at $cascade"
click $(((l2 + r2) / 2)) $((t2 + CM_B + CM_H / 2))
wait_window_name "$dialog" 10
wait_menus 0 || fail "a menu stayed open after Tovrek was chosen"
click_button "$dialog" Cancel
wait_no_window "$dialog" 10

# --- Bars > bar 1 > its item -----------------------------------------------------
open_root_at 300 150
IFS=, read -r l t r b <<<"$ROOT"
# Bars is the entry above the separator above Exit.
click $(((l + r) / 2)) $((b - CM_B - CM_H - 6 - CM_H / 2))
wait_menus 2 || fail "a click on Bars opened no cascade"
sleep 0.3
bars=$(menu_other_than "$ROOT")
IFS=, read -r l2 _ r2 b2 <<<"$bars"
# Bar 1 is the last entry of the Bars cascade.
click $(((l2 + r2) / 2)) $((b2 - CM_B - CM_H / 2))
wait_menus 3 || fail "a click on bar 1 opened no cascade"
sleep 0.3
bar1=$(menu_other_than "$ROOT" "$bars")
IFS=, read -r l3 t3 r3 _ <<<"$bar1"
log "bar 1's cascade lies at $bar1"
assert_no_file "$record"
# Its entries: the editor entry, a separator, then the item.
click $(((l3 + r3) / 2)) $((t3 + CM_B + CM_H + 6 + CM_H / 2))
wait_until 10 test -s "$record" || fail "the item clicked in bar 1's clicked-open cascade did not run"
grep -q 'from-bars' "$record" || fail "echo_args ran with [$(<"$record")]"
wait_menus 0 || fail "a menu stayed open after the item was chosen"
pass

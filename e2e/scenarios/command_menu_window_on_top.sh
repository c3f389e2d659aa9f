#!/usr/bin/env bash
# Quick options > Window on top > Keep a window on top asks for a click on
# a window (a splash says so) and makes the window clicked topmost, by the
# mouse; Release a window from the top, answered with Escape instead of a
# click, changes nothing. The window is the Control Panel, opened from the
# command menu too. (Releasing itself is left to the behaviour tests: under
# Wine 8 SetWindowPos with HWND_NOTOPMOST on another process's window
# succeeds but leaves it topmost.)
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line 'Bar one' "$APP_WIN\\e2e-helpers\\echo_args.exe" one "$APP_WIN" 1)
start_menu

panel='Wine Control Panel'
open_menu() {
  move 300 100
  sleep 0.3
  hold_key ctrl+alt+shift+h 300
  wait_menus 1 || fail "Ctrl+Alt+Shift+H opened no menu"
}
# By the mouse: Quick options (row 14 of the menu), Window on top (row 17
# of its cascade), then entry K of that cascade (1 keep, 2 release).
pick_on_top() {
  open_menu
  local l t r b l2 t2 r2 b2 l3 t3 r3 b3 y
  IFS=, read -r l t r b <<<"$(menu_rects | head -1)"
  y=$(menu_entry_y "$t" 14 "2 4 6 8")
  move $(((l + r) / 2)) "$y"
  wait_menus 2 || fail "hovering Quick options opened no cascade"
  IFS=, read -r l2 t2 r2 b2 <<<"$(menu_rects | sed -n 2p)"
  move $((l2 + 20)) "$y"
  sleep 0.2
  y=$(menu_entry_y "$t2" 17 "8 13 16")
  move $((l2 + 20)) "$y"
  wait_menus 3 || fail "hovering Window on top opened no cascade"
  IFS=, read -r l3 t3 r3 b3 <<<"$(menu_rects | sed -n 3p)"
  move $((l3 + 20)) "$y"
  sleep 0.2
  click $((l3 + 20)) "$(menu_entry_y "$t3" "$1" "")"
  wait_menus 0 || fail "the menu stayed open after the pick"
}
topmost() { run_helper window_topmost "$panel" | tr -d '\r'; }
splash_shown() { window_exists '^FrmStartLogo$'; }
no_splash() { ! splash_shown; }
click_panel() {
  read -r l t r b <<<"$(window_rect "^$panel\$")"
  click $(((l + r) / 2)) $(((t + b) / 2))
}

open_menu
key o w
wait_window_name "^$panel\$" 15
[[ $(topmost) == 0 ]] || fail "the Control Panel is topmost before the pick"

pick_on_top 1
wait_until 5 splash_shown || fail "no splash asks for the window"
click_panel
wait_until 5 no_splash || fail "the splash stayed after the click"
[[ $(topmost) == 1 ]] || fail "the window clicked is not topmost"

pick_on_top 2
wait_until 5 splash_shown || fail "no splash asks for the window to release"
key Escape
wait_until 5 no_splash || fail "the splash stayed after Escape"
[[ $(topmost) == 1 ]] || fail "Escape changed the window"

tovrek_running || fail "Tovrek ended"
pass

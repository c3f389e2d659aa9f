#!/usr/bin/env bash
# A right click on the tray icon opens the command menu; its display
# cascade offers the modes the adapter lists, and "800 x 600 x 32" chosen
# there switches the virtual desktop and keeps the mode left in Scrncor.tvk.
# The places are those of the menu in a 1024 x 768 desktop with Wine's
# fonts: the menu opens above the icon, the cascade to its left.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
wait_until 10 tray_has_icon || fail "no tray icon"
before=$(display_mode) || fail "the display mode cannot be read"
[[ $before == 1024x768x32 ]] || fail "the desktop starts in $before"

rect=$(list_windows | awk -F'\t' '!done && $1 == "top" && $6 == "Shell_TrayWnd" && $4 == 1 { print $5; done = 1 }')
IFS=, read -r _ tt tr tb <<<"$rect"
click $((tr - 10)) $(((tt + tb) / 2)) 3
sleep 1.5
# The command menu: a white column at the right edge above the task bar.
shot=$E2E_TMP/menu.png
screenshot "$shot"
pixel_near "$shot" 1000 470 255,255,255 || fail "no command menu above the tray icon"
move 930 525   # Display
sleep 1.5
screenshot "$shot"
pixel_near "$shot" 700 470 255,255,255 || fail "the display cascade did not open"
move 748 525
sleep 0.3
click 748 577  # 800 x 600 x 32
wait_until 10 display_mode_is 800x600x32 || fail "the mode is $(display_mode) after the menu choice"
assert_file_content "$APP_DIR/Scrncor.tvk" $'1024\r\n32\r\n'
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The wallpaper chooser from the command menu: a click previews through
# _Tvk-Wallpaper.tmp; Cancel after a layout and a preview puts both back; a
# broken picture is reported and not taken; OK makes Tvk-Wallpaper.bmp of
# the picture and stores it at line 60. The bar takes no input while the
# chooser is open.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

pics=$E2E_TMP/pics
mkdir -p "$pics"
make_picture "$pics/sky.bmp" red
make_picture "$pics/sea.jpg" lime
printf 'not a picture' >"$pics/broken.gif"
use_language_module
write_menu "60=$(win_path "$pics/sky.bmp")" < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
options_file=$MENU_FOLDER/$(module_text 999).cfg
wallpaper=$MENU_FOLDER/Tvk-Wallpaper.bmp
preview=$MENU_FOLDER/_Tvk-Wallpaper.tmp
chooser="^$(module_text 321)\$"
start_menu_at_rest
set_desktop_value WallpaperStyle 0
set_desktop_value TileWallpaper 1
cp "$pics/sky.bmp" "$wallpaper"  # the chosen picture on the desktop, as OK left it
set_desktop_value Wallpaper "$(win_path "$wallpaper")"

open_chooser() {
  pick_wallpaper_entry 12
  wait_window_name "$chooser" 10
  activate_window "$(module_text 321)"
}
stretched=$(module_text 716 | tr -d '&')

# Enabled (last field) of the bar window, TovrekBar.
bar_enabled() { list_windows | awk -F'\t' '$1 == "top" && $6 == "TovrekBar" { print $NF; exit }'; }

# Cancel after a layout and a preview.
[[ $(bar_enabled) == 1 ]] || fail "the bar window is disabled before the chooser opens"
open_chooser
[[ $(bar_enabled) == 0 ]] || fail "the bar window takes input while the chooser is open"
click_control "$chooser" Button "$stretched"
stretched() { [[ $(desktop_value WallpaperStyle) == 2 ]]; }
wait_until 5 stretched || fail "the stretched layout was not applied"
click_list_item "$chooser" sea.jpg
wait_until 5 test -f "$preview" || fail "no preview file after a click on sea.jpg"
is_bmp "$preview" || fail "the preview file is no bitmap"
[[ $(desktop_value Wallpaper) == "$(win_path "$preview")" ]] || fail "the desktop does not show the preview: [$(desktop_value Wallpaper)]"
click_button "$chooser" "$(module_text 302 | tr -d '&')"
wait_no_window "$chooser" 10
[[ $(bar_enabled) == 1 ]] || fail "the bar window stays disabled after the chooser closed"
[[ $(desktop_value WallpaperStyle) == 0 && $(desktop_value TileWallpaper) == 1 ]] ||
  fail "Cancel left the layout [$(desktop_value WallpaperStyle)] [$(desktop_value TileWallpaper)]"
[[ $(desktop_value Wallpaper) == "$(win_path "$wallpaper")" ]] || fail "Cancel left the wallpaper [$(desktop_value Wallpaper)]"
cmp -s "$pics/sky.bmp" "$wallpaper" || fail "Cancel did not put the earlier picture back"
assert_no_file "$preview"

# A broken picture is reported and not taken.
open_chooser
click_list_item "$chooser" broken.gif
wait_message_box "$(module_text 999)" 5
[[ $(dialog_text "^$(module_text 999)\$") == "$(module_text 325)" ]] || fail "the box says [$(dialog_text "^$(module_text 999)\$")]"
click_button "^$(module_text 999)\$" OK
click_button "$chooser" "$(module_text 301 | tr -d '&')"  # disabled: nothing happens
sleep 1
window_exists "$chooser" || fail "OK took the broken picture"

# OK with a picture.
click_list_item "$chooser" sea.jpg
click_button "$chooser" "$(module_text 301 | tr -d '&')"
wait_no_window "$chooser" 10
is_bmp "$wallpaper" || fail "Tvk-Wallpaper.bmp is no bitmap after OK"
! cmp -s "$pics/sky.bmp" "$wallpaper" || fail "OK kept the earlier picture"
[[ $(sed -n 60p "$options_file" | tr -d '\r') == "$(win_path "$pics/sea.jpg")" ]] || fail "line 60 holds [$(sed -n 60p "$options_file")]"
[[ $(desktop_value Wallpaper) == "$(win_path "$wallpaper")" ]] || fail "OK left the wallpaper [$(desktop_value Wallpaper)]"
assert_no_file "$preview"
pass

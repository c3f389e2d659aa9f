#!/usr/bin/env bash
# With no wallpaper of Tovrek's own, Cancel in the wallpaper chooser after a
# layout and a preview leaves the desktop on the user's own picture, with
# its layout, and makes no Tvk-Wallpaper.bmp.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

make_picture "$E2E_TMP/own.bmp" red
cp "$E2E_TMP/own.bmp" "$E2E_TMP/own.before"
make_picture "$E2E_TMP/sea.jpg" lime
use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
wallpaper=$MENU_FOLDER/Tvk-Wallpaper.bmp
preview=$MENU_FOLDER/_Tvk-Wallpaper.tmp
chooser="^$(module_text 321)\$"
own=$(win_path "$E2E_TMP/own.bmp")
start_menu_at_rest
set_desktop_value WallpaperStyle 2
set_desktop_value TileWallpaper 0
set_desktop_value Wallpaper "$own"

# The chooser opens at the desktop's picture, in its folder.
pick_wallpaper_entry 12
wait_window_name "$chooser" 10
activate_window "$(module_text 321)"
click_control "$chooser" Button "$(module_text 715 | tr -d '&')"
tiled() { [[ $(desktop_value WallpaperStyle) == 0 && $(desktop_value TileWallpaper) == 1 ]]; }
wait_until 5 tiled || fail "the tiled layout was not applied"
assert_no_file "$wallpaper"
click_list_item "$chooser" sea.jpg
shows_preview() { [[ $(desktop_value Wallpaper) == "$(win_path "$preview")" ]]; }
wait_until 5 shows_preview || fail "the desktop does not show the preview: [$(desktop_value Wallpaper)]"

click_button "$chooser" "$(module_text 302 | tr -d '&')"
wait_no_window "$chooser" 10
[[ $(desktop_value Wallpaper) == "$own" ]] || fail "Cancel left the wallpaper [$(desktop_value Wallpaper)]"
[[ $(desktop_value WallpaperStyle) == 2 && $(desktop_value TileWallpaper) == 0 ]] ||
  fail "Cancel left the layout [$(desktop_value WallpaperStyle)] [$(desktop_value TileWallpaper)]"
cmp -s "$E2E_TMP/own.before" "$E2E_TMP/own.bmp" || fail "the user's picture was changed"
assert_no_file "$wallpaper"
assert_no_file "$preview"
sleep 1
screenshot "$E2E_TMP/desktop.png"
pixel_near "$E2E_TMP/desktop.png" 512 384 255,0,0 ||
  fail "the desktop shows $(pixel_at "$E2E_TMP/desktop.png" 512 384), not the user's red picture"
pass

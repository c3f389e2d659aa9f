#!/usr/bin/env bash
# A wallpaper path longer than a small fixed buffer is read whole: a layout
# change from the command menu shows that wallpaper again instead of
# removing it. 255 characters is the longest wallpaper path Wine keeps.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
long="C:\\Pictures\\$(head -c 235 /dev/zero | tr '\0' a)\\sky.bmp"
((${#long} == 255)) || fail "the path is ${#long} characters"
set_desktop_value Wallpaper "$long"
[[ $(desktop_value Wallpaper) == "$long" ]] || fail "the registry did not take the long path"
start_menu_at_rest
pick_wallpaper_entry 58  # stretched
style_is() { [[ $(desktop_value WallpaperStyle) == 2 ]]; }
wait_until 5 style_is || fail "stretched wrote [$(desktop_value WallpaperStyle)]"
sleep 1
value=$(desktop_value Wallpaper)
[[ $value == "$long" ]] || fail "the wallpaper became [${value:0:60}...] (${#value} characters)"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The layout entries of the command menu's wallpaper cascade write their
# pairs: stretched "2" and "0", tiled "0" and "1".
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu_at_rest
pair() { echo "$(desktop_value WallpaperStyle)/$(desktop_value TileWallpaper)"; }

pick_wallpaper_entry 58  # stretched
pair_is() { [[ $(pair) == "$1" ]]; }
wait_until 5 pair_is 2/0 || fail "stretched wrote [$(pair)]"
pick_wallpaper_entry 38  # tiled
wait_until 5 pair_is 0/1 || fail "tiled wrote [$(pair)]"
pass

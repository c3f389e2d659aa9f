#!/usr/bin/env bash
# Random wallpapers that cannot be had leave the wallpaper as it was: a
# folder whose only picture is broken, a folder that is gone, and the user's
# own folder under its short spelling, whose only picture is
# Tvk-Wallpaper.bmp itself.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

broken=$E2E_TMP/broken
mkdir -p "$broken"
printf 'not a picture' >"$broken/only.jpg"
use_language_module
write_menu 58=1 < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
wallpaper=$MENU_FOLDER/Tvk-Wallpaper.bmp
make_picture "$wallpaper" red
cp "$wallpaper" "$E2E_TMP/before.bmp"
set_desktop_value Wallpaper "$(win_path "$wallpaper")"
start_desktop
short=$(winepath -s "$(win_path "$MENU_FOLDER")" 2>/dev/null | tr -d '\r' | tail -1)
[[ -n $short && $short != "$(win_path "$MENU_FOLDER")" ]] || fail "no short spelling of the user folder: [$short]"
log "short spelling: $short"

for folder in "$(win_path "$broken")" "$(win_path "$E2E_TMP/gone")" "$short"; do
  options=$MENU_FOLDER/$(module_text 999).cfg
  FOLDER=$folder awk 'NR == 59 { printf "%s\r\n", ENVIRON["FOLDER"]; next } { print }' "$options" >"$options.new" &&
    mv "$options.new" "$options"
  start_menu
  sleep 2
  cmp -s "$E2E_TMP/before.bmp" "$wallpaper" || fail "$folder: Tvk-Wallpaper.bmp changed or went"
  [[ $(desktop_value Wallpaper) == "$(win_path "$wallpaper")" ]] || fail "$folder: the registry names [$(desktop_value Wallpaper)]"
  stop_tovrek || fail "Tovrek did not end ($folder)"
done
pass

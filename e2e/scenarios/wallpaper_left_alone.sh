#!/usr/bin/env bash
# Random wallpapers that cannot be had leave the wallpaper as it was: a
# folder whose only picture is broken (a .jpg that is none, and an empty, a
# cut-short and a 20000 x 20000-header .bmp), a folder that is gone, and the
# user's own folder under its short spelling, whose only picture is
# Tvk-Wallpaper.bmp itself. A JPEG named .bmp is decoded into a real bitmap.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

broken=$E2E_TMP/broken
mkdir -p "$broken"
printf 'not a picture' >"$broken/only.jpg"
mkdir -p "$E2E_TMP/empty" "$E2E_TMP/cut" "$E2E_TMP/header" "$E2E_TMP/renamed"
: >"$E2E_TMP/empty/only.bmp"
make_picture "$E2E_TMP/whole.bmp" lime
head -c 2000 "$E2E_TMP/whole.bmp" >"$E2E_TMP/cut/only.bmp"
cp "$E2E_TMP/whole.bmp" "$E2E_TMP/header/only.bmp"
printf '\x20\x4e\x00\x00\x20\x4e\x00\x00' |
  dd of="$E2E_TMP/header/only.bmp" bs=1 seek=18 conv=notrunc status=none  # 20000 x 20000
make_picture "$E2E_TMP/blue.jpg" blue
mv "$E2E_TMP/blue.jpg" "$E2E_TMP/renamed/only.bmp"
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

# Points the random wallpapers at a folder (line 59 of the options).
use_folder() {
  local options=$MENU_FOLDER/$(module_text 999).cfg
  FOLDER=$1 awk 'NR == 59 { printf "%s\r\n", ENVIRON["FOLDER"]; next } { print }' "$options" >"$options.new" &&
    mv "$options.new" "$options"
}

for folder in "$(win_path "$broken")" "$(win_path "$E2E_TMP/empty")" "$(win_path "$E2E_TMP/cut")" \
  "$(win_path "$E2E_TMP/header")" "$(win_path "$E2E_TMP/gone")" "$short"; do
  use_folder "$folder"
  start_menu
  sleep 2
  cmp -s "$E2E_TMP/before.bmp" "$wallpaper" || fail "$folder: Tvk-Wallpaper.bmp changed or went"
  [[ $(desktop_value Wallpaper) == "$(win_path "$wallpaper")" ]] || fail "$folder: the registry names [$(desktop_value Wallpaper)]"
  stop_tovrek || fail "Tovrek did not end ($folder)"
done

use_folder "$(win_path "$E2E_TMP/renamed")"
start_menu
renamed_taken() { is_bmp "$wallpaper" && ! cmp -s "$E2E_TMP/before.bmp" "$wallpaper"; }
wait_until 10 renamed_taken || fail "the JPEG named .bmp did not become a bitmap Tvk-Wallpaper.bmp"
! cmp -s "$E2E_TMP/renamed/only.bmp" "$wallpaper" || fail "the JPEG bytes were copied as they were"
stop_tovrek
pass

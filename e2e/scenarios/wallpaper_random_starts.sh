#!/usr/bin/env bash
# Random wallpapers: a .bmp, a .jpg and a .gif give three different
# wallpapers over three starts; Tvk-Wallpaper.bmp is a real bitmap each
# time (the .bmp byte for byte), the registry names it and the desktop
# shows it; the fourth start begins a new pass.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

pics=$E2E_TMP/pics
mkdir -p "$pics/folder.jpg"  # a folder, no picture
make_picture "$pics/a.bmp" red
make_picture "$pics/b.jpg" lime
make_picture "$pics/c.gif" blue
use_language_module
write_menu 58=1 "59=$(win_path "$pics")" < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
wallpaper=$MENU_FOLDER/Tvk-Wallpaper.bmp
list=$MENU_FOLDER/Rndlist.tvk
declare -A colour=([0]=255,0,0 [1]=0,255,0 [2]=0,0,255)

# The number of pictures the pass has used, read anew at each look.
list_holds() { [[ $(grep -o '<' "$list" 2>/dev/null | wc -l) == "$1" ]]; }

# The pass is written before the picture is converted: a start's wallpaper
# is there once the file differs from the one before the start (each start
# of a pass takes another picture).
sum_of() { if [[ -f $1 ]]; then cksum <"$1"; else echo none; fi; }
made_since_start() { is_bmp "$wallpaper" && [[ $(sum_of "$wallpaper") != "$before" ]]; }

seen=()
for start in 1 2 3; do
  before=$(sum_of "$wallpaper")
  start_menu
  wait_until 10 list_holds "$start" || fail "start $start: Rndlist.tvk holds [$(cat "$list" 2>/dev/null)]"
  index=$(grep -o '<[0-9]*>' "$list" | tail -1 | tr -d '<>')
  wait_until 10 made_since_start || fail "start $start (picture $index): no new Tvk-Wallpaper.bmp, or it is no bitmap"
  if [[ $index == 0 ]]; then cmp -s "$pics/a.bmp" "$wallpaper" || fail "the .bmp was not copied byte for byte"; fi
  [[ $(desktop_value Wallpaper) == "$(win_path "$wallpaper")" ]] || fail "start $start: the registry names [$(desktop_value Wallpaper)]"
  if [[ $start == 1 ]]; then
    sleep 1
    screenshot "$E2E_TMP/desktop.png"
    pixel_near "$E2E_TMP/desktop.png" 512 384 "${colour[$index]}" ||
      fail "the desktop shows $(pixel_at "$E2E_TMP/desktop.png" 512 384), not picture $index"
  fi
  seen+=("$index")
  stop_tovrek || fail "Tovrek did not end after start $start"
done
[[ $(printf '%s\n' "${seen[@]}" | sort -u | wc -l) == 3 ]] || fail "three starts gave the pictures ${seen[*]}"

start_menu
wait_until 10 list_holds 1 || fail "the fourth start left Rndlist.tvk as [$(cat "$list")]"
stop_tovrek
pass

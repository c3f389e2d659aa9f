#!/usr/bin/env bash
# A program item without an icon file shows the program's own icon on the
# bar (here a copy of Tovrek.exe, whose icon is mostly its blue), not the
# generic document icon Wine's shell hands out for every program.
source "$(dirname "$0")/../lib.sh"

use_language_module
mkdir -p "$APP_DIR/progs"
cp "$APP_DIR/Tovrek.exe" "$APP_DIR/progs/Other.exe"
write_menu < <(item_line Other "$(win_path "$APP_DIR/progs/Other.exe")")
start_menu
move 512 384
sleep 0.5
move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up with the pointer at the top edge"
sleep 0.5
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
shot=$E2E_TMP/bar.png
screenshot "$shot"
# The first button's 32 x 32 icon sits 7 pixels in and 6 down.
convert "$shot" -crop "32x32+$((l + 7))+$((t + 6))" +repage "$E2E_TMP/icon.png"
differing=$(compare -metric AE -fuzz 10% "$E2E_TMP/icon.png" -size 32x32 'xc:rgb(29,79,145)' null: 2>&1 || true)
blue=$((1024 - ${differing%% *}))
log "pixels of the program's blue in the button's icon: $blue of 1024"
((blue > 300)) || fail "the button shows no icon of the program's own ($blue pixels of its blue)"
pass

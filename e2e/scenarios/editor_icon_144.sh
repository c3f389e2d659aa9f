#!/usr/bin/env bash
# On a screen of 144 dots per inch the item editor's icon preview shows an
# icon file's 48-pixel image at 48 pixels, 12 pixels into its box, not its
# 32-pixel image stretched: the file's 32-pixel image is red, its 48-pixel
# one blue (screenshot in build/texts-fit/).
E2E_SCREEN=1536x1152
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_dpi 144
use_language_module
icon=$E2E_TMP/two.ico
convert -size 32x32 'xc:rgb(255,0,0)' "$E2E_TMP/red.png"
convert -size 48x48 'xc:rgb(0,0,255)' "$E2E_TMP/blue.png"
convert "$E2E_TMP/red.png" "$E2E_TMP/blue.png" "$icon"
write_menu < <(printf 'Two><%s><><%s><0><%s><1><0><0><0><0><0><0><0><><        \r\n' \
  "$APP_WIN\\e2e-helpers\\echo_args.exe" "$(win_path "$icon")" "$APP_WIN")
start_menu
move 768 576
sleep 1
move "$(bar1_edge_x)" 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
move 22 22
sleep 0.6
click 22 22 3
wait_menus 1 || fail "a right click on the button opened no item menu"
sleep 0.3
# Edit...: below thirteen entries and six separators of the sixteen
# entries and seven separators; the entries' height from the menu's own.
sep=$(menu_separator)
IFS=, read -r l t r b <<<"$(menu_rects | head -n 1)"
row2=$(((b - t - 2 * 3 - 7 * sep) * 2 / 16))
click $(((l + r) / 2)) $((t + 3 + (13 * row2 + row2 / 2) / 2 + 6 * sep))
editor="^$(module_text 201)"
wait_window_name "$editor" 10
sleep 1
# The preview is the editor's one square picture box: 720 twips, 72 pixels.
box=$(children_of "$editor" | awk -F'\t' 'tolower($4) == "static" && $5 == "" {
  split($3, a, ","); if (a[3] - a[1] == 72 && a[4] - a[2] == 72) { print $3; exit } }')
[[ -n $box ]] || fail "no 72-pixel icon preview in the item editor: $(children_of "$editor" | cut -f3-4 | tr '\n' ' ')"
IFS=, read -r pl pt _ _ <<<"$box"
mkdir -p "$REPO_ROOT/build/texts-fit"
shot=$REPO_ROOT/build/texts-fit/editor-icon-144.png
screenshot "$shot"
for spot in "13 13" "36 36" "58 58"; do
  read -r dx dy <<<"$spot"
  pixel_near "$shot" $((pl + dx)) $((pt + dy)) 0,0,255 ||
    fail "the preview at +$dx,+$dy is $(pixel_at "$shot" $((pl + dx)) $((pt + dy))), not the 48-pixel image's blue"
done
pixel_near "$shot" $((pl + 62)) $((pt + 62)) 0,0,255 && fail "the icon reaches past 48 pixels"
pass

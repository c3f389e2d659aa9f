#!/usr/bin/env bash
# At 144 DPI (150 %) a folder button's menu opens below the 66-pixel
# button, and its entries are 1.5 times as tall as at 96 DPI: 29 pixels
# (19 at 96 DPI), the separator 9 (6), inside the menu's frame.
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_language_module
use_dpi 144
docs="$APP_DIR/Docs"
mkdir -p "$docs/sub"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/beta.exe"
printf 'x\r\n' >"$docs/Alpha.txt"
printf 'x\r\n' >"$docs/Gamma.txt"
open_folder_item_menu "$docs"
read -r l t r b <<<"$BAR_RECT"
((b == 66)) || fail "bar 1 is $b pixels high, not 66"
wait_until 5 menu_up || fail "no menu after a click on the folder button"
sleep 0.5
menus=$(menu_rects | head -n 1)
log "menu: $menus"
IFS=, read -r ml mt mr mb <<<"$menus"
((ml <= l + 8 && mt >= b - 2 && mt <= b + 9)) || fail "the menu lies at $menus, not below the button ($l,$t,$r,$b)"
# ">> Docs << - (4)", -, sub, Alpha.txt, beta.exe, Gamma.txt: five entries
# and a separator. The frame is 3 pixels a side at 96 DPI; at 150 % it may
# be scaled too.
height=$((mb - mt))
ok=0
for frame in 3 4 5; do ((height == 2 * frame + 5 * 29 + 9)) && ok=1; done
((ok)) || fail "the menu is $height pixels high, not five entries of 29 and a separator of 9 in its frame"
screenshot "$E2E_TMP/menu.png"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# A dropped shortcut becomes an item of its target, with its parameters and
# working folder, captioned with the shortcut's name.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
target="$APP_WIN\\e2e-helpers\\echo_args.exe"
lnk="$APP_DIR/My Echo.lnk"
run_helper make_link "$(win_path "$lnk")" "$target" "-x 1" "$APP_WIN" || fail "make_link failed"
assert_file_exists "$lnk"
start_drag_source 600 400 --files "$(win_path "$lnk")"
drag_and_drop 630 430 100 0 22 22
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the drop"
wait_until 10 grep -q '^My Echo><' "$MENU_FOLDER/Games.ini" || fail "no item captioned My Echo"
line=$(grep '^My Echo><' "$MENU_FOLDER/Games.ini" | tr -d '\r')
log "item: $line"
IFS='>' read -r -a f <<<"${line//></>}"
[[ ${f[1],,} == "${target,,}" ]] || fail "the item starts [${f[1]}], not the shortcut's target"
[[ ${f[2]} == "-x 1" ]] || fail "its parameters are [${f[2]}]"
pass

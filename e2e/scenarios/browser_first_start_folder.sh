#!/usr/bin/env bash
# First start, the module lies outside the Language folder: a folder typed
# into the browser's selection box and Enter list that folder's module, and
# a double-click on it makes it the module in use.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
module=$(language_module) || fail "no language module shipped in Language/"
mkdir -p "$APP_DIR/Elsewhere"
cp "$module" "$APP_DIR/Elsewhere/TovrekOther.mnu"
rm -f "$APP_DIR/Language/"*.mnu
assert_no_file "$APP_DIR/Language.tvk"

start_tovrek
wait_window_name "$chooser" 30
files() { list_items "$chooser" | cut -f4 | grep -v '^\.\.$\|^\[' | sort | tr '\n' ' '; }
[[ -z "$(files)" ]] || fail "the empty Language folder lists [$(files)]"

edit=$(children_of "$chooser" | awk -F'\t' 'tolower($4) == "edit" && $2 == 1 { print $3; exit }')
[[ -n $edit ]] || fail "no selection box in the browser"
# shellcheck disable=SC2046
click $(rect_centre "$edit")
key End shift+Home
type_text "$(win_path "$APP_DIR/Elsewhere")"
key Return
lists_other() { [[ $(files) == "TovrekOther.mnu " ]]; }
wait_until 10 lists_other || fail "the typed folder lists [$(files)]"

rect=$(list_items "$chooser" | awk -F'\t' '$4 == "TovrekOther.mnu" { print $3; exit }')
# shellcheck disable=SC2046
double_click $(rect_centre "$rect")
wait_no_window "$chooser" 10
wait_until 10 test -s "$APP_DIR/Language.tvk" || fail "no Language.tvk after the double-click"
assert_file_content "$APP_DIR/Language.tvk" "$(win_path "$APP_DIR/Elsewhere/TovrekOther.mnu")"$'\r\n'
tovrek_running || fail "Tovrek ended after the choice"
pass

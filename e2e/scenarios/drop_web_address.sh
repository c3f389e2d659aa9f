#!/usr/bin/env bash
# Dropped text holding a web address asks for a name and becomes a web
# shortcut of two lines in the user folder; its next lines are left out.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu

start_drag_source 600 400 --text $'https://example.com/page\r\nIconFile=\\\\host\\share\\x.ico'
drag_and_drop 630 430 100 0 22 22
wait_window_name "^$(module_text 704)\$" 10
hwnd=$(first_window "^$(module_text 704)\$")
xdotool windowfocus --sync "$(printf '%d' "$hwnd")" 2>/dev/null || true
sleep 0.3
type_text "Example"
key Return
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the text"
url="$MENU_FOLDER/Example.url"
wait_until 10 test -s "$url" || fail "no web shortcut Example.url in the user folder"
assert_file_content "$url" $'[InternetShortcut]\r\nURL=https://example.com/page\r\n'
wait_until 10 grep -q "^Example><" "$MENU_FOLDER/Games.ini" || fail "the items file has no Example item"
grep -q "^Example><$(win_path "$url" | sed 's/\\/\\\\/g')><" "$MENU_FOLDER/Games.ini" ||
  fail "the item does not start the shortcut: $(head -n 1 "$MENU_FOLDER/Games.ini")"
pass

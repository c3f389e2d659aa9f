#!/usr/bin/env bash
# With the check at start-up on, an item whose program is gone from a drive
# that is there is listed in the check dialog; closing it changes nothing.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 24=1 < <(
  item_line Here "$APP_WIN\\e2e-helpers\\echo_args.exe"
  item_line Gone "$(win_path "$APP_DIR/nowhere/gone.exe")"
)
before=$(md5sum <"$MENU_FOLDER/Games.ini")
start_menu
check="^$(module_text 990) \\(1\\)\$"
wait_window_name "$check" 20
entries=$(list_items "$check" | cut -f4)
[[ $entries == "Gone (1)" ]] || fail "the check lists [$entries]"
assert_file_exists "$APP_DIR/TvkTemp.tvk"
click_button "$check" "$(module_text 972 | tr -d '&')"
wait_no_window "$check" 10
wait_until 5 test ! -e "$APP_DIR/TvkTemp.tvk" || fail "the check list was left behind"
[[ $(md5sum <"$MENU_FOLDER/Games.ini") == "$before" ]] || fail "the items file changed"
tovrek_running || fail "Tovrek ended"
pass

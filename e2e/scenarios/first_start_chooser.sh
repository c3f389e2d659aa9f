#!/usr/bin/env bash
# First start in a folder without Language.tvk: the language chooser lists the
# Tovrek*.mnu modules of the Language folder; choosing one writes its path to
# Language.tvk and Tovrek goes on running.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
module=$(language_module) || fail "no language module shipped in Language/"
name=$(basename "$module")
# Only files named Tovrek*.mnu are modules.
cp "$module" "$APP_DIR/Language/TovrekSecond.mnu"
cp "$module" "$APP_DIR/Language/English.mnu"
cp "$module" "$APP_DIR/Language/TovrekNotes.txt"
assert_no_file "$APP_DIR/Language.tvk"

start_tovrek
wait_window_name "$chooser" 30

listed=$(list_items "$chooser" | cut -f4 | grep -v "^\.\.$\|^\[" | sort | tr '\n' ' ')
expected=$( (cd "$APP_DIR/Language" && ls Tovrek*.mnu) | sort | tr '\n' ' ')
[[ $listed == "$expected" ]] || fail "the chooser lists [$listed] instead of [$expected]"

click_list_item "$chooser" "$name"
click_button "$chooser" OK

wait_no_window "$chooser" 10
wait_until 10 test -s "$APP_DIR/Language.tvk" || fail "no Language.tvk after OK"
assert_file_content "$APP_DIR/Language.tvk" "$(win_path "$module")"$'\r\n'

tovrek_running || fail "Tovrek ended after the choice"
wait_window_class TovrekMain 10
sleep 2
tovrek_running || fail "Tovrek ended within 2 s of the choice"
pass

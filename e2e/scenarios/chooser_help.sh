#!/usr/bin/env bash
# The first start's language chooser, before any module is loaded: its "?"
# shows a box captioned "Tovrek" that says what to do, not an empty one;
# the choice goes on as usual once the box is closed.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
start_tovrek
wait_window_name "$chooser" 30
click_button "$chooser" "?"
wait_message_box Tovrek 10
texts=$(dialog_text '^Tovrek$')
log "the box says: $texts"
[[ $texts == *TovrekEnglish.mnu* && $texts == *OK* ]] || fail "the help box reads [$texts]"
screenshot "$E2E_TMP/chooser_help.png"
click_button '^Tovrek$' OK
wait_until 10 no_message_box Tovrek || fail "the help box did not close"
click_list_item "$chooser" TovrekEnglish.mnu
click_button "$chooser" OK
wait_no_window "$chooser" 10
wait_until 10 test -s "$APP_DIR/Language.tvk" || fail "no Language.tvk after OK"
tovrek_running || fail "Tovrek ended"
pass

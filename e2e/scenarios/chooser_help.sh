#!/usr/bin/env bash
# The first start's language chooser, before any module is loaded: its
# caption buttons show symbols, and its "?"
# shows a box captioned "Tovrek" that says what to do, not an empty one;
# the choice goes on as usual once the box is closed.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
start_tovrek
wait_window_name "$chooser" 30
# The caption's close button shows Wine's symbol, an "X" that reads the same
# mirrored, not the letter "r" that stands for it when the prefix lacks the
# symbol font.
sleep 0.5
read -r l t r _ <<<"$(window_rect "$chooser")"
log "chooser at $l $t $r"
screenshot "$E2E_TMP/chooser.png"
convert "$E2E_TMP/chooser.png" -crop "10x9+$((r - 18))+$((t + 7))" +repage "$E2E_TMP/close.png"
convert "$E2E_TMP/close.png" -flop "$E2E_TMP/close_mirrored.png"
asymmetric=$(compare -metric AE -fuzz 20% "$E2E_TMP/close.png" "$E2E_TMP/close_mirrored.png" null: 2>&1 || true)
((${asymmetric%% *} <= 4)) || fail "the close button's glyph is no symbol ($asymmetric pixels differ from its mirror image)"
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

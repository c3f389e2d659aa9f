#!/usr/bin/env bash
# A message box on a screen of 144 dots per inch is drawn at that scaling:
# the language chooser's "?" box, its icon, text and OK button grow by half
# (the button is 24 pixels high at 96 DPI); a screenshot in build/texts-fit/
# shows whether its text reads whole.
E2E_SCREEN=1536x1152
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_dpi 144
chooser='^Tovrek - Choose language$'
start_tovrek
wait_window_name "$chooser" 30
click_button "$chooser" "?"
wait_message_box Tovrek 10
sleep 0.5
mkdir -p "$REPO_ROOT/build/texts-fit"
screenshot "$REPO_ROOT/build/texts-fit/message-box-144.png"
log "the box at $(window_rect '^Tovrek$'): $(children_of '^Tovrek$' | cut -f3- | tr '\n' '|')"
IFS=, read -r _ t _ b <<<"$(children_of '^Tovrek$' | awk -F'\t' 'tolower($4) == "button" && $5 == "OK" { print $3; exit }')"
(((b - t) * 100 >= 24 * 140)) || fail "the box's OK button is $((b - t)) pixels high at 144 DPI, not about 36"
click_button '^Tovrek$' OK
wait_until 10 no_message_box Tovrek || fail "the help box did not close"
pass

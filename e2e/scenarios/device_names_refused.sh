#!/usr/bin/env bash
# Device names as the group of the command line (Anna/COM1, Anna/NUL,
# Anna/CON) are no folder or file names: each start says why once (text
# 171), falls back to the default menu, writes nothing for Anna and still
# answers a close.
source "$(dirname "$0")/../lib.sh"

use_language_module
name=$(module_text 999)
default_folder="$APP_DIR/$(module_text 10) ($name)"
default_items="$default_folder/$(module_text 11).ini"
box_text() {
  local box
  box=$(message_boxes | head -n1)
  [[ -n $box ]] && static_texts "${box%%$'\t'*}"
}
told_why() { [[ $(box_text) == "$(module_text 171)" ]]; }

for device in COM1 NUL CON; do
  start_tovrek "Anna/$device"
  wait_until 20 told_why || fail "Anna/$device: no text 171; the box says [$(box_text)]"
  key Return
  wait_until 10 no_message_box || fail "Anna/$device: Enter did not close the message box"
  wait_until 20 test -s "$default_items" || fail "Anna/$device: the default menu was not loaded"
  sleep 1
  no_message_box || fail "Anna/$device: another message box: $(message_boxes | cut -f3)"
  [[ ! -e "$APP_DIR/Anna ($name)" ]] || fail "Anna/$device: a folder for Anna was made"
  stop_tovrek || fail "Anna/$device: Tovrek does not answer a close"
  log "Anna/$device fell back to the default menu"
done
assert_file_content "$APP_DIR/User.tvk" "$(module_text 10)/$(module_text 11)"$'\r\n'
pass

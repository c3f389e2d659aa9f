#!/usr/bin/env bash
# Where the undo file Scrncor.tvk cannot be written (a folder stands in its
# place), a mode chosen in the command menu's display cascade is not
# switched to: the user is told, naming the file, and the desktop keeps its
# mode. Both shipped modules (with E2E_SHOTS set, a screenshot of each box
# goes there).
source "$(dirname "$0")/../lib.sh"

write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
mkdir "$APP_DIR/Scrncor.tvk"
box_text() {
  local box
  box=$(message_boxes | head -n1)
  [[ -n $box ]] && static_texts "${box%%$'\t'*}"
}
for module in TovrekEnglish TovrekGerman; do
  use_language_module "$APP_DIR/Language/$module.mnu"
  start_menu
  [[ $(display_mode) == 1024x768x32 ]] || fail "$module: the desktop starts in $(display_mode)"
  open_display_cascade
  hover_display_entry 19 3  # 800 x 600 x 32
  # shellcheck disable=SC2086
  click $DISPLAY_ENTRY
  wait_message_box "" 10
  told() { [[ $(box_text) == "$(module_text 175 "$APP_DIR/Language/$module.mnu")"* ]]; }
  wait_until 10 told || fail "$module: the box says [$(box_text)], not text 175"
  [[ $(box_text) == *'\Scrncor.tvk' ]] || fail "$module: the box says [$(box_text)], not naming the file"
  if [[ -n ${E2E_SHOTS:-} ]]; then screenshot "$E2E_SHOTS/undo_file_refused_$module.png"; fi
  click_button "^$(module_text 999 "$APP_DIR/Language/$module.mnu")\$" OK
  wait_until 10 no_message_box || fail "$module: OK did not close the message box"
  [[ $(display_mode) == 1024x768x32 ]] || fail "$module: the mode is $(display_mode) after the refusal"
  stop_tovrek || fail "$module: Tovrek does not answer a close"
done
pass

#!/usr/bin/env bash
# The idle self-restart with the default Reload 0 and HerstartInterval 15.
# 1. A start with "<rerun>Anna/Games /LOCK" in a folder without Language.tvk:
#    no single-instance test, the language chooser comes up (a dialog used,
#    which starts the idle count once it is closed); after it the clipboard
#    line of __Data.tvk is taken over and the file is gone.
# 2. With the pointer resting in the middle of the screen, some 15 s after
#    the chooser the program restarts itself: it hands the clipboard line on
#    in __Data.tvk (caught by a watcher in the moment between the old copy
#    writing it and the new one deleting it), starts a new copy with
#    "<rerun>Anna / Games /LOCK" and ends.
# 3. The new copy is Anna's Games and locked: Ctrl+Alt+Shift+1 calls up no
#    bar until Ctrl+Alt+Shift+U unlocks it, then bar 1 shows Anna's red
#    button. Having used no dialog itself, it does not restart again while
#    the pointer rests 20 s in the middle after the bar was shown and hidden.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
module=$(language_module) || fail "no language module shipped in Language/"
read -r W H <<<"${E2E_SCREEN/x/ }"
assert_no_file "$APP_DIR/Language.tvk"

write_menu < <(colour_item Red red)
options_line() { sed -n "${1}p" "$MENU_FOLDER/$(module_text 999).cfg" | tr -d '\r'; }
[[ $(options_line 55) == 0 && $(options_line 56) == 15 ]] ||
  fail "the options are not Reload 0, HerstartInterval 15: [$(options_line 55)] [$(options_line 56)]"

clip=$(item_line 'Clip item' "$APP_WIN\\e2e-helpers\\echo_args.exe" 'one two' "$APP_WIN")
clip=${clip%$'\r'}
printf '%s\r\n' "$clip" >"$APP_DIR/__Data.tvk"

# A process's command line as Wine shows it, without the blanks it pads
# the line with.
cmdline_of() { tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | sed 's/ *$//'; }

start_tovrek '<rerun>Anna/Games' '/LOCK'
first=$TOVREK_PID
log "first copy $first: $(cmdline_of "$first")"
wait_window_name "$chooser" 30
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
# The language comes first; the hand-off file is read after it.
assert_file_exists "$APP_DIR/__Data.tvk"

click_list_item "$chooser" "$(basename "$module")"
click_button "$chooser" OK
chosen=$SECONDS
move $((W / 2)) $((H / 2))
wait_no_window "$chooser" 10
wait_until 10 test ! -e "$APP_DIR/__Data.tvk" || fail "the first copy left __Data.tvk in place"
wait_until 10 test -s "$APP_DIR/Language.tvk" || fail "no Language.tvk after OK"
wait_window_class TovrekMain 10
wait_until 20 test -s "$MENU_FOLDER/Games.bak" || fail "Games was not read: no Games.bak"

# The old copy writes __Data.tvk just before it starts the new one, which
# reads and deletes it while it starts.
captured=$E2E_TMP/captured.tvk
(
  while :; do
    if [[ -e $APP_DIR/__Data.tvk ]] && cp "$APP_DIR/__Data.tvk" "$captured.part" 2>/dev/null; then
      mv "$captured.part" "$captured"
      exit 0
    fi
    sleep 0.02
  done
) &
watcher=$!
E2E_PIDS+=("$watcher")

only() { [[ $(tovrek_pids | tr '\n' ' ') == "$1 " ]]; }
sleep 8
only "$first" || fail "Tovrek processes 8 s after the chooser: $(tovrek_pids | tr '\n' ' '), not just $first"

# The new copy: a Tovrek.exe other than the first, started with <rerun>.
second=
new_copy() {
  local pid
  for pid in $(tovrek_pids); do
    [[ $pid != "$first" ]] && { second=$pid; return 0; }
  done
  return 1
}
wait_until $((chosen + 30 - SECONDS)) new_copy || fail "no new copy within 30 s of the chooser: $(tovrek_pids | tr '\n' ' ')"
took=$((SECONDS - chosen))
log "new copy $second about $took s after the chooser closed: $(cmdline_of "$second")"
((took >= 14)) || fail "the restart came $took s after the chooser, before the 15 s interval"
[[ $(cmdline_of "$second") == *'\Tovrek.exe <rerun>Anna / Games /LOCK' ]] ||
  fail "the new copy runs as [$(cmdline_of "$second")]"
wait_until 10 only "$second" || fail "Tovrek processes: $(tovrek_pids | tr '\n' ' '), the old copy $first did not end"

wait_until 5 test -e "$captured" || fail "__Data.tvk was never seen during the restart"
assert_file_content "$captured" "$clip"$'\r\n'
wait_until 10 test ! -e "$APP_DIR/__Data.tvk" || fail "the new copy left __Data.tvk in place"
sleep 1
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
only "$second" || fail "the new copy ended: $(tovrek_pids | tr '\n' ' ')"
no_window "$chooser" || fail "the new copy asks for the language again"

# Locked: no bar from the keyboard until unlocked.
hold_key ctrl+alt+shift+1 400
sleep 1.5
bar_shown && fail "Ctrl+Alt+Shift+1 called up bar 1: the new copy is not locked"
hold_key ctrl+alt+shift+u 400
sleep 0.5
hold_key ctrl+alt+shift+1 400
wait_until 5 bar_shown || fail "Ctrl+Alt+Shift+1 did not call up bar 1 after Ctrl+Alt+Shift+U"
sleep 0.3
screenshot "$E2E_TMP/bar.png"
pixel_near "$E2E_TMP/bar.png" 23 22 "${ICON_COLOURS[red]}" || fail "the new copy's bar 1 is not Anna's: $(pixel_at "$E2E_TMP/bar.png" 23 22)"

# Shown and hidden from the edge, and no dialog used: no idle restart.
move 300 0
sleep 0.5
move $((W / 2)) $((H / 2))
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
sleep 20
only "$second" || fail "Tovrek processes after 20 idle seconds without a dialog: $(tovrek_pids | tr '\n' ' '), not just $second"
pass

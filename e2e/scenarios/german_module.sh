#!/usr/bin/env bash
# A first start lists both shipped modules in the language chooser; with
# the German one chosen, a second copy says text 101 in German, and the
# tool-tip strip of a spacer carries the German word for it: its strip is
# exactly as wide as that of an item captioned with the German word, and
# not as wide as that of one captioned with the English word.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
german=$APP_DIR/Language/TovrekGerman.mnu
english=$APP_DIR/Language/TovrekEnglish.mnu
assert_file_exists "$german"
spacer_de=$(module_text 142 "$german") spacer_en=$(module_text 142 "$english")
[[ -n $spacer_de && $spacer_de != "$spacer_en" ]] || fail "the modules have no distinct text 142"

write_menu < <(
  colour_item "$spacer_en" red
  printf 'Gap><%s><><><0><><1><0><0><0><0><0><1><0><><        \r\n' "$APP_WIN\\e2e-helpers\\echo_args.exe"
  colour_item "$spacer_de" green
)
start_tovrek 'Anna/Games'
wait_window_name "$chooser" 30
listed=$(list_items "$chooser" | cut -f4 | grep -v "^\.\.$\|^\[" | sort | tr '\n' ' ')
[[ $listed == "TovrekEnglish.mnu TovrekGerman.mnu " ]] || fail "the chooser lists [$listed]"
click_list_item "$chooser" TovrekGerman.mnu
click_button "$chooser" OK
wait_no_window "$chooser" 10
wait_until 20 test -s "$MENU_FOLDER/Games.bak" || fail "Games was not read after the choice"
assert_file_content "$APP_DIR/Language.tvk" "$(win_path "$german")"$'\r\n'
first=$TOVREK_PID

# The second copy's refusal, in German.
start_tovrek
wait_message_box "$(module_text 999 "$german")" 20
box=$(message_boxes "$(module_text 999 "$german")" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
[[ $shown == "$(module_text 101 "$german")" ]] || fail "the box says [$shown], not the German text 101"
key Return
only_first() { [[ $(tovrek_pids) == "$first" ]]; }
wait_until 10 only_first || fail "the second copy did not end"

# The strip's width over button 1 (English word), the spacer (with Shift,
# which spacers need) and button 3 (German word).
# The strip hangs from the highlighted button, so it moves from one button
# to the next: wait for its rectangle to change, then keep its width in
# WIDTH (no subshell, so that STRIP stays).
STRIP= WIDTH=
width_at() {
  local x=$1 l t r b now
  move "$x" 14
  for _ in $(seq 30); do
    sleep 0.1
    now=$(window_rect '^FrmTray$')
    [[ -n $now && $now != "$STRIP" ]] || continue
    STRIP=$now
    read -r l t r b <<<"$now"
    WIDTH=$((r - l))
    return 0
  done
  return 1
}
move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
width_at 22 || fail "no strip over button 1"
w_en=$WIDTH
xdotool keydown shift
width_at 66 || { xdotool keyup shift; fail "no strip over the spacer with Shift"; }
w_spacer=$WIDTH
xdotool keyup shift
width_at 110 || fail "no strip over button 3"
w_de=$WIDTH
log "strip widths: English word $w_en, spacer $w_spacer, German word $w_de"
[[ $w_spacer == "$w_de" && $w_spacer != "$w_en" ]] ||
  fail "the spacer's strip ($w_spacer) is not as wide as the German word's ($w_de) or is as wide as the English word's ($w_en)"
pass

#!/usr/bin/env bash
# A document of a kind no program is associated with (".zzq") clicked on
# bar 1: the shell cannot start it, so Tovrek offers Windows' "Open with"
# chooser (the openas verb); Wine 8 has none to show, so the message stands:
# text 102 and text 103 with the shell's error number in a message box, and
# no program starts. (The chooser itself is covered by the behaviour tests.)
# Once the box is closed the bar comes up again.
source "$(dirname "$0")/../lib.sh"

use_language_module
document=$APP_DIR/notes.zzq
printf 'nothing opens this\r\n' >"$document"
write_menu < <(item_line Notes "$(win_path "$document")" '' "$APP_WIN" 1)

start_menu

bar_shown() { window_exists '^FrmTovrek$'; }
# The programs of the prefix but the window lister, by command line.
programs() {
  local pid cmd
  for pid in $(wine_pids); do
    cmd=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") || continue
    [[ ${cmd,,} == *list_windows.exe* ]] || printf '%s\n' "$cmd"
  done | sort
}
touch_top_edge() {
  move 512 384
  sleep 0.5
  move 100 0
}

sleep 1
before=$(programs)
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))

caption=$(module_text 999)
wait_message_box "$caption" 15
box=$(message_boxes "$caption" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
log "the box says: $shown"
prefix="$(module_text 102)\\r$(module_text 103) "
[[ $shown == "$prefix"* ]] || fail "the box says [$shown], not text 102, a line break and text 103"
number=${shown#"$prefix"}
[[ $number =~ ^[0-9]+$ ]] || fail "the box gives [$number] after text 103, not the shell's error number"
# SE_ERR_NOASSOC: no program is associated with the kind of file.
((number == 31)) || fail "the box gives $number, not the shell's 31 (no association)"
after=$(programs)
[[ $after == "$before" ]] || fail "programs started: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"

key Return
wait_until 10 no_message_box "$caption" || fail "Enter did not close the message box"
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 does not come up after the message"
[[ $(programs) == "$before" ]] || fail "programs started: $(comm -13 <(echo "$before") <(programs) | tr '\n' ' ')"
tovrek_running || fail "Tovrek ended"
pass

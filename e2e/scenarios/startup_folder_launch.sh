#!/usr/bin/env bash
# "/STARTUP" launches the user's start-up folder: its shortcuts in the
# folder's order, the pause of two seconds that "001 02 First.lnk" asks for
# after the first one, and a saved-items file (".TVB") left out.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
write_menu < <(item_line First "$echo_exe")
startup="$MENU_FOLDER/$(module_text 154)"
mkdir -p "$startup"
start_desktop
run_helper make_shortcut "$(win_path "$startup")\\001 02 First.lnk" "$echo_exe" first >>"$WINE_LOG" ||
  fail "the first shortcut could not be made"
run_helper make_shortcut "$(win_path "$startup")\\002 Second.lnk" "$echo_exe" second >>"$WINE_LOG" ||
  fail "the second shortcut could not be made"
printf 'First><%s><><><0><><1><0><0><0><0><0><0><0><><        \r\n' "$echo_exe" >"$startup/000 Group.TVB"

start_tovrek 'Anna/Games' /STARTUP
wait_until 20 test -s "$record" || fail "nothing of the start-up folder started"
first_at=$SECONDS
lines() { [[ -f $record ]] && wc -l <"$record" || echo 0; }
two_lines() { (($(lines) >= 2)); }
wait_until 15 two_lines || fail "only $(lines) entry of the start-up folder started"
gap=$((SECONDS - first_at))
log "the second entry started $gap s after the first"
((gap >= 2)) || fail "the second entry came $gap s after the first, without the 2-second pause"
sleep 2
[[ $(lines) == 2 ]] || fail "$(lines) programs started, not 2: $(<"$record")"
mapfile -t got < <(tr -d '\r' <"$record")
[[ ${got[0]} == *'cmdline='*'echo_args.exe'*' first'* ]] || fail "the first start was [${got[0]}]"
[[ ${got[1]} == *'cmdline='*'echo_args.exe'*' second'* ]] || fail "the second start was [${got[1]}]"
no_message_box "$(module_text 999)" || fail "a message box came up: $(dialog_text "^$(module_text 999)\$")"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# An item's sound: a click on the button starts the item's program and
# plays its WAV, which Tovrek closes again after its end.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
sound="$APP_DIR/sounds/ding dong.wav"
mkdir -p "$APP_DIR/sounds"
make_wav "$sound" 3000
# Field 15 of an items-file line is the item's sound.
write_menu < <(printf '%s><%s><%s><><0><%s><1><0><0><0><0><0><0><0><%s><        \r\n' \
  Ding "$echo_exe" ding "$APP_WIN" "$(win_path "$sound")")
start_menu_at_rest

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -s "$record" || fail "the item's program did not run"
wait_until 5 tovrek_holds "$sound" || fail "the item's sound does not play"
wait_until 8 tovrek_lets_go "$sound" || fail "the sound was not closed after its end"
no_message_box || fail "a message box came up"
tovrek_running || fail "Tovrek ended"
pass

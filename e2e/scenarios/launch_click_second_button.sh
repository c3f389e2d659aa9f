#!/usr/bin/env bash
# A click on the second button of bar 1 launches the second item through the
# shell: the helper echo_args runs with that item's parameters, in its
# working folder and with its start mode (3, maximized) as show command.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
work="$APP_DIR/work dir"
mkdir -p "$work"
write_menu < <(
  item_line First "$echo_exe" one "$APP_WIN" 1
  item_line Second "$echo_exe" 'alpha "two words" 3' "$(win_path "$work")" 3
)

start_menu

bar_shown() { window_exists '^FrmTovrek$'; }
move 512 384
sleep 1
bar_shown && fail "a bar is on show before the pointer reached an edge"
# The left half of the top edge calls up bar 1.
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l == 0 && t == 0 && r - l >= 2 * 44 && b - t == 44)) || fail "bar 1 lies at $l,$t,$r,$b"
# Buttons are 44 pixels apart: the second one's centre.
move $((l + 44 + 22)) $((t + 22))
sleep 0.5
assert_no_file "$record"
click $((l + 44 + 22)) $((t + 22))

wait_until 10 test -s "$record" || fail "echo_args did not run after the click"
sleep 1
line=$(<"$record")
log "echo_args recorded: $line"
[[ $(wc -l <"$record") == 1 ]] || fail "echo_args ran $(wc -l <"$record") times: $line"
IFS=$'\t' read -r cwd cmdline show <<<"${line%$'\r'}"
[[ $cwd == "cwd=$(win_path "$work")" ]] || fail "it ran in [${cwd#cwd=}], not in the item's working folder"
[[ $cmdline == cmdline=*'echo_args.exe'*' alpha "two words" 3' ]] ||
  fail "its command line is [${cmdline#cmdline=}], not the second item's parameters"
[[ $show == show=3 ]] || fail "its show command is [${show#show=}], not the item's start mode 3"
tovrek_running || fail "Tovrek ended"
pass

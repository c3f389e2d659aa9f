#!/usr/bin/env bash
# An item's hot key launches it wherever the pointer is, with exactly its
# modifiers: Ctrl+Alt+K starts the item whose key is Ctrl+Alt+K and not the
# one whose key is Shift+Ctrl+Alt+K, and Shift+Ctrl+Alt+K the other way round.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
# Hot keys: positions 1-4 the Windows keys, then S, C, A and the key.
write_menu < <(
  item_line First "$echo_exe" first "$APP_WIN" 1
  item_line 'Ctrl Alt K' "$echo_exe" ctrl-alt-k "$APP_WIN" 1 0 '     CAK'
  item_line 'Shift Ctrl Alt K' "$echo_exe" shift-ctrl-alt-k "$APP_WIN" 1 0 '    SCAK'
)

start_menu

# The launched program's command line ends in the item's parameters.
launched() { [[ -f $record ]] && awk -F'\t' '{ n = split($2, w, " "); print w[n] }' "$record" | tr '\n' ' '; }
launches() { [[ -f $record ]] && wc -l <"$record" || echo 0; }
at_least() { (($(launches) >= $1)); }

move 512 384
sleep 1
hold_key ctrl+alt+k 150
wait_until 10 at_least 1 || fail "Ctrl+Alt+K launched nothing"
sleep 2
[[ $(launched) == 'ctrl-alt-k ' ]] || fail "Ctrl+Alt+K launched [$(launched)] instead of the item ctrl-alt-k once"
window_exists '^FrmTovrek$' && fail "a bar came up with the hot key"

hold_key ctrl+alt+shift+k 150
wait_until 10 at_least 2 || fail "Shift+Ctrl+Alt+K launched nothing"
sleep 2
[[ $(launched) == 'ctrl-alt-k shift-ctrl-alt-k ' ]] ||
  fail "after Shift+Ctrl+Alt+K the launches are [$(launched)] instead of ctrl-alt-k then shift-ctrl-alt-k"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The folder menu from the keyboard: once a click has opened it, the arrow
# keys go down into the subfolder's cascade, and the letter after "&" in a
# name chooses that entry, which launches its own file.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs/sub"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/sub/inner.exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/sub/R&D.exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/zeta.exe"
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
read -r l t r b <<<"$BAR_RECT"
wait_menus 1 || fail "a click on the folder button opened no menu"
# Down to the top entry, past the separator to "sub", Right into its cascade.
key Down Down
key Right
wait_menus 2 || fail "Right did not open the subfolder's cascade"
key d
wait_until 10 test -s "$record" || fail "the letter D did not launch R&D.exe"
line=$(<"$record")
log "recorded: $line"
[[ $line == *'R&D.exe'* ]] || fail "another program ran: $line"
wait_menus 0 || fail "the menus stayed open after the choice"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The help button of the parameters prompt opens help page 001 at #013 in
# the program the prefix associates with .htm pages (here echo_args, which
# records its command line), maximized; without the page the button shows
# text 125.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
mkdir -p "$APP_DIR/Help"
printf '<html><body>Help</body></html>\r\n' >"$APP_DIR/Help/001.htm"
start_desktop
wine reg add 'HKCR\.htm' /ve /d tvkhelpfile /f >>"$WINE_LOG" 2>&1
wine reg add 'HKCR\tvkhelpfile\shell\open\command' /ve /d "\"$echo_exe\" \"%1\"" /f >>"$WINE_LOG" 2>&1
# An item that asks for its parameters before it starts.
write_menu < <(printf '%s><%s><><><0><%s><1><0><1><0><0><0><0><0><><        \r\n' Ask "$echo_exe" "$APP_WIN")
start_menu

prompt=$(module_text 701)
open_prompt() {
  click_first_button
  wait_until 10 window_exists "^ ?${prompt}" || { list_windows | grep top | head -20; fail "no prompt"; }
}

open_prompt
click_button "^ ?${prompt}" "?"
wait_until 10 test -s "$record" || fail "no viewer started for the help page"
line=$(<"$record")
log "viewer recorded: $line"
IFS=$'\t' read -r _ cmdline show <<<"${line%$'\r'}"
page="$APP_WIN\\Help\\001.htm"
[[ $cmdline == *"\"$page#013\""* ]] || fail "the viewer got [${cmdline#cmdline=}], not the page with its anchor"
[[ $show == show=3 ]] || fail "the viewer's show command is ${show#show=}, not 3 (maximized)"
no_message_box "$(module_text 999)" || fail "a message box came with the page"

# Without the page: text 125.
rm "$APP_DIR/Help/001.htm"
click_button "^ ?${prompt}" "?"
wait_message_box "$(module_text 999)" 10
texts=$(dialog_text "^$(module_text 999)\$")
[[ $texts == *"$(module_text 125)"* ]] || fail "the message reads [$texts], not text 125"
[[ $(wc -l <"$record") == 1 ]] || fail "a viewer started for the missing page"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The options dialog's "?" opens the shipped help page of the dialog at the
# anchor of the tab on show, in the program the prefix registers for .htm
# pages (here echo_args, which records its command line); the home-page
# button opens the help's start page the same way.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
[[ -f $APP_DIR/Help/002.htm ]] || fail "the program folder has no Help\\002.htm"
grep -q 'id="006"' "$APP_DIR/Help/002.htm" || fail "Help\\002.htm has no anchor 006"
start_desktop
wine reg add 'HKCR\.htm' /ve /d tvkhelpfile /f >>"$WINE_LOG" 2>&1
wine reg add 'HKCR\tvkhelpfile\shell\open\command' /ve /d "\"$echo_exe\" \"%1\"" /f >>"$WINE_LOG" 2>&1
write_menu < <(item_line '' '')
dialog='^Tovrek options$'
start_tovrek 'Anna/Games'
wait_window_name '^Item editor$' 30
click_button '^Item editor$' Options
wait_window_name "$dialog" 10

# The second tab, "Bar".
tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
IFS=, read -r tl tt _ _ <<<"$tab"
click $((tl + 80)) $((tt + 10))
sleep 0.5
click_button "$dialog" "?"
wait_until 10 test -s "$record" || fail "no viewer started for the help page"
IFS=$'\t' read -r _ cmdline show <<<"$(tail -n1 "$record" | tr -d '\r')"
log "viewer recorded: $cmdline"
[[ $cmdline == *"\"$APP_WIN\\Help\\002.htm#006\""* ]] || fail "the viewer got [${cmdline#cmdline=}], not page 002 at #006"
[[ $show == show=3 ]] || fail "the viewer's show command is ${show#show=}, not 3 (maximized)"
no_message_box "$(module_text 999)" || fail "a message box came with the page"
screenshot "$E2E_TMP/options.png"

click_button "$dialog" "Tovrek Home Page"
two_records() { [[ $(wc -l <"$record") -ge 2 ]]; }
wait_until 10 two_records || fail "the home-page button started no viewer: $(cat "$record")"
cmdline=$(tail -n1 "$record" | tr -d '\r' | cut -f2)
[[ $cmdline == *"\"$APP_WIN\\Help\\index.htm\""* ]] || fail "the home page opened [${cmdline#cmdline=}], not the help's start page"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# Start-up time of Tovrek.exe under Wine with a warm Wine server, beside the
# minimal program of the same run (e2e-helpers/edge_poll_two.exe, a hidden
# window with two 50 ms timers). e2e-helpers/start_probe.exe starts each
# program STARTS times (default 10) and times, polling about every 0.1 ms:
#   window   to the main window (TovrekMain; the minimal program's own)
#   items    to the items being read (Games.bak, which reading leaves)
#   bar      to bar 1 on show, the pointer already resting at its edge:
#            the first poll tick and the first show
# Prints median, minimum and maximum of each, and Tovrek's ratios to the
# minimal program's window (targets: window <= 1.1, items <= 1.3). Takes
# about a minute; not part of scripts/test.sh.
#
#   bash e2e/bench/startup.sh                  # TOVREK_BUILD as for e2e/run_all.sh
#   STARTS=20 bash e2e/bench/startup.sh
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/bench_lib.sh"

STARTS=${STARTS:-10}
[[ -f $TOVREK_BUILD/e2e-helpers/start_probe.exe ]] || fail "no e2e-helpers/start_probe.exe in $TOVREK_BUILD"

load_one_x_resource
use_language_module
write_menu < <(colour_item One red; colour_item Two green; colour_item Three blue)
# A first start warms the Wine server and the file cache, and leaves the
# options files as every later start finds them.
start_menu_at_rest
stop_tovrek || fail "Tovrek did not end"
sleep 1

minimal=$E2E_TMP/minimal.txt
tovrek=$E2E_TMP/tovrek.txt
log "$STARTS starts of the minimal program"
run_probe $((STARTS * 25 + 30)) start_probe "$minimal" "$STARTS" "$APP_WIN\\e2e-helpers\\edge_poll_two.exe" "" \
  EdgePollTwo - -
log "$STARTS starts of Tovrek.exe"
move 100 0  # bar 1's edge: the first tick shows it
run_probe $((STARTS * 25 + 30)) start_probe "$tovrek" "$STARTS" "$TOVREK_EXE_WIN" "Anna/Games" TovrekMain \
  "$(win_path "$MENU_FOLDER/Games.bak")" FrmTovrek
[[ -s $minimal && -s $tovrek ]] || fail "start_probe wrote nothing"

read -r mw mwlo mwhi _ <<<"$(stats "$minimal" 2)"
read -r tw twlo twhi _ <<<"$(stats "$tovrek" 2)"
read -r ti tilo tihi _ <<<"$(stats "$tovrek" 4)"
read -r tb tblo tbhi _ <<<"$(stats "$tovrek" 6)"
echo
echo "startup: $STARTS starts each, warm wineserver, screen $E2E_SCREEN, $(wine --version 2>/dev/null), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-30s %8s %8s %8s %8s\n' 'ms' median min max 'ratio'
printf '%-30s %8s %8s %8s\n' 'minimal program, window' "$mw" "$mwlo" "$mwhi"
printf '%-30s %8s %8s %8s %8s\n' 'Tovrek, main window' "$tw" "$twlo" "$twhi" "$(ratio "$tw" "$mw")"
printf '%-30s %8s %8s %8s %8s\n' 'Tovrek, items read' "$ti" "$tilo" "$tihi" "$(ratio "$ti" "$mw")"
printf '%-30s %8s %8s %8s %8s\n' 'Tovrek, bar 1 on show' "$tb" "$tblo" "$tbhi" "$(ratio "$tb" "$mw")"
echo "(ratios to the minimal program's window; targets: main window <= 1.1, items read <= 1.3)"
echo
pass

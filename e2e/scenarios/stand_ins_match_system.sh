#!/usr/bin/env bash
# The ANSI stand-ins of the wide functions (what the program calls on
# Windows 95, 98 and ME) answer as the system's own wide functions do, for
# names the code page holds: the probe calls each of them (files, folders,
# profiles, the registry with its byte counts, the module, windows, list,
# combo, edit, tab and tool-tip messages, text measuring, the message loop,
# the shell) once as Windows NT runs it and once with Wine answering as
# Windows 98; the two reports must match line for line.
source "$(dirname "$0")/../lib.sh"

start_desktop
probe="$APP_WIN\\e2e-helpers\\stand_ins_probe.exe"
mkdir -p "$E2E_TMP/nt" "$E2E_TMP/98"
wine "$probe" "$(win_path "$E2E_TMP/nt")" 2>>"$WINE_LOG" | tr -d '\r' >"$E2E_TMP/nt.txt"
wine reg add 'HKCU\Software\Wine\AppDefaults\stand_ins_probe.exe' /v Version /d win98 /f >>"$WINE_LOG" 2>&1 ||
  fail "the Windows version was not set"
wine "$probe" "$(win_path "$E2E_TMP/98")" 2>>"$WINE_LOG" | tr -d '\r' >"$E2E_TMP/98.txt"
log "$(wc -l <"$E2E_TMP/nt.txt") lines"
[[ $(head -n 1 "$E2E_TMP/nt.txt") == windows9x=0 ]] || fail "the first run was not Windows NT: $(head -n 1 "$E2E_TMP/nt.txt")"
[[ $(head -n 1 "$E2E_TMP/98.txt") == windows9x=1 ]] || fail "the second run was not Windows 98: $(head -n 1 "$E2E_TMP/98.txt")"
grep -qx 'delete file=1' "$E2E_TMP/98.txt" || fail "the probe did not run to its end: $(tail -n 3 "$E2E_TMP/98.txt")"
grep -qx 'reg value=0 Müller 14' "$E2E_TMP/nt.txt" || fail "the registry's wide value: $(grep '^reg value' "$E2E_TMP/nt.txt")"
differences=$(diff <(tail -n +2 "$E2E_TMP/nt.txt") <(tail -n +2 "$E2E_TMP/98.txt")) ||
  fail "the stand-ins answer otherwise: $differences"
pass

# Running Tovrek on a screen of another scaling: the Wine prefix's pixels
# per inch (LogPixels), which the Wine server reads when it starts. Source
# it after lib.sh; the setting goes back to 96 at the end, whatever the
# scenario's outcome.

# Sets the prefix's DPI before the desktop comes up, and restarts the
# server so that it takes it.
use_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >>"$WINE_LOG" 2>&1 ||
    fail "could not set LogPixels to $1"
  wineserver -k >/dev/null 2>&1 || true
  timeout 10 wineserver -w >/dev/null 2>&1 || true
  E2E_DPI_SET=1
  E2E_DPI=$1
  log "LogPixels $1"
}

restore_dpi() {
  ((${E2E_DPI_SET:-0})) || return 0
  E2E_DPI_SET=0
  timeout 10 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >>"$WINE_LOG" 2>&1 || true
}

# lib.sh's clean-up reads the scenario's exit status first thing: it is
# handed on unchanged.
trap 'e2e_status=$?; restore_dpi; (exit $e2e_status); e2e_cleanup' EXIT

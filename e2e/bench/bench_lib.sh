# shellcheck shell=bash
# Shared by the whole-process benchmarks of e2e/bench/ (after e2e/lib.sh).

# Under Xvfb with no X resources loaded, libX11 looks for ~/.Xdefaults on
# every font lookup; one resource on the root window (what xrdb would load)
# keeps those failed opens out of the figures.
load_one_x_resource() {
  start_display
  xprop -display "$DISPLAY" -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER '*benchmark: 1' ||
    fail "could not set RESOURCE_MANAGER"
}

# Starts a probe of e2e-helpers inside the virtual desktop (the probes need
# the desktop's pointer and screen); its first argument is the Windows path
# of OUTFILE (a Unix path), where it writes its figures and, when it has
# finished, a last line "done":
#   start_probe_in_desktop NAME OUTFILE ARGUMENTS...
start_probe_in_desktop() {
  local name=$1 out=$2
  shift 2
  start_desktop
  rm -f "$out"
  (cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\$name.exe" \
    "$(win_path "$out")" "$@") >>"$WINE_LOG" 2>&1 &
  E2E_PIDS+=("$!")
}
# Waits up to TIMEOUT seconds for a probe's OUTFILE to end in "done", and
# takes that line away:   wait_probe TIMEOUT NAME OUTFILE
probe_done() { [[ -f $1 ]] && [[ $(tail -n 1 "$1" | tr -d '\r') == done ]]; }
wait_probe() {
  wait_until "$1" probe_done "$3" || fail "$2 did not finish within $1 s"
  sed -i '$d' "$3"
}
# Both:   run_probe TIMEOUT NAME OUTFILE ARGUMENTS...
run_probe() {
  local timeout=$1 name=$2 out=$3
  shift 3
  start_probe_in_desktop "$name" "$out" "$@"
  wait_probe "$timeout" "$name" "$out"
}

# "median min max" of the numbers in field FIELD of FILE ("-" counts as
# missing and is reported as a count of its own).
stats() {
  awk -v f="$2" '$f == "-" { missing++; next } { v[++n] = $f + 0 }
    END {
      if (n == 0) { print "- - -" (missing ? " (" missing " missing)" : ""); exit }
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "%.1f %.1f %.1f%s\n", m, v[1], v[n], missing ? " (" missing " missing)" : ""
    }' "$1"
}

# A / B to two decimals, or "-".
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

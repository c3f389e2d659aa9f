#!/usr/bin/env bash
# Runs the end-to-end scenarios (e2e/scenarios/*.sh) against the win32 build
# of Tovrek, a few at a time, each on its own display and Wine prefix.
#
#   bash e2e/run_all.sh                      every scenario
#   bash e2e/run_all.sh clean_exit ...       the scenarios named
#
# Prints PASS or FAIL per scenario, the log of each failed one, and at the
# end the line "N passed, N failed". Exits non-zero when one failed.
#
# Environment: TOVREK_BUILD (default build/win32), E2E_JOBS (scenarios at
# once), E2E_TIMEOUT (seconds per scenario, default 300), E2E_LOG_DIR
# (default build/e2e-logs), E2E_RETRIES (1: a failed scenario runs once
# more, alone, and counts as passed when that run passes; 0: no second
# run), E2E_COUNTS_FILE (also write "passed failed
# skipped" there) and E2E_NO_TOTAL=1 (leave the closing line to the caller).
set -uo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_ROOT=$(dirname "$E2E_ROOT")
export TOVREK_BUILD=${TOVREK_BUILD:-$REPO_ROOT/build/win32}
TOVREK_BUILD=$(realpath -m "$TOVREK_BUILD")
LOG_DIR=${E2E_LOG_DIR:-$REPO_ROOT/build/e2e-logs}
TIMEOUT=${E2E_TIMEOUT:-300}
cores=$(nproc 2>/dev/null || echo 2)
jobs=$((cores / 2))
((jobs < 2)) && jobs=2
((jobs > 4)) && jobs=4
JOBS=${E2E_JOBS:-$jobs}
RETRIES=${E2E_RETRIES:-1}

scenarios=()
if (($# == 0)); then
  for f in "$E2E_ROOT"/scenarios/*.sh; do [[ -f $f ]] && scenarios+=("$f"); done
else
  for name in "$@"; do
    name=$(basename "$name" .sh)
    f=$E2E_ROOT/scenarios/$name.sh
    [[ -f $f ]] || { echo "no scenario $name" >&2; exit 2; }
    scenarios+=("$f")
  done
fi

passed=0 failed=0 skipped=0
failed_names=()

finish() {
  if [[ -n "${E2E_COUNTS_FILE:-}" ]]; then echo "$passed $failed $skipped" >"$E2E_COUNTS_FILE"; fi
  if [[ "${E2E_NO_TOTAL:-0}" != 1 ]]; then
    if ((skipped > 0)); then echo "$passed passed, $failed failed, $skipped skipped"; else echo "$passed passed, $failed failed"; fi
  fi
  ((failed == 0))
  exit $?
}

rm -rf "$LOG_DIR"
mkdir -p "$LOG_DIR"

if [[ ! -f $TOVREK_BUILD/Tovrek.exe ]]; then
  echo "e2e: no Tovrek.exe in $TOVREK_BUILD; build the win32 preset first" >&2
  for f in "${scenarios[@]}"; do echo "FAIL $(basename "$f" .sh) (no Tovrek.exe)"; done
  failed=${#scenarios[@]}
  finish
fi

RUN_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tovrek-e2e-run.XXXXXX")
running=()
stop_all() {
  local pid
  for pid in "${running[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for pid in "${running[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$RUN_TMP"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# One prefix booted for the whole run; each scenario copies it.
t0=$SECONDS
if ! bash "$E2E_ROOT/make_prefix.sh" "$RUN_TMP/prefix" "$RUN_TMP/prefix.log"; then
  echo "e2e: could not make a Wine prefix:" >&2
  cat "$RUN_TMP/prefix.log" >&2
  for f in "${scenarios[@]}"; do echo "FAIL $(basename "$f" .sh) (no Wine prefix)"; done
  failed=${#scenarios[@]}
  finish
fi
export E2E_TEMPLATE_PREFIX=$RUN_TMP/prefix
echo "e2e: Wine prefix ready in $((SECONDS - t0)) s; ${#scenarios[@]} scenario(s), $JOBS at a time"

declare -A names starts
collect() {
  local pid rc name
  wait -n -p pid "${running[@]}"
  rc=$?
  name=${names[$pid]}
  local still=()
  local p
  for p in "${running[@]}"; do [[ $p != "$pid" ]] && still+=("$p"); done
  running=("${still[@]}")
  local took=$((SECONDS - ${starts[$pid]}))
  case $rc in
    0) passed=$((passed + 1)); echo "PASS $name (${took} s)" ;;
    77) skipped=$((skipped + 1)); echo "SKIP $name (${took} s)" ;;
    124 | 137) failed=$((failed + 1)); failed_names+=("$name"); echo "FAIL $name (timed out after ${took} s)" ;;
    *) failed=$((failed + 1)); failed_names+=("$name"); echo "FAIL $name (${took} s)" ;;
  esac
}

for f in "${scenarios[@]}"; do
  while ((${#running[@]} >= JOBS)); do collect; done
  name=$(basename "$f" .sh)
  E2E_ARTIFACTS=$LOG_DIR/$name SCENARIO=$name \
    timeout --kill-after=15 "$TIMEOUT" bash "$f" >"$LOG_DIR/$name.log" 2>&1 </dev/null &
  pid=$!
  names[$pid]=$name
  starts[$pid]=$SECONDS
  running+=("$pid")
done
while ((${#running[@]} > 0)); do collect; done

# Wine and the X server now and then lose a step under load (a resize of
# the virtual desktop, a focus change). A scenario that failed runs once
# more, alone; it counts as passed only when that run passes, and the first
# run's log stays beside the second's as NAME.first.log.
retried=()
if ((RETRIES > 0 && ${#failed_names[@]} > 0)); then
  first_failures=("${failed_names[@]}")
  failed_names=()
  for name in "${first_failures[@]}"; do
    mv "$LOG_DIR/$name.log" "$LOG_DIR/$name.first.log"
    [[ -d $LOG_DIR/$name ]] && mv "$LOG_DIR/$name" "$LOG_DIR/$name.first"
    failed=$((failed - 1))
    start=$SECONDS
    E2E_ARTIFACTS=$LOG_DIR/$name SCENARIO=$name \
      timeout --kill-after=15 "$TIMEOUT" bash "$E2E_ROOT/scenarios/$name.sh" >"$LOG_DIR/$name.log" 2>&1 </dev/null
    rc=$?
    if ((rc == 0)); then
      passed=$((passed + 1))
      retried+=("$name")
      echo "PASS $name on a second run ($((SECONDS - start)) s; the first run's log: $LOG_DIR/$name.first.log)"
    else
      failed=$((failed + 1))
      failed_names+=("$name")
      echo "FAIL $name again on a second run ($((SECONDS - start)) s)"
    fi
  done
fi
if ((${#retried[@]} > 0)); then
  echo "passed only on a second run: ${retried[*]}"
  for name in "${retried[@]}"; do
    echo "----- first run of $name ($LOG_DIR/$name.first.log) -----"
    cat "$LOG_DIR/$name.first.log"
  done
fi

for name in "${failed_names[@]}"; do
  echo "----- log of $name ($LOG_DIR/$name.log) -----"
  cat "$LOG_DIR/$name.log"
done
finish

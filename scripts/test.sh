#!/usr/bin/env bash
# Installs what is missing, builds every preset, then runs the native tests,
# each fuzz target for a short fixed time, and every end-to-end scenario of
# Tovrek.exe under Wine. Ends with the line "N passed, N failed" for the
# end-to-end scenarios and exits non-zero if anything failed.
#
# Environment: FUZZ_SECONDS (per fuzz target, default 20), E2E_JOBS and
# E2E_TIMEOUT (see e2e/run_all.sh).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
REPO_ROOT=$(pwd)
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

status=0
timings=()
stage_start=0
begin() {
  stage_start=$SECONDS
  echo
  echo "===== $1"
}
# Records the result of the stage that began last.
end() {
  local name=$1 rc=$2
  local verdict=ok
  ((rc == 0)) || { verdict=FAILED; status=1; }
  timings+=("$(printf '%-14s %-7s %5d s' "$name" "$verdict" $((SECONDS - stage_start)))")
}

begin "install"
bash scripts/install-deps.sh
rc=$?
end install $rc
if ((rc != 0)); then
  echo "test: the packages could not be installed" >&2
  exit 1
fi

begin "build"
bash scripts/build.sh
end build $?

begin "native tests"
if [[ -f build/native/CTestTestfile.cmake ]]; then
  ctest --preset native
  end "native tests" $?
else
  echo "test: no native build" >&2
  end "native tests" 1
fi

begin "fuzz"
fuzz_rc=0
fuzz_tmp=$(mktemp -d "${TMPDIR:-/tmp}/tovrek-fuzz.XXXXXX")
mkdir -p build/fuzz-artifacts
for src in tests/fuzz/*_fuzz.cpp; do
  [[ -f $src ]] || continue
  name=$(basename "$src" .cpp)
  exe=build/fuzz/$name
  if [[ ! -x $exe ]]; then
    if command -v clang++ >/dev/null; then
      echo "fuzz: $name was not built" >&2
      fuzz_rc=1
    fi
    continue
  fi
  corpus=$fuzz_tmp/$name
  mkdir -p "$corpus"
  # Seeds, when the target has some.
  [[ -d tests/fuzz/corpus/$name ]] && cp -r tests/fuzz/corpus/"$name"/. "$corpus"/
  if "$exe" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
    -artifact_prefix="$REPO_ROOT/build/fuzz-artifacts/$name-" "$corpus" >"$fuzz_tmp/$name.log" 2>&1; then
    echo "fuzz: $name ok ($(grep -a -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz_tmp/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: $name FAILED; the input is in build/fuzz-artifacts/" >&2
    tail -n 40 "$fuzz_tmp/$name.log" >&2
    fuzz_rc=1
  fi
done
rm -rf "$fuzz_tmp"
end fuzz $fuzz_rc

begin "end-to-end"
counts=$(mktemp)
E2E_COUNTS_FILE=$counts E2E_NO_TOTAL=1 bash e2e/run_all.sh
end end-to-end $?
read -r e2e_passed e2e_failed e2e_skipped <"$counts" || { e2e_passed=0 e2e_failed=1 e2e_skipped=0; }
rm -f "$counts"

echo
echo "===== summary"
printf '%s\n' "${timings[@]}"
if ((status != 0)); then echo "test: FAILED"; else echo "test: all stages passed"; fi
if ((${e2e_skipped:-0} > 0)); then
  echo "$e2e_passed passed, $e2e_failed failed, $e2e_skipped skipped"
else
  echo "$e2e_passed passed, $e2e_failed failed"
fi
exit "$status"

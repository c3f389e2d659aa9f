#!/usr/bin/env bash
# Configures and builds the presets: native (tests), win32 (the shipped
# Tovrek.exe, with Language/ beside it in build/win32), win64, bench, and fuzz
# when clang++ is there. Presets may be named to build only those:
#   bash scripts/build.sh win32
# Goes on past a failed preset and exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

if (($# > 0)); then
  presets=("$@")
else
  presets=(native win32 win64 bench)
  command -v clang++ >/dev/null && presets+=(fuzz)
fi
jobs=$(nproc 2>/dev/null || echo 2)

failed=()
for preset in "${presets[@]}"; do
  start=$SECONDS
  echo "=== build $preset"
  if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j"$jobs"; then
    echo "=== $preset built in $((SECONDS - start)) s"
    continue
  fi
  echo "=== $preset FAILED after $((SECONDS - start)) s" >&2
  failed+=("$preset")
done

if ((${#failed[@]} > 0)); then
  echo "build: failed: ${failed[*]}" >&2
  exit 1
fi

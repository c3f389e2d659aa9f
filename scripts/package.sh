#!/usr/bin/env bash
# Makes the portable release from the win32 program folder:
#   build/dist/Tovrek-<version>-win32.zip
# holding Tovrek.exe, Language\, Help\, ReadMe.txt (and LICENSE, once the
# project has one) and nothing else: no build files, no test helpers. The
# version is the build's project version (CMakeLists.txt). Builds the win32
# preset first; TOVREK_BUILD points at another win32 build folder instead
# (built already), TOVREK_DIST at another folder for the zip.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
build=${TOVREK_BUILD:-}
if [[ -z $build ]]; then
  build=$root/build/win32
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 -j"${TOVREK_JOBS:-8}" >/dev/null
fi
header=$build/generated/tovrek_version.h
version=$(sed -n 's/^#define TOVREK_VERSION "\(.*\)"$/\1/p' "$header" 2>/dev/null || true)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "package: no version in $header" >&2; exit 1; }
for needed in Tovrek.exe Language Help; do
  [[ -e $build/$needed ]] || { echo "package: $build/$needed is missing" >&2; exit 1; }
done

name=Tovrek-$version-win32
dist=${TOVREK_DIST:-$root/build/dist}
stage=$(mktemp -d "${TMPDIR:-/tmp}/tovrek-package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/Tovrek" "$dist"
cp "$build/Tovrek.exe" "$stage/Tovrek/"
cp -r "$build/Language" "$build/Help" "$stage/Tovrek/"
rm -f "$stage/Tovrek/Language/cited_texts.txt"
sed "s/@VERSION@/$version/" "$root/docs/ReadMe-Windows.txt" >"$stage/Tovrek/ReadMe.txt"
for licence in LICENSE LICENSE.txt COPYING; do
  if [[ -f $root/$licence ]]; then cp "$root/$licence" "$stage/Tovrek/"; fi
done
rm -f "$dist/$name.zip"
# Fixed times and order, so that the same sources give the same zip.
find "$stage/Tovrek" -exec touch -d '2000-01-01 00:00:00' {} +
(cd "$stage/Tovrek" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | zip -q -X -D "$dist/$name.zip" -@)
echo "package: $dist/$name.zip"
unzip -Z1 "$dist/$name.zip" | sed 's/^/  /'

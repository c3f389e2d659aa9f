#!/usr/bin/env bash
# Boots a fresh Wine prefix in the folder given (which must not exist yet),
# ready to be copied: the user folders that Wine links to $HOME become plain
# folders inside the prefix, and the server is ended with the prefix saved.
# Usage: make_prefix.sh FOLDER [LOG]
set -euo pipefail
prefix=$1
log=${2:-/dev/null}
[[ ! -e $prefix ]] || { echo "make_prefix: $prefix exists" >&2; exit 1; }
export WINEPREFIX=$prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
unset DISPLAY WINEARCH WINESERVER WINELOADER
home=$(mktemp -d "${TMPDIR:-/tmp}/tovrek-prefix-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
HOME=$home wine wineboot -u >>"$log" 2>&1
HOME=$home wineserver -w
bash "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine_fonts.sh" "$prefix"
for link in "$prefix"/drive_c/users/*/*; do
  if [[ -L $link ]]; then rm -f "$link" && mkdir -p "$link"; fi
done
# Debian's wine names its socket folder below /tmp in the file "wineserver";
# copies of the prefix make folders of their own.
name=$(cat "$prefix/wineserver" 2>/dev/null || true)
if [[ $name =~ ^wine-[A-Za-z0-9]+$ ]]; then rm -rf "/tmp/$name"; fi
rm -f "$prefix/wineserver"
[[ -f $prefix/system.reg ]] || { echo "make_prefix: wineboot made no registry in $prefix" >&2; exit 1; }

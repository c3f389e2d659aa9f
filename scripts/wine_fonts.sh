#!/usr/bin/env bash
# Puts Wine's own symbol font (Marlett, from Debian's fonts-wine) into the
# Fonts folder of a Wine prefix. Debian's Wine does not look in the folder
# that package fills, so without this every caption button draws the
# letter of its symbol ("r" for the close button, "0" and "1" for minimize
# and maximize) instead of the symbol Windows shows. Safe to run again.
# Usage: wine_fonts.sh PREFIX
set -euo pipefail
prefix=$1
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/marlett.ttf; do
  [[ -f $font ]] || { echo "wine_fonts: $font is missing (package fonts-wine)" >&2; exit 1; }
  [[ -f $fonts/$(basename "$font") ]] || cp "$font" "$fonts/"
done

#!/usr/bin/env bash
# Installs the packages that building and testing Tovrek need on Debian 12,
# as root or through sudo. Installs only what is missing, and does not touch
# apt at all when everything is there.
set -euo pipefail

packages=(
  cmake g++ libgtest-dev libgmock-dev libbenchmark-dev   # native build and tests
  clang libclang-rt-14-dev                               # fuzz targets (libFuzzer)
  g++-mingw-w64-i686 g++-mingw-w64-x86-64                # Tovrek.exe, 32- and 64-bit
  wine wine32:i386 fonts-wine                            # running it (fonts-wine: the caption buttons' symbols)
  xvfb xserver-xephyr xdotool x11-utils imagemagick      # end-to-end scenarios (Xephyr: two monitors)
  gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386  # MCI MPEGVideo plays WAV and MP3 under Wine
)

installed() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
if ((${#missing[@]} == 0)); then
  echo "install-deps: all packages present"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"

sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# wine32 comes from the i386 architecture; it must be there before the first
# Wine prefix is made (a 64-bit-only prefix breaks once wine32 is added).
if [[ " ${missing[*]} " == *" wine32:i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" </dev/null

still=()
for p in "${packages[@]}"; do installed "$p" || still+=("$p"); done
if ((${#still[@]} > 0)); then
  echo "install-deps: still missing: ${still[*]}" >&2
  exit 1
fi
echo "install-deps: done"

#!/usr/bin/env bash
# Makes the README's pictures in docs/ from the real Tovrek.exe under Wine,
# in a virtual display of its own, so that they can be made again when the
# look changes. Installs and builds what is missing first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
bash scripts/build.sh win32
PICTURES_DIR=${PICTURES_DIR:-$PWD/docs} bash e2e/pictures/readme_pictures.sh

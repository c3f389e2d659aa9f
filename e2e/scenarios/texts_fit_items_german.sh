#!/usr/bin/env bash
# The forms that need items, in the German module: the parameters prompt,
# the saved items and the refresh rates show every text whole (screenshots
# in build/texts-fit/).
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/texts_fit_lib.sh"

texts_fit_begin "$APP_DIR/Language/TovrekGerman.mnu" german
texts_fit_items
texts_fit_end
pass

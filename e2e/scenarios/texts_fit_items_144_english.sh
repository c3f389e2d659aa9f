#!/usr/bin/env bash
# The forms that need items, in the English module, on a screen of 144 dots
# per inch: the item check, the parameters prompt, the saved items, the
# refresh rates and the music browser show every text whole (screenshots in
# build/texts-fit/). The screen is the other scenarios' 1024 x 768 at that
# scaling.
E2E_SCREEN=1536x1152
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/texts_fit_lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_dpi 144
texts_fit_begin "$APP_DIR/Language/TovrekEnglish.mnu" english-144
texts_fit_items
texts_fit_end
pass

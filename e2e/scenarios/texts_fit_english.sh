#!/usr/bin/env bash
# Every form and tab a first start reaches, in the English module: each
# caption, label, button, check box, option button and frame title fits its
# control, no control crosses a frame's border or reaches past its form
# (screenshots in build/texts-fit/).
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/texts_fit_lib.sh"

texts_fit_begin "$APP_DIR/Language/TovrekEnglish.mnu" english
texts_fit_forms
texts_fit_end
pass

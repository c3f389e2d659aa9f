#!/usr/bin/env bash
# Every form and tab a first start reaches, in the English module, on a screen
# of 144 dots per inch: the forms, their fonts and their controls grow by
# half, and each text still fits its control, no control crosses a frame's
# border or reaches past its form (screenshots in build/texts-fit/). The
# screen is the other scenarios' 1024 x 768 at that scaling.
E2E_SCREEN=1536x1152
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/texts_fit_lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_dpi 144
texts_fit_begin "$APP_DIR/Language/TovrekEnglish.mnu" english-144
texts_fit_forms
# The forms grew with the screen: the chooser's window is 517 pixels wide
# at 96 DPI.
read -r l _ r _ <<<"$FIT_CHOOSER_RECT"
(((r - l) * 100 >= 517 * 140)) || fail "the language chooser is $((r - l)) pixels wide at 144 DPI, not about 775"
texts_fit_end
pass

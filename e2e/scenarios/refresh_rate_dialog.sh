#!/usr/bin/env bash
# The display cascade's "Choose refresh rate..." opens the refresh-rate
# dialog with the rates the adapter lists (Wine's virtual desktop: 60 Hz);
# OK stores the chosen rate as Frequenties (line 41 of the options file),
# and the cascade names it the next time. The dialog comes up on top of
# the other windows, inside a raised frame.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
options="$MENU_FOLDER/$(module_text 999).cfg"
option_line() { sed -n "${1}p" "$options" | tr -d '\r'; }
start_menu
[[ $(option_line 41) == 0 ]] || fail "Frequenties is [$(option_line 41)] before the test"

open_display_cascade
# The refresh-rate cascade: after the 24 modes and four separators.
hover_display_entry 24 4
wait_menus 3 || fail "hovering the refresh-rate entry opened no cascade"
sleep 0.3
rates=$(menu_rects | head -n 1)
IFS=, read -r l t r _ <<<"$rates"
click $(((l + r) / 2)) $((t + CM_B + CM_H + CM_H / 2))   # Choose refresh rate...
caption=$(module_text 983)
wait_window_name "^${caption}\$" 10
combo=$(children_of "^${caption}\$" | awk -F'\t' 'tolower($4) == "combobox" { print $5 }')
log "the dialog's combo box shows [$combo]"
[[ $combo == 60 ]] || fail "the combo box shows [$combo], not the adapter's 60 Hz"
[[ $(run_helper window_topmost "$caption" | tr -d '\r') == 1 ]] || fail "the refresh-rate dialog is not on top"
read -r _ _ wr wb <<<"$(window_rect "^${caption}\$")"
shot=$E2E_TMP/rates.png
screenshot "$shot"
# Inside the window's border, the frame's dark outer edge on the right.
inside=$(for d in 3 4 5 6 7 8; do printf '%s ' "$(pixel_at "$shot" $((wr - d)) $((wb - 20)))"; done)
log "inside the right border: $inside"
dark=0
for p in $inside; do IFS=, read -r r g b <<<"$p"; ((r < 130 && g < 130 && b < 130)) && dark=1; done
((dark)) || fail "the refresh-rate dialog has no frame: [$inside] inside its right border"
click_button "^${caption}\$" "$(module_text 703 | tr -d '&')"
wait_no_window "^${caption}\$" 10
rate_is_60() { [[ $(option_line 41) == 60 ]]; }
wait_until 5 rate_is_60 || fail "Frequenties is [$(option_line 41)] after OK, not 60"
tovrek_running || fail "Tovrek ended"
pass

#!/usr/bin/env bash
# The options dialog's information tab shows Logo.ini's text and the
# Logo.sys picture of the user's folder at its own size; the tray picture
# beside the tabs shows the tray icon. The pointer passes over a button and
# a text box, which draw the program's pointers.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(for ((s = 1; s <= 80; s++)); do item_line '' ''; done)
user_folder=$MENU_FOLDER
printf 'Our own launcher\r\nfor the office\r\n' >"$user_folder/Logo.ini"
# Logo.sys is a picture under another name: a red bitmap, 48 x 32 pixels.
/usr/bin/convert -size 48x32 xc:red -type TrueColor "BMP3:$E2E_TMP/logo.bmp"
cp "$E2E_TMP/logo.bmp" "$user_folder/Logo.sys"
dialog='^Tovrek options$'
start_tovrek 'Anna/Games'
wait_window_name '^Item editor$' 30
click_button '^Item editor$' Options
wait_window_name "$dialog" 10

# The tab strip takes the focus from a click on its first tab; the arrow
# keys go on to the information tab.
tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
IFS=, read -r tl tt _ _ <<<"$tab"
click $((tl + 20)) $((tt + 10))
key Right Right Right Right
info_text() { children_of "$dialog" | awk -F'\t' 'tolower($4) == "edit" && $2 == 1 { print $5 }'; }
info_shown() { [[ $(info_text) == *"Our own launcher"* ]]; }
wait_until 5 info_shown || fail "the information tab shows [$(info_text)], not Logo.ini's text"

logo=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "static" && $2 == 1 {
  split($3, r, ","); if (r[3] - r[1] == 48 && r[4] - r[2] == 32) { print $3; exit } }')
[[ -n $logo ]] || fail "no 48 x 32 picture on the information tab"
shot=$E2E_TMP/logo.png
screenshot "$shot"
# shellcheck disable=SC2046
colour=$(pixel_at "$shot" $(rect_centre "$logo"))
[[ $colour == 255,0,0 ]] || fail "the logo's middle is $colour, not red"

# The tray picture: a 32 x 32 box right of the user's name, not blank.
tray=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "static" && $2 == 1 {
  split($3, r, ","); if (r[3] - r[1] == 32 && r[4] - r[2] == 32) { print $3; exit } }')
[[ -n $tray ]] || fail "no tray picture beside the tabs"
IFS=, read -r l t r b <<<"$tray"
colours=$(convert "$shot" -crop "32x32+$l+$t" +repage -unique-colors -format '%w' info:)
((colours > 3)) || fail "the tray picture shows $colours colours: no icon"

cancel=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "button" && $5 == "&Cancel" { print $3; exit }')
[[ -n $cancel ]] || fail "no Cancel button"
# shellcheck disable=SC2046
move $(rect_centre "$cancel")
sleep 0.3
info=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "edit" && $2 == 1 { print $3; exit }')
# shellcheck disable=SC2046
move $(rect_centre "$info")
sleep 0.3
tovrek_running || fail "Tovrek ended with the pointer over the dialog"
first_window "$dialog" >/dev/null || fail "the dialog went"
pass

#!/usr/bin/env bash
# The item editor's explanation button shows the tray icon's active picture:
# with TrayIcoon 1 the purple of set A's fourth picture.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 50=1 < <(item_line "" "")
start_menu
editor="^$(module_text 201)\$"
wait_window_name "$editor" 20
sleep 1
rect=$(children_of "$editor" | awk -F'\t' '!done && tolower($4) == "button" && $2 == 1 && $5 == "i" { print $3; done = 1 }')
[[ -n $rect ]] || fail "the editor has no explanation button"
read -r cx cy <<<"$(rect_centre "$rect")"
shot=$E2E_TMP/editor.png
screenshot "$shot"
# Pixels of the button's middle 12 x 12 in the purple of the picture.
purple=$(convert "$shot" -crop "12x12+$((cx - 6))+$((cy - 6))" +repage -fuzz 10% -fill white -opaque 'rgb(138,79,200)' \
  -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
((purple > 10)) || fail "the explanation button shows no tray picture: $purple purple pixels, centre $(pixel_at "$shot" "$cx" "$cy")"
pass

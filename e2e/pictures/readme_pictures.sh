#!/usr/bin/env bash
# Makes the README's pictures from the real program under Wine, in a
# virtual display of its own: bar 1 with a few items and the highlight box
# on its second button (docs/bar.png), and the folder menu of a folder
# item (docs/folder-menu.png). Run through scripts/screenshots.sh.
#   PICTURES_DIR  where the pictures go (default <repo>/docs)
SCENARIO=readme_pictures
source "$(dirname "$0")/../lib.sh"

out=${PICTURES_DIR:-$REPO_ROOT/docs}
mkdir -p "$out"
use_language_module

# Items with the icons of Wine's own shell library, so that the bar looks as
# a user's would; the folder item lists a small folder of its own.
shell32='C:\windows\system32\shell32.dll'
folder=$E2E_TMP/Projects
mkdir -p "$folder/Letters" "$folder/Photos"
for f in notes.txt plan.txt budget.csv readme.txt; do printf 'x\r\n' >"$folder/$f"; done
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
icon_item() { # CAPTION PROGRAM ICON-INDEX
  printf '%s><%s><><%s><%s><%s><1><0><0><0><0><0><0><0><><        \r\n' "$1" "$2" "$shell32" "$3" "$APP_WIN"
}
write_menu < <(
  icon_item 'My computer' "$echo_exe" 17
  icon_item 'Projects' "$(win_path "$folder")" 5
  icon_item 'Documents' "$echo_exe" 2
  icon_item 'The web' "$echo_exe" 15
  icon_item 'Printer' "$echo_exe" 18
  icon_item 'Clock' "$echo_exe" 22
)
start_menu_at_rest

move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
move 66 22
sleep 1
screenshot "$E2E_TMP/bar.png"
convert "$E2E_TMP/bar.png" -crop "$((r + 200))x$((b + 40))+0+0" +repage "$out/bar.png"
log "wrote $out/bar.png"

# The folder menu opens below its button.
click 66 22
sleep 1.5
screenshot "$E2E_TMP/menu.png"
convert "$E2E_TMP/menu.png" -crop "280x210+0+0" +repage "$out/folder-menu.png"
log "wrote $out/folder-menu.png"
key Escape
pass

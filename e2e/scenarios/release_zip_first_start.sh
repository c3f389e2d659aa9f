#!/usr/bin/env bash
# The release zip that scripts/package.sh makes holds the program (with the
# project's version in its version resource), its language modules, its
# help and a read-me, and nothing else. Unpacked into
# an empty folder it starts under Wine at the language chooser; after the
# choice the item editor opens on the empty bars, and a first item typed
# there is saved into the items file beside the program.
source "$(dirname "$0")/../lib.sh"

dist=$E2E_TMP/dist
TOVREK_DIST=$dist bash "$REPO_ROOT/scripts/package.sh" >>"$WINE_LOG" 2>&1 || fail "package.sh failed"
version=$(sed -n 's/^#define TOVREK_VERSION "\(.*\)"$/\1/p' "$TOVREK_BUILD/generated/tovrek_version.h")
zip=$dist/Tovrek-$version-win32.zip
[[ -f $zip ]] || fail "no $(basename "$zip") in the release folder: $(ls "$dist")"
listed=$(unzip -Z1 "$zip" | tr '\n' ' ')
expected='Help/001.htm Help/002.htm Help/003.htm Help/004.htm Help/005.htm Help/006.htm Help/index.htm '
expected+='Language/TovrekEnglish.mnu Language/TovrekGerman.mnu ReadMe.txt Tovrek.exe '
[[ $listed == "$expected" ]] || fail "the zip holds [$listed]"

release=$E2E_TMP/unpacked
mkdir "$release"
unzip -q "$zip" -d "$release"
grep -q "Tovrek $version" "$release/ReadMe.txt" || fail "the read-me does not name version $version"
# The version Explorer shows in the program's properties.
resource=$(strings -el "$release/Tovrek.exe" | grep -A1 -x 'FileVersion' | tail -n1)
[[ $resource == "$version" ]] || fail "the version resource says [$resource], not $version"
TOVREK_EXE_WIN="$(win_path "$release")\\Tovrek.exe"
start_tovrek
chooser='^Tovrek - Choose language$'
wait_window_name "$chooser" 30
click_list_item "$chooser" TovrekEnglish.mnu
click_button "$chooser" OK
wait_no_window "$chooser" 10
assert_file_content "$release/Language.tvk" "$(win_path "$release")\\Language\\TovrekEnglish.mnu"$'\r\n'

editor='^Item editor$'
wait_window_name "$editor" 20
sleep 1
# The centre of the text box on the row of the label TEXT.
field_of() { edit_beside_label "$editor" "$1"; }
read -r px py <<<"$(field_of Program)"
read -r tx ty <<<"$(field_of 'Tool tip')"
[[ -n $px && -n $tx ]] || fail "the program or tool-tip field was not found"
program='C:\windows\notepad.exe'
click "$px" "$py"; type_text "$program"
click "$tx" "$ty"; type_text 'Notes'
sleep 0.5
click_button "$editor" Save
saved() { grep -qs "^Notes><C:\\\\windows\\\\notepad.exe><" "$release"/*/*.ini; }
wait_until 10 saved || fail "the first item is not in an items file: $(cat "$release"/*/*.ini 2>/dev/null | head -n 2)"
click_button "$editor" Cancel
wait_no_window "$editor" 10
tovrek_running || fail "Tovrek ended"
pass

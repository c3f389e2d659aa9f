# Helpers of the wallpaper scenarios, over lib.sh.

# The REG_SZ value NAME of HKCU\Control Panel\Desktop, as Wine holds it now.
# Both start the desktop first: a Wine command run before it leaves a
# server that the desktop cannot take over.
desktop_value() {
  start_desktop
  wine reg query 'HKCU\Control Panel\Desktop' /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]*/, ""); print; exit }'
}

set_desktop_value() {
  start_desktop
  wine reg add 'HKCU\Control Panel\Desktop' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
}

# A picture of one colour: make_picture FILE COLOUR (the format follows the
# file's extension; a .bmp is a plain 24-bit bitmap).
make_picture() {
  case $1 in
    *.bmp) /usr/bin/convert -size 64x48 "xc:$2" -type TrueColor "BMP3:$1" ;;
    *) /usr/bin/convert -size 64x48 "xc:$2" "$1" ;;
  esac
}

# Succeeds when FILE begins with "BM" and is as long as its header says.
is_bmp() {
  local size
  [[ $(head -c 2 "$1") == BM ]] || return 1
  size=$(od -An -tu4 -j2 -N4 "$1" | tr -d ' ')
  [[ $size == "$(stat -c %s "$1")" ]]
}

# The rectangle "left,top,right,bottom" of the newest popup menu on show.
newest_menu() {
  list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" && !done { print $5; done = 1 }'
}

# Moves the pointer onto X Y in two steps, so that the menu under it
# highlights the entry (a click on a cascade entry is not needed).
hover() {
  move $(($1 - 10)) "$2"
  sleep 0.3
  move "$1" "$2"
  sleep 0.8
}

# Opens the command menu (Ctrl+Alt+Shift+H) at 300,200 and its Pictures >
# Wallpaper cascade; prints that cascade's rectangle. Entries are 20 pixels
# high, separators 6: Choose at +12, tiled +38, stretched +58, centred +78,
# random +104 from its top.
open_wallpaper_cascade() {
  local l t r b
  move 300 200
  key ctrl+alt+shift+h
  wait_until 5 test -n "$(newest_menu)" || fail "the command menu did not open"
  hover 350 317  # Pictures
  IFS=, read -r l t r b <<<"$(newest_menu)"
  hover $((l + 40)) $((t + 78))  # Wallpaper
  newest_menu
}

# Picks the entry OFFSET pixels below the top of the wallpaper cascade.
pick_wallpaper_entry() {
  local l t r b
  IFS=, read -r l t r b <<<"$(open_wallpaper_cascade)"
  hover $((l + 40)) $((t + $1))
  click $((l + 40)) $((t + $1))
}

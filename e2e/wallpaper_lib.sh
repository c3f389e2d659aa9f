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

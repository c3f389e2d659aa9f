# shellcheck shell=bash
# End-to-end harness for Tovrek.exe under Wine. Sourced by every scenario:
#
#   source "$(dirname "$0")/../lib.sh"
#   use_language_module            # or leave Language.tvk out for a first start
#   start_tovrek
#   wait_window_class TovrekMain
#   ...
#   pass
#
# Sourcing makes a fresh temporary folder with the scenario's own program
# folder (a copy of the win32 build folder: Tovrek.exe, Language/, Help/ and
# e2e-helpers/), its own Wine prefix and HOME; the first call that needs a
# screen starts the scenario's own Xvfb display and a Wine virtual desktop
# named "Tovrek" on it. On exit every process the scenario started is ended
# by its id (and its own wineserver with -k) and the temporary folder goes.
#
# Settings from the environment:
#   TOVREK_BUILD         the win32 build folder (default <repo>/build/win32)
#   E2E_TEMPLATE_PREFIX  a ready Wine prefix to copy (run_all.sh makes one);
#                        without it the scenario boots a fresh prefix (~10 s)
#   E2E_ARTIFACTS        folder for the logs and screenshots of a failure
#   E2E_KEEP=1           keep the temporary folder
#   E2E_SCREEN           screen size, default 1024x768
#   E2E_XVFB_SCREENS     Xvfb's screen arguments (default one screen of
#                        E2E_SCREEN); monitors_lib.sh joins two
#   E2E_VIRTUAL_DESKTOP  0 runs the programs on the X screens themselves,
#                        without the virtual desktop (default 1)

set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_ROOT=$(dirname "$E2E_ROOT")
TOVREK_BUILD=${TOVREK_BUILD:-$REPO_ROOT/build/win32}
E2E_SCREEN=${E2E_SCREEN:-1024x768}
E2E_DESKTOP=Tovrek
E2E_VIRTUAL_DESKTOP=${E2E_VIRTUAL_DESKTOP:-1}
SCENARIO=${SCENARIO:-$(basename "$0" .sh)}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tovrek-e2e-$SCENARIO.XXXXXX")
APP_DIR=$E2E_TMP/app
WINE_LOG=$E2E_TMP/wine.log
E2E_PIDS=()
E2E_DESKTOP_UP=0
E2E_CLEANED=0
E2E_FAILED=0
E2E_ERR=
: >"$WINE_LOG"

export WINEPREFIX=$E2E_TMP/prefix
export HOME=$E2E_TMP/home
export WINEDEBUG=-all
# winedbg off: a crashing program ends at once instead of waiting in the
# debugger, and the scenario sees that it is gone.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
export TOVREK_DESKTOP=$E2E_DESKTOP
unset DISPLAY
unset WINEARCH WINESERVER WINELOADER

# --- reporting ---------------------------------------------------------------

log() { printf '[%s %s] %s\n' "$(date +%H:%M:%S.%N | cut -c1-12)" "$SCENARIO" "$*"; }

# Ends the scenario as failed, with a screenshot of the moment.
fail() {
  E2E_FAILED=1
  log "FAIL: $*"
  if [[ -n "${DISPLAY:-}" ]]; then screenshot "$E2E_TMP/failure.png" || true; fi
  exit 1
}

# Ends the scenario as passed, unless a Wine program crashed on the way.
pass() {
  if grep -a -E -q 'Unhandled (page fault|exception|illegal instruction|stack overflow)|starting debugger' "$WINE_LOG"; then
    fail "a program crashed: $(grep -a -E -m 3 'Unhandled|starting debugger' "$WINE_LOG")"
  fi
  log "PASS"
  exit 0
}

# --- paths ------------------------------------------------------------------

# The Windows path of a Unix path, through drive Z:.
win_path() {
  local p
  p=$(realpath -m "$1")
  printf 'Z:%s' "${p//\//\\}"
}

APP_WIN=
TOVREK_EXE_WIN=
TOVREK_PID=       # the Tovrek.exe process that start_tovrek started last
export TOVREK_PID

# --- processes ----------------------------------------------------------------

# Ids of the live processes of this scenario's Wine prefix. A zombie's
# environment reads empty, so zombies are left out.
wine_pids() {
  local f
  grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null | while read -r f; do
    f=${f#/proc/}
    echo "${f%/environ}"
  done
}

# Ids of the Tovrek.exe processes of this scenario (Wine shows a process's
# Windows command line as its Unix one).
tovrek_pids() {
  local pid exe
  for pid in $(wine_pids); do
    exe=
    IFS= read -r -d '' exe 2>/dev/null <"/proc/$pid/cmdline" || true
    exe=${exe,,}
    [[ $exe == *'\tovrek.exe' || $exe == tovrek.exe ]] && echo "$pid"
  done
  return 0
}

tovrek_running() { [[ -n "$(tovrek_pids)" ]]; }
tovrek_gone() { ! tovrek_running; }

# Polls a command every 0.2 s until it succeeds or TIMEOUT seconds pass.
# The command's words are expanded once, by the call: to wait for a value
# that changes, pass a function that reads it, never "test "$(...)" ...".
wait_until() {
  local timeout=$1
  shift
  local end=$((SECONDS + timeout))
  while ((SECONDS < end)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  "$@"
}

wait_tovrek_gone() { wait_until "${1:-15}" tovrek_gone; }

# --- prefix and program folder ------------------------------------------------

setup_prefix() {
  if [[ -n "${E2E_TEMPLATE_PREFIX:-}" && -d "$E2E_TEMPLATE_PREFIX" ]]; then
    cp -a "$E2E_TEMPLATE_PREFIX" "$WINEPREFIX"
    rm -f "$WINEPREFIX/wineserver"
  else
    log "no template prefix: booting a fresh one"
    bash "$E2E_ROOT/make_prefix.sh" "$WINEPREFIX" "$WINE_LOG" || fail "wineboot failed"
  fi
}

# Debian's wine keeps the name of its socket folder below /tmp in the file
# "wineserver" of the prefix. A prefix that is copied, or whose server has
# ended, drops it, so that each live prefix has a socket folder of its own.
forget_server_dir() {
  local name
  name=$(cat "$1/wineserver" 2>/dev/null || true)
  [[ $name =~ ^wine-[A-Za-z0-9]+$ ]] && rm -rf "/tmp/$name"
  rm -f "$1/wineserver"
}

setup_program_folder() {
  [[ -f "$TOVREK_BUILD/Tovrek.exe" ]] || fail "no Tovrek.exe in $TOVREK_BUILD (build the win32 preset first)"
  mkdir -p "$APP_DIR"
  cp "$TOVREK_BUILD/Tovrek.exe" "$APP_DIR/"
  if [[ -d "$TOVREK_BUILD/Language" ]]; then cp -r "$TOVREK_BUILD/Language" "$APP_DIR/"; fi
  if [[ -d "$TOVREK_BUILD/e2e-helpers" ]]; then cp -r "$TOVREK_BUILD/e2e-helpers" "$APP_DIR/"; fi
  if [[ -d "$TOVREK_BUILD/Help" ]]; then cp -r "$TOVREK_BUILD/Help" "$APP_DIR/"; fi
  APP_WIN=$(win_path "$APP_DIR")
  TOVREK_EXE_WIN="$APP_WIN\\Tovrek.exe"
}

setup_home() {
  mkdir -p "$HOME"
  # MCI needs an audio device; the null device serves.
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
}

# The first language module of the program folder (TovrekEnglish.mnu when
# shipped), as a Unix path.
language_module() {
  local m
  for m in "$APP_DIR"/Language/Tovrek*.mnu; do
    [[ -f $m ]] && { echo "$m"; return 0; }
  done
  return 1
}

# Writes Language.tvk so that Tovrek starts with the given module (default:
# the first shipped one) without asking.
use_language_module() {
  local module=${1:-}
  [[ -n $module ]] || module=$(language_module) || fail "no language module in $APP_DIR/Language"
  printf '%s\r\n' "$(win_path "$module")" >"$APP_DIR/Language.tvk"
}

# Text N of a language module (default: the one Language.tvk would name
# first, the first shipped module), by the program's lookup rule: the first
# occurrence of the number's digits anywhere, one character skipped, up to
# the next CR; no CR, no text.
module_text() {
  local n=$1 module=${2:-} content rest
  [[ -n $module ]] || module=$(language_module) || return 1
  local LC_ALL=C
  content=$(<"$module")
  [[ $content == *"$n"* ]] || return 0
  rest=${content#*"$n"}
  rest=${rest:1}
  [[ $rest == *$'\r'* ]] || return 0
  printf '%s' "${rest%%$'\r'*}"
}

# --- display and desktop --------------------------------------------------------

# Waits up to 15 s for the X server PID just started on display :N to
# answer; then it is the scenario's DISPLAY and ends with the scenario. One
# that ends or does not answer in time is stopped, and the answer is no.
x_server_up() {
  local pid=$1 n=$2 end=$((SECONDS + 15))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then
      E2E_PIDS+=("$pid")
      DISPLAY=:$n
      export DISPLAY
      return 0
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 1
}

# Starts the scenario's own Xvfb on a free display number from 100 up (away
# from real displays and from the :99 that xvfb-run takes); a number another
# server grabs at the same moment makes Xvfb give up, and the next is tried.
start_display() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  local n=$((100 + (RANDOM + $$) % 800)) tries pid
  for ((tries = 0; tries < 50; tries++, n = n >= 899 ? 100 : n + 1)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # shellcheck disable=SC2086
    env -u WINEPREFIX Xvfb ":$n" ${E2E_XVFB_SCREENS:--screen 0 ${E2E_SCREEN}x24} -nolisten tcp >>"$E2E_TMP/xvfb.log" 2>&1 &
    pid=$!
    if x_server_up "$pid" "$n"; then
      E2E_XVFB_PID=$pid
      log "display $DISPLAY"
      return 0
    fi
  done
  fail "no free display for Xvfb: $(tail -n 5 "$E2E_TMP/xvfb.log")"
}

# Runs a Windows program (in the program folder) on the scenario's desktop:
# the virtual desktop, or with E2E_VIRTUAL_DESKTOP 0 the X screens.
exec_on_desktop() {
  cd "$APP_DIR"
  if ((E2E_VIRTUAL_DESKTOP)); then exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$@"; fi
  exec wine "$@"
}

# Starts the Wine session and the virtual desktop "Tovrek", kept open by a
# helper so that it outlives Tovrek.
start_desktop() {
  ((E2E_DESKTOP_UP)) && return 0
  start_display
  wineserver -p >>"$WINE_LOG" 2>&1
  (exec_on_desktop "$APP_WIN\\e2e-helpers\\keep_desktop.exe") >>"$WINE_LOG" 2>&1 &
  E2E_PIDS+=("$!")
  wait_until 30 list_windows_ok || fail "the Wine virtual desktop did not come up"
  E2E_DESKTOP_UP=1
}

list_windows_ok() { wine "$APP_WIN\\e2e-helpers\\list_windows.exe" >/dev/null 2>&1; }

# --- the program ------------------------------------------------------------------

# Runs one of the helper programs of e2e-helpers on the desktop's session.
run_helper() {
  local name=$1
  shift
  wine "$APP_WIN\\e2e-helpers\\$name.exe" "$@" 2>>"$WINE_LOG"
}

# Starts Tovrek.exe with the given arguments inside the virtual desktop and
# waits until its process is there. TOVREK_LAUNCHER_PID is the id of the
# wine command that started it.
start_tovrek() {
  start_desktop
  local before
  before=$(tovrek_pids | tr '\n' ' ')
  log "start Tovrek.exe $*"
  (exec_on_desktop "$TOVREK_EXE_WIN" "$@") >>"$WINE_LOG" 2>&1 &
  TOVREK_LAUNCHER_PID=$!
  E2E_PIDS+=("$TOVREK_LAUNCHER_PID")
  local end=$((SECONDS + 20)) pid
  while ((SECONDS < end)); do
    for pid in $(tovrek_pids); do
      if [[ " $before " != *" $pid "* ]]; then
        TOVREK_PID=$pid
        return 0
      fi
    done
    sleep 0.1
  done
  fail "Tovrek.exe did not start"
}

# How often Tovrek's main thread was switched to (woke up) in SECONDS: a
# program that polls every 50 ms wakes at least 20 times a second; one
# that rests, hardly ever.
main_thread_wakeups() {
  local seconds=$1 a b
  a=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "/proc/$TOVREK_PID/task/$TOVREK_PID/status")
  sleep "$seconds"
  b=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "/proc/$TOVREK_PID/task/$TOVREK_PID/status")
  echo $((b - a))
}

# Ends Tovrek the orderly way (WM_CLOSE to its main window, as a task
# manager does) and waits until its process is gone.
stop_tovrek() {
  local timeout=${1:-15}
  tovrek_running || return 0
  run_helper close_window TovrekMain >>"$WINE_LOG" || return 1
  wait_tovrek_gone "$timeout"
}

# Ends the Tovrek processes of this scenario at once.
kill_tovrek() {
  local pid
  for pid in $(tovrek_pids); do kill -9 "$pid" 2>/dev/null || true; done
}

# --- windows ----------------------------------------------------------------------

# The windows of the desktop (see e2e/helpers/list_windows.cpp for the
# format); nothing, but no failure, while there is no desktop.
list_windows() {
  local out
  out=$(run_helper list_windows) || return 0
  printf '%s\n' "${out//$'\r'/}"
}

# Visible top-level windows whose title matches REGEX: "hwnd<TAB>title".
windows_named() {
  list_windows | awk -F'\t' -v re="$1" '$1 == "top" && $4 == 1 && $7 ~ re { print $2 "\t" $7 }'
}

# Top-level windows (visible or not) of the given class: "hwnd<TAB>title".
windows_of_class() {
  list_windows | awk -F'\t' -v cls="$1" '$1 == "top" && $6 == cls { print $2 "\t" $7 }'
}

# Visible message boxes (class #32770) titled exactly TITLE, or with any
# title when TITLE is empty: "hwnd<TAB>pid<TAB>title".
message_boxes() {
  list_windows | awk -F'\t' -v title="${1:-}" '
    $1 == "top" && $4 == 1 && $6 == "#32770" && (title == "" || $7 == title) { print $2 "\t" $3 "\t" $7 }'
}

window_exists() { [[ -n "$(windows_named "$1")" ]]; }
message_box_exists() { [[ -n "$(message_boxes "${1:-}")" ]]; }
no_message_box() { ! message_box_exists "${1:-}"; }
no_window() { ! window_exists "$1"; }
class_exists() { [[ -n "$(windows_of_class "$1")" ]]; }

wait_window_name() {
  local regex=$1 timeout=${2:-20}
  wait_until "$timeout" window_exists "$regex" || fail "no window named /$regex/ after ${timeout}s"
}

wait_window_class() {
  local cls=$1 timeout=${2:-20}
  wait_until "$timeout" class_exists "$cls" || fail "no window of class $cls after ${timeout}s"
}

wait_no_window() {
  local regex=$1 timeout=${2:-20}
  wait_until "$timeout" no_window "$regex" ||
    fail "window /$regex/ still there after ${timeout}s"
}

wait_message_box() {
  local title=${1:-} timeout=${2:-20}
  wait_until "$timeout" message_box_exists "$title" || fail "no message box titled \"$title\" after ${timeout}s"
}

# "left top right bottom" of the first visible top-level window whose title
# matches REGEX.
window_rect() {
  list_windows | awk -F'\t' -v re="$1" '!done && $1 == "top" && $4 == 1 && $7 ~ re { gsub(",", " ", $5); print $5; done = 1 }'
}

# The hwnd of the first visible top-level window titled /REGEX/.
first_window() {
  list_windows | awk -F'\t' -v re="$1" '!done && $1 == "top" && $4 == 1 && $7 ~ re { print $2; done = 1 }'
}

# Child windows of the top-level window HWND:
# "hwnd<TAB>visible<TAB>left,top,right,bottom<TAB>class<TAB>text".
children_of_hwnd() {
  list_windows | awk -F'\t' -v parent="$1" '$1 == "child" && $3 == parent { print $2 "\t" $4 "\t" $5 "\t" $6 "\t" $7 }'
}

# Child windows of the first visible window titled /REGEX/, as above.
children_of() {
  local hwnd
  hwnd=$(first_window "$1")
  [[ -n $hwnd ]] || return 0
  children_of_hwnd "$hwnd"
}

# The centre "x y" of the text box to the right of the label LABEL (its
# caption without "&") in the first visible window titled /REGEX/; empty
# when there is none.
edit_beside_label() {
  children_of "$1" | awk -F'\t' -v label="$2" '
    { n++; cls[n] = tolower($4); rect[n] = $3; text[n] = $5; gsub("&", "", text[n]) }
    END {
      for (i = 1; i <= n; i++) if (cls[i] == "static" && text[i] == label) { split(rect[i], lr, ","); break }
      for (j = 1; j <= n; j++) {
        if (cls[j] != "edit") continue
        split(rect[j], r, ",")
        if (r[1] > lr[1] && r[2] <= lr[4] && r[4] >= lr[2]) { print int((r[1] + r[3]) / 2), int((r[2] + r[4]) / 2); exit }
      }
    }'
}

# Texts of the static controls of window HWND, one a line: the message of a
# message box (line breaks inside it written as \r\n).
static_texts() {
  children_of_hwnd "$1" | awk -F'\t' 'tolower($4) == "static" && $5 != "" { print $5 }'
}

# The same for the first visible window titled /REGEX/.
dialog_text() {
  local hwnd
  hwnd=$(first_window "$1")
  [[ -n $hwnd ]] || return 0
  static_texts "$hwnd"
}

# Entries of the list boxes of the first window titled /REGEX/:
# "index<TAB>selected<TAB>left,top,right,bottom<TAB>text".
list_items() {
  list_windows | awk -F'\t' -v re="$1" '
    $1 == "top" { if (found) over = 1; else if ($4 == 1 && $7 ~ re) found = 1; next }
    found && !over && $1 == "item" { print $3 "\t" $4 "\t" $5 "\t" $6 }'
}

# The centre "x y" of a rectangle "left,top,right,bottom".
rect_centre() {
  local l t r b
  IFS=, read -r l t r b <<<"$1"
  echo "$(((l + r) / 2)) $(((t + b) / 2))"
}

# Clicks the child control of window /REGEX/ of class CLASS whose text,
# without "&", is exactly TEXT.
click_control() {
  local regex=$1 cls=$2 text=$3 rect
  rect=$(children_of "$regex" | awk -F'\t' -v cls="$cls" -v text="$text" '
    { t = $5; gsub("&", "", t) } !done && tolower($4) == tolower(cls) && $2 == 1 && t == text { print $3; done = 1 }')
  [[ -n $rect ]] || fail "no $cls \"$text\" in window /$regex/"
  # shellcheck disable=SC2046
  click $(rect_centre "$rect")
}

click_button() { click_control "$1" Button "$2"; }

# Clicks the list entry TEXT of window /REGEX/.
click_list_item() {
  local regex=$1 text=$2 rect
  rect=$(list_items "$regex" | awk -F'\t' -v text="$text" '!done && $4 == text { print $3; done = 1 }')
  [[ -n $rect ]] || fail "no list entry \"$text\" in window /$regex/"
  # shellcheck disable=SC2046
  click $(rect_centre "$rect")
}

# Brings the top-level window titled exactly TITLE to the foreground, so
# that keys typed next reach it (without a window manager nothing else does
# but a click).
activate_window() {
  run_helper activate_window "$1" >>"$WINE_LOG" || fail "no window titled \"$1\" to bring to the front"
}

# --- pointer and keys ---------------------------------------------------------------

move() { xdotool mousemove "$1" "$2"; }

# A click held for 100 ms, long enough for a 50 ms poll of the buttons.
click() {
  local x=$1 y=$2 button=${3:-1}
  xdotool mousemove "$x" "$y"
  sleep 0.05
  xdotool mousedown "$button"
  sleep 0.1
  xdotool mouseup "$button"
  sleep 0.05
}

double_click() {
  xdotool mousemove "$1" "$2"
  sleep 0.05
  xdotool click --repeat 2 --delay 80 1
}

# Presses each key (xdotool names: Return, Escape, ctrl+alt+shift+t) held
# for 150 ms, so that a 50 ms key poll cannot miss it.
key() {
  local k
  for k in "$@"; do hold_key "$k" 150; done
}

hold_key() {
  local k=$1 ms=${2:-150}
  xdotool keydown "$k"
  sleep "$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  xdotool keyup "$k"
  sleep 0.05
}

type_text() { xdotool type --delay 60 -- "$1"; }

# --- screen -------------------------------------------------------------------------

screenshot() { import -display "$DISPLAY" -window root "$1"; }

# "r,g,b" of the pixel at X Y of an image file.
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]\n" info:
}

# The rectangle "left,top,right,bottom" of the desktop's task bar (class
# Shell_TrayWnd) while it is shown; empty when it is not.
tray_rect() {
  list_windows | awk -F'\t' '!done && $1 == "top" && $6 == "Shell_TrayWnd" && $4 == 1 { print $5; done = 1 }'
}

# The point "x y" of Tovrek's tray icon, the last at the task bar's right end.
tray_icon_point() {
  local tt tr tb
  IFS=, read -r _ tt tr tb <<<"$(tray_rect)"
  echo "$((tr - 10)) $(((tt + tb) / 2))"
}

# Opens the command menu with a right click on the tray icon: COMMAND_MENU
# is its rectangle, CM_B, CM_H and CM_S its border, entry and separator
# heights.
open_tray_command_menu() {
  wait_until 10 tray_has_icon || fail "no tray icon"
  # shellcheck disable=SC2046
  click $(tray_icon_point) 3
  wait_menus 1 || fail "a right click on the tray icon opened no menu"
  sleep 0.3
  COMMAND_MENU=$(menu_rects)
  command_menu_geometry "$COMMAND_MENU"
}

# Succeeds when the system tray of the desktop shows an icon. Wine's virtual
# desktop shows its task bar (class Shell_TrayWnd) only while the tray holds
# an icon; the icons lie at its right end.
tray_has_icon() {
  local rect l t r b shot count
  rect=$(tray_rect)
  [[ -n $rect ]] || return 1
  IFS=, read -r l t r b <<<"$rect"
  ((r - l > 0 && b - t > 4)) || return 1
  shot=$E2E_TMP/tray.png
  screenshot "$shot"
  # Pixels of the right-hand 200 pixels of the bar that differ from its face.
  count=$(convert "$shot" -crop "200x$((b - t - 4))+$((r - 200))+$((t + 2))" +repage \
    -fill black -fuzz 8% -opaque "rgb($(pixel_at "$shot" $((r - 200)) $(((t + b) / 2))))" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:)
  ((count > 20))
}

# --- files --------------------------------------------------------------------------

assert_file_exists() { [[ -f "$1" ]] || fail "missing file $1"; }
assert_no_file() { [[ ! -e "$1" ]] || fail "file $1 should not exist"; }

# The file holds exactly the bytes given (use $'...\r\n' for line ends).
assert_file_content() {
  local file=$1 expected=$2
  assert_file_exists "$file"
  if ! cmp -s "$file" <(printf '%s' "$expected"); then
    fail "$file holds $(od -c "$file" | head -n 20 | tr -s ' ') instead of $(printf '%s' "$expected" | od -c | head -n 20 | tr -s ' ')"
  fi
}

# --- cleanup ------------------------------------------------------------------------

e2e_cleanup() {
  local rc=$?
  ((E2E_CLEANED)) && return
  E2E_CLEANED=1
  # timeout(1) signals the whole process group too: a second signal must
  # not cut the cleanup short.
  trap '' INT TERM
  set +e
  if ((rc != 0)); then
    if ((!E2E_FAILED)) && [[ -n $E2E_ERR ]]; then log "FAIL: a command failed at $E2E_ERR"; fi
    log "exit $rc; last lines of the Wine log:"
    tail -n 40 "$WINE_LOG" | sed 's/^/    /'
    if [[ -n "${E2E_ARTIFACTS:-}" ]]; then
      mkdir -p "$E2E_ARTIFACTS"
      cp "$WINE_LOG" "$E2E_TMP"/*.png "$E2E_ARTIFACTS/" 2>/dev/null
      if [[ -d $APP_DIR ]]; then
        find "$APP_DIR" -maxdepth 1 -type f ! -iname '*.exe' -exec cp {} "$E2E_ARTIFACTS/" \; 2>/dev/null
      fi
    fi
  fi
  if [[ -d $WINEPREFIX ]]; then
    wineserver -k >/dev/null 2>&1
    timeout 10 wineserver -w >/dev/null 2>&1
  fi
  local pid
  for pid in $(wine_pids); do kill -9 "$pid" 2>/dev/null; done
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  if [[ "${E2E_KEEP:-0}" == 1 ]]; then
    log "kept $E2E_TMP"
  else
    [[ -d $WINEPREFIX ]] && forget_server_dir "$WINEPREFIX"
    rm -rf "$E2E_TMP"
  fi
  return "$rc"
}

# A command of the scenario that fails ends it (set -e); say which.
trap 'E2E_ERR="line $LINENO of $SCENARIO: $BASH_COMMAND (status $?)"' ERR
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

setup_home
setup_prefix
setup_program_folder

# --- a menu of the scenario's own (launch and hot-key scenarios) --------------

# One line of an items file, its 16 fields joined by "><" and the hot key
# (8 characters: "LW", "RW", S, C, A, the key) last:
#   item_line CAPTION PROGRAM [PARAMETERS [FOLDER [STARTMODE [ACTIEF [HOTKEY]]]]]
# An empty CAPTION and PROGRAM make an empty slot.
item_line() {
  local caption=$1 program=$2 parameters=${3:-} folder=${4:-} mode=${5:-1} actief=${6:-0} hotkey=${7:-}
  printf '%s><%s><%s><><0><%s><%s><%s><0><0><0><0><0><0><><%-8s\r\n' \
    "$caption" "$program" "$parameters" "$folder" "$mode" "$actief" "$hotkey"
}

# Writes the menu Anna/Games: Anna's user folder (MENU_FOLDER), her options
# file with the defaults and the changes given as LINE=VALUE (line numbers
# of store/options_lines.cpp), the group options file (10 items a bar) and
# the items file Games.ini from stdin (line k is slot k; bar b holds the
# slots 10 (b - 1) + 1 to 10 b). Feed it with a redirection, not from a
# pipe, so that MENU_FOLDER stays set:
#   write_menu 6=300 < <(item_line First "$exe")
# Start Tovrek with 'Anna/Games' to open it.
write_menu() {
  local name change
  name=$(module_text 999)
  [[ -n $name ]] || fail "the module has no text 999"
  MENU_FOLDER="$APP_DIR/Anna ($name)"
  mkdir -p "$MENU_FOLDER"
  local lines=(0 0 10 32 $((${E2E_SCREEN%x*} * 15 / 225)) 0 0 0 '' '' 0 1 25 0 0 0 0 0 0 '' 1 0 0 0 0 '' '' '' '' 0
    5 0 0 0 '' 0 0 0 0 0 0 0 0 0 0 16 0 0 '' 0 0 0 0 0 0 15 0 0 '' '' 0 0 '' 0 0)
  for change in "$@"; do lines[${change%%=*} - 1]=${change#*=}; done
  printf '%s\r\n' "${lines[@]}" >"$MENU_FOLDER/$name.cfg"
  printf '10\r\n' >"$MENU_FOLDER/Games.cfg"
  cat >"$MENU_FOLDER/Games.ini"
}

# Starts Tovrek on the menu that write_menu wrote and waits until it has
# read the items file (reading leaves the backup Games.bak).
start_menu() {
  start_tovrek 'Anna/Games'
  wait_window_class TovrekMain 30
  wait_until 20 test -s "$MENU_FOLDER/Games.bak" || fail "Games was not read: no Games.bak"
}

# Launches of echo_args.exe go to $APP_DIR/echo.log, whose Unix path this
# keeps in LAUNCH_RECORD.
record_launches() {
  export TOVREK_ECHO_FILE
  TOVREK_ECHO_FILE=$(win_path "$APP_DIR/echo.log")
  LAUNCH_RECORD=$APP_DIR/echo.log
}

# Starts Tovrek on a menu whose bar 1 holds one folder item, Docs, for
# FOLDER and clicks that button (click_first_button), which opens its menu.
open_folder_item_menu() {
  write_menu < <(item_line Docs "$(win_path "$1")")
  start_menu
  click_first_button
}

# A place on the top edge in bar 1's zone, past the corner gap that
# write_menu sets (a fifteenth of the screen's width): 100 on the usual
# 1024 pixels, as far in on a wider screen.
bar1_edge_x() { echo $((${E2E_SCREEN%x*} * 100 / 1024)); }

# From the middle of the screen, calls bar 1 up at the top edge and clicks
# its first button. BAR_RECT keeps the bar's "left top right bottom".
click_first_button() {
  move 512 384
  sleep 0.5
  move "$(bar1_edge_x)" 0
  wait_until 5 bar_shown || fail "bar 1 did not come up"
  BAR_RECT=$(window_rect '^FrmTovrek$')
  local left top
  read -r left top _ _ <<<"$BAR_RECT"
  click $((left + 22)) $((top + 22))
}

# --- bars on the screen (bar scenarios) ----------------------------------------

# The colours of the icons that colour_item makes, as "r,g,b".
declare -A ICON_COLOURS=([red]=255,0,0 [green]=0,192,0 [blue]=0,0,255)

# An items-file line for a button whose icon is a 32 x 32 square of one
# colour of ICON_COLOURS (the icon file is made on first use), so that a
# scenario can find the button on the screen; the item runs echo_args.exe:
#   colour_item CAPTION COLOUR
colour_item() {
  local icon=$E2E_TMP/$2.ico
  [[ -n ${ICON_COLOURS[$2]:-} ]] || fail "no icon colour $2"
  [[ -f $icon ]] || /usr/bin/convert -size 32x32 "xc:rgb(${ICON_COLOURS[$2]})" "$icon"
  printf '%s><%s><><%s><0><%s><1><0><0><0><0><0><0><0><><        \r\n' \
    "$1" "$APP_WIN\\e2e-helpers\\echo_args.exe" "$(win_path "$icon")" "$APP_WIN"
}

# Succeeds while the bar window FrmTovrek is on show.
bar_shown() { window_exists '^FrmTovrek$'; }

# start_menu, then the pointer in the middle of the screen, where no bar
# may be on show.
start_menu_at_rest() {
  start_menu
  move $((${E2E_SCREEN%x*} / 2)) $((${E2E_SCREEN#*x} / 2))
  sleep 1
  ! bar_shown || fail "a bar is on show before the pointer reached an edge"
}

# Succeeds when the pixel at X Y of IMAGE lies within 24 of the colour
# "r,g,b" in each channel.
pixel_near() {
  local image=$1 x=$2 y=$3 want=$4 r g b wr wg wb
  IFS=, read -r r g b <<<"$(pixel_at "$image" "$x" "$y")"
  IFS=, read -r wr wg wb <<<"$want"
  ((${r:-999} - wr <= 24 && wr - ${r:-999} <= 24 && ${g:-999} - wg <= 24 && wg - ${g:-999} <= 24 &&
    ${b:-999} - wb <= 24 && wb - ${b:-999} <= 24))
}

# The number of pixels of the region WxH+X+Y (ImageMagick geometry) that
# differ between two images.
region_difference() {
  local out
  out=$(compare -metric AE -fuzz 5% "$1[$3]" "$2[$3]" null: 2>&1) || true
  printf '%s\n' "${out%% *}"
}

# --- display modes ------------------------------------------------------------------

# The display mode on show in the virtual desktop, "WIDTHxHEIGHTxBITS", as
# EnumDisplaySettings reports it there (a program started outside the
# desktop sees another screen).
display_mode() {
  local out=$E2E_TMP/display_mode.txt
  rm -f "$out"
  (cd "$APP_DIR" && wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\display_mode.exe" \
    "$(win_path "$out")") >>"$WINE_LOG" 2>&1 || return 1
  wait_until 5 test -s "$out" || return 1
  tr -d '\r' <"$out"
}

display_mode_is() { [[ $(display_mode) == "$1" ]]; }

# An items-file line for a button that runs wait_for_file in a display mode
# of its own: RESOLUTIE 0..5 (640 ... 1600 pixels wide), DIEPTE 0..3 (8, 16,
# 24, 32 bits). The helper runs until SIGNAL exists and makes STARTED at
# once:
#   own_mode_item CAPTION RESOLUTIE DIEPTE SIGNAL STARTED
own_mode_item() {
  printf '%s><%s><%s><><0><%s><1><0><0><0><1><%s><0><%s><><        \r\n' \
    "$1" "$APP_WIN\\e2e-helpers\\wait_for_file.exe" "$(win_path "$4") $(win_path "$5") 120" "$APP_WIN" "$2" "$3"
}

# --- popup menus (menus are windows of class #32768) ---------------------------

# The rectangles "left,top,right,bottom" of the menus on show, one a line,
# from the left.
menu_rects() {
  list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }' | sort -t, -n -k1
}
menu_count() { menu_rects | grep -c . || true; }
# Starts Tovrek on a menu whose bar 1 holds one folder item, Big, for
# $APP_DIR/Big with 10,000 empty files f10000.txt ... f19999.txt.
start_menu_on_big_folder() {
  local big=$APP_DIR/Big
  mkdir -p "$big"
  (cd "$big" && for ((i = 10000; i < 20000; i++)); do : >"f$i.txt"; done)
  write_menu < <(item_line Big "$(win_path "$big")")
  start_menu
}
# The rectangle of a menu on show that is none of those given.
menu_other_than() {
  local m
  while read -r m; do
    [[ " $* " == *" $m "* ]] || { echo "$m"; return; }
  done < <(menu_rects)
}
# Waits until N menus are on show.
menus_on_show() { [[ $(menu_count) == "$1" ]]; }
# Succeeds while any popup menu is on show.
menu_up() { [[ -n "$(menu_rects)" ]]; }
wait_menus() { wait_until "${2:-5}" menus_on_show "$1"; }
# Ctrl+Alt+Shift+H with the pointer at X Y, and the command menu on show.
open_command_menu() {
  move "$1" "$2"
  sleep 0.3
  hold_key ctrl+alt+shift+h 300
  wait_menus 1 || fail "Ctrl+Alt+Shift+H opened no menu (menus: $(menu_rects | tr '\n' ' '))"
  sleep 0.3
}
# Popup entries are MENU_ROW pixels high (16-pixel icons), separators 6,
# inside a 3-pixel frame.
MENU_ROW=19
# The y centre of entry K (from 1) of a menu whose top is TOP; SEPARATORS
# lists the entry numbers that are separators (default "2").
menu_entry_y() {
  local top=$1 k=$2 separators=${3:-2} y=$(($1 + 3)) i
  for ((i = 1; i < k; i++)); do
    if [[ " $separators " == *" $i "* ]]; then y=$((y + 6)); else y=$((y + MENU_ROW)); fi
  done
  echo $((y + MENU_ROW / 2))
}

# The command menu's geometry from its rectangle: CM_B the border and CM_H
# the entry height (fifteen entries and nine separators of 6 pixels).
command_menu_geometry() {
  local l t r b height
  IFS=, read -r l t r b <<<"$1"
  height=$((b - t))
  CM_S=$(menu_separator)
  CM_B=0
  while (((height - 9 * CM_S - 2 * CM_B) % 15 != 0 && CM_B < 7)); do CM_B=$((CM_B + 1)); done
  CM_H=$(((height - 9 * CM_S - 2 * CM_B) / 15))
}

# A menu separator's height: 6 pixels at 96 DPI, grown with the DPI that
# scaling_lib.sh's use_dpi set.
menu_separator() { echo $(((6 * ${E2E_DPI:-96} + 48) / 96)); }

# Opens the command menu with a right click on the tray icon and its
# display cascade over the Display entry. DISPLAY_MENU is the cascade's
# rectangle, CM_B and CM_H the menus' border and entry height.
open_display_cascade() {
  local l t r
  open_tray_command_menu
  IFS=, read -r l t r _ <<<"$COMMAND_MENU"
  # Display: five entries and four separators above it.
  DISPLAY_Y=$((t + CM_B + 5 * CM_H + 4 * CM_S + CM_H / 2))
  move $(((l + r) / 2)) "$DISPLAY_Y"
  wait_menus 2 || fail "hovering Display opened no cascade"
  sleep 0.3
  DISPLAY_MENU=$(menu_rects | head -n 1)
}

# The y centre of the display cascade's entry with ENTRIES entries and
# SEPARATORS separators above it.
display_entry_y() {
  local t
  IFS=, read -r _ t _ _ <<<"$DISPLAY_MENU"
  echo $((t + CM_B + $1 * CM_H + $2 * CM_S + CM_H / 2))
}

# Moves along the Display entry into the cascade, then to the entry.
hover_display_entry() {
  local l r y
  IFS=, read -r l _ r _ <<<"$DISPLAY_MENU"
  y=$(display_entry_y "$1" "$2")
  move $((r - 20)) "$DISPLAY_Y"
  sleep 0.2
  move $(((l + r) / 2)) "$y"
  sleep 0.3
  DISPLAY_ENTRY=$(((l + r) / 2))\ $y
}

# shellcheck shell=bash
# Opens every form and every tab of the program in one language module and
# measures each control's text against its room (e2e/helpers/measure_texts),
# leaving a screenshot of each in build/texts-fit/. Sourced by the
# texts_fit_* scenarios after lib.sh:
#   texts_fit_begin <module file> <short name for the pictures>
#   texts_fit_forms      # or texts_fit_items
#   texts_fit_end        # fails naming every problem found

FIT_PICTURES=$REPO_ROOT/build/texts-fit
FIT_FOUND=$E2E_TMP/misfits.txt
FIT_FORMS=$E2E_TMP/forms.txt

# Measures the forms on show and keeps a picture of the screen as NAME.
fit_measure() {
  local name=$1 out
  # Off the forms and the edges, so that no tool tip covers a control.
  move $((${E2E_SCREEN%x*} - 24)) $((${E2E_SCREEN#*x} - 68))
  sleep 0.5
  out=$(run_helper measure_texts | tr -d '\r')
  grep -av '^measured' <<<"$out" | tee -a "$FIT_FOUND" >&2 || true
  grep -a '^measured' <<<"$out" | cut -f3- >>"$FIT_FORMS" || true
  log "$name: $(grep -a '^measured' <<<"$out" | cut -f2) texts measured, $(grep -avc '^measured' <<<"$out" || true) problems"
  mkdir -p "$FIT_PICTURES"
  screenshot "$FIT_PICTURES/$FIT_MODULE-$name.png"
}

# The Nth visible button of window /REGEX/ whose text is exactly TEXT.
fit_click_nth() {
  local regex=$1 text=$2 n=$3 rect
  rect=$(children_of "$regex" | awk -F'\t' -v text="$text" -v n="$n" \
    'tolower($4) == "button" && $2 == 1 && $5 == text && ++k == n { print $3 }')
  [[ -n $rect ]] || fail "no button $n \"$text\" in /$regex/"
  # shellcheck disable=SC2046
  click $(rect_centre "$rect")
}

# Clicks the button TEXT of window /REGEX/ once it is there.
fit_click() {
  local regex=$1 text=$2
  has_button() { children_of "$regex" | cut -f5 | tr -d '&' | grep -aqxF -- "$text"; }
  wait_until 10 has_button || fail "no button \"$text\" in /$regex/"
  click_button "$regex" "$text"
}

# Closes window /REGEX/ with Escape, after a click on its caption makes it
# the active window.
fit_close() {
  local regex=$1 l t
  read -r l t _ _ <<<"$(window_rect "$regex")"
  [[ -n $l ]] || fail "no window /$regex/ to close"
  click $((l + 60)) $((t + 8))
  key Escape
  wait_no_window "$regex" 10
}

# A title regex for text N of the module: up to its first letter outside
# ASCII (the window list gives the title in the ANSI code page).
fit_title() {
  local title ascii
  title=$(module_text "$1" "$FIT_MODULE_FILE")
  ascii=$(LC_ALL=C sed 's/[^ -~].*//' <<<"$title")
  [[ $ascii == "$title" ]] && printf '^%s$' "$ascii" || printf '^%s' "$ascii"
}

# The rectangle "l t r b" of the first form window on show.
fit_form_rect() {
  list_windows | awk -F'\t' '!done && $1 == "top" && $4 == 1 && $6 == "TovrekForm" { gsub(",", " ", $5); print $5; done = 1 }'
}
no_form() { [[ -z $(fit_form_rect) ]]; }
has_list_entry() { list_items "$1" | cut -f4 | grep -aqxF -- "$2"; }
a_form() { [[ -n $(fit_form_rect) ]]; }
form_count() { list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "TovrekForm"' | grep -c . || true; }
forms_shown() { [[ $(form_count) == "$1" ]]; }

# Clicks the button TEXT of the topmost form.
fit_click_in_top() {
  local hwnd rect
  hwnd=$(list_windows | awk -F'\t' '!done && $1 == "top" && $4 == 1 && $6 == "TovrekForm" { print $2; done = 1 }')
  rect=$(children_of_hwnd "$hwnd" | awk -F'\t' -v text="$1" '{ t = $5; gsub("&", "", t) } !done && $2 == 1 && t == text { print $3; done = 1 }')
  [[ -n $rect ]] || fail "no button \"$1\" in the topmost form"
  # shellcheck disable=SC2046
  click $(rect_centre "$rect")
}

# Closes the one form on show with Escape (after a click on its caption)
# and waits until it is gone.
fit_close_form() {
  local l t
  read -r l t _ _ <<<"$(fit_form_rect)"
  [[ -n $l ]] || fail "no form to close"
  click $((l + 60)) $((t + 8))
  key Escape
  wait_until 10 no_form || fail "the form stayed after Escape"
}

# The forms that need items: the item check at start-up, the parameters
# prompt of an item that asks for them, the saved items from the item menu,
# the refresh rates and the music browser from the command menu.
texts_fit_items() {
  local exe="$APP_WIN\\e2e-helpers\\echo_args.exe" l t r
  use_language_module "$FIT_MODULE_FILE"
  # The check at start-up on, with one item whose program is gone.
  write_menu 24=1 < <(printf 'Ask><%s><><><0><%s><1><0><1><0><0><0><0><0><><        \r\n' "$exe" "$APP_WIN"
    item_line Beta "$exe"
    item_line Gone "$(win_path "$APP_DIR/nowhere/gone.exe")")
  item_line Kept "$exe" >"$APP_DIR/$(module_text 150 "$FIT_MODULE_FILE")"
  start_menu
  wait_window_name "^$(fit_text 990) \\(1\\)\$" 20
  fit_measure item-check
  fit_close_form
  click_first_button
  wait_until 10 a_form || fail "the item asked for no parameters"
  fit_measure parameters
  fit_close_form

  move 512 384
  sleep 0.5
  move "$(bar1_edge_x)" 0
  wait_until 5 bar_shown || fail "bar 1 did not come up again"
  move 22 22
  sleep 0.6
  click 22 22 3
  wait_menus 1 || fail "a right click on the first button opened no item menu"
  sleep 0.3
  # Saved items: below the caption, the music cascade, six entries, two
  # more and four separators.
  # Its entries' height from the menu's own (sixteen entries, seven
  # separators), so that it holds at any DPI: MENU_ROW at 96.
  local b row2 sep
  sep=$(menu_separator)
  IFS=, read -r l t r b <<<"$(menu_rects | head -n 1)"
  row2=$(((b - t - 2 * 3 - 7 * sep) * 2 / 16))
  log "the item menu's entries are $((row2 / 2)) pixels high"
  click $(((l + r) / 2)) $((t + 3 + (10 * row2 + row2 / 2) / 2 + 4 * sep))
  wait_window_name "^$(module_text 970 "$FIT_MODULE_FILE") \\(" 10
  fit_measure saved-items
  fit_close_form

  move 512 384
  sleep 1.5
  open_display_cascade
  hover_display_entry 24 4
  wait_menus 3 || fail "hovering the refresh-rate entry opened no cascade"
  sleep 0.3
  IFS=, read -r l t r _ <<<"$(menu_rects | head -n 1)"
  click $(((l + r) / 2)) $((t + CM_B + CM_H + CM_H / 2))
  wait_until 10 a_form || fail "no refresh-rate dialog"
  fit_measure refresh-rate
  fit_close_form
  move 512 384
  sleep 1.5
  fit_music_browser
}

texts_fit_begin() {
  FIT_MODULE_FILE=$1 FIT_MODULE=$2
  : >"$FIT_FOUND"
  : >"$FIT_FORMS"
}

texts_fit_end() {
  local found
  found=$(sort -u "$FIT_FOUND")
  log "forms measured: $(tr '\t' '\n' <"$FIT_FORMS" | sort -u | tr '\n' '|')"
  [[ -z $found ]] || fail "texts that do not fit in $FIT_MODULE:"$'\n'"$found"
}

fit_text() { module_text "$1" "$FIT_MODULE_FILE"; }

# The forms a first start reaches: the language chooser, the item editor,
# the file browser in each of the editor's modes with the playlist editor,
# the options dialog with each tab, the users dialog, the picture browser
# in each mode the options reach.
texts_fit_forms() {
  local editor options users browser tab tl tt
  editor=$(fit_title 201) options=$(fit_title 601) users=$(fit_title 801) browser=$(fit_title 242)

  # The language chooser comes before any module.
  write_menu < <(for ((s = 1; s <= 80; s++)); do item_line '' ''; done)
  printf 'song.wav\r\n' >"$APP_DIR/fit.qpl"  # a playlist for the playlist editor
  start_tovrek 'Anna/Games'
  wait_window_name '^Tovrek - Choose language$' 30
  FIT_CHOOSER_RECT=$(fit_form_rect)
  log "the language chooser at $FIT_CHOOSER_RECT"
  fit_measure chooser
  click_list_item '^Tovrek - Choose language$' "$(basename "$FIT_MODULE_FILE")"
  click_button '^Tovrek - Choose language$' OK
  wait_window_name "$editor" 30
  fit_measure item-editor

  fit_click_nth "$editor" ... 1
  wait_window_name "$browser" 10
  fit_measure file-browser
  fit_close "$browser"

  fit_click_nth "$editor" ... 3
  wait_window_name "$(fit_title 333)" 10
  fit_measure folder-browser
  fit_close "$(fit_title 333)"
  fit_click_nth "$editor" ... 4
  wait_window_name "$(fit_title 332)" 10
  fit_measure icon-browser
  fit_close "$(fit_title 332)"

  # The sound browser, and its playlist editor.
  fit_click_nth "$editor" ... 5
  wait_window_name "$(fit_title 331)" 10
  fit_measure sound-browser
  fit_click_in_top "$(fit_text 279 | tr -d '&')"
  fit_measure playlist-editor
  # A playlist loaded and files being added: the select buttons show.
  wait_until 5 has_list_entry "$(fit_title 331)" fit.qpl || fail "no playlist fit.qpl in the playlist editor"
  click_list_item "$(fit_title 331)" fit.qpl
  sleep 0.5
  fit_click_in_top "$(fit_text 277 | tr -d '&')"
  sleep 0.5
  fit_measure playlist-adding
  # Cancel goes back a step at a time: from adding, from the editor, then
  # it closes the browser.
  local step
  for step in 1 2 3; do
    fit_click_in_top "$(fit_text 302 | tr -d '&')"
    sleep 1
  done
  wait_until 10 forms_shown 1 || fail "the sound browser stayed after Cancel"

  fit_click "$editor" "$(fit_text 225 | tr -d '&')"
  wait_window_name "$options" 10
  fit_measure options-1
  fit_click "$options" "$(fit_text 610 | tr -d '&')"
  wait_window_name "$users" 10
  fit_measure users
  fit_close "$users"
  tab=$(children_of "$options" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
  IFS=, read -r tl tt _ _ <<<"$tab"
  click $((tl + 20)) $((tt + 10))
  for n in 2 3 4 5; do
    key Right
    fit_measure "options-$n"
  done


  # The bar picture's browser, from the second tab; the options come back.
  key Left Left Left
  fit_click "$options" "$(fit_text 643 | tr -d '&')"
  wait_until 10 no_window "$options" || fail "the options stayed for the picture browser"
  wait_until 10 a_form || fail "no picture browser"
  fit_measure picture-browser
  fit_click_in_top "$(fit_text 302 | tr -d '&')"
  wait_window_name "$options" 10

  # The browser's other picture modes, from the same tab: the pointer, the
  # spacer and the highlight box.
  local caption
  for caption in 624 684 645; do
    fit_click "$options" "$(fit_text "$caption" | tr -d '&')"
    wait_until 10 no_window "$options" || fail "the options stayed for picture mode $caption"
    wait_until 10 a_form || fail "no picture browser for $caption"
    fit_measure "picture-browser-$caption"
    fit_click_in_top "$(fit_text 302 | tr -d '&')"
    wait_window_name "$options" 10
  done
}

# The music browser: Music > Music files > Choose music in the command menu
# of the tray icon.
fit_music_browser() {
  local root l t r y cascade ml mt mr
  open_tray_command_menu
  root=$COMMAND_MENU
  IFS=, read -r l t r _ <<<"$root"
  # Music: eight entries and four separators above it.
  y=$((t + CM_B + 8 * CM_H + 4 * CM_S + CM_H / 2))
  move $(((l + r) / 2)) "$y"
  wait_menus 2 || fail "hovering Music opened no cascade"
  sleep 0.3
  cascade=$(menu_rects | grep -vxF "$root" | head -n 1)
  IFS=, read -r ml mt mr _ <<<"$cascade"
  move $((r - 20)) "$y"
  sleep 0.2
  move $(((ml + mr) / 2)) $((mt + CM_B + CM_H / 2))
  wait_menus 3 || fail "hovering Music files opened no cascade"
  sleep 0.3
  # The cascade that came last, whichever side it opened on.
  cascade=$(menu_rects | grep -vxF -e "$root" -e "$cascade" | head -n 1)
  IFS=, read -r ml mt mr _ <<<"$cascade"
  click $(((ml + mr) / 2)) $((mt + CM_B + CM_H / 2))
  wait_until 10 a_form || fail "Choose music opened no browser"
  fit_measure music-browser
  fit_close_form
}

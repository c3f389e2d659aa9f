#!/usr/bin/env bash
# A folder of 10,000 files opens as pages cut to the 768-pixel screen: the
# first page holds 35 files under its top entry, then a separator and the
# continuation entry, whose cascade is the next page, and so on.
source "$(dirname "$0")/../lib.sh"

use_language_module
start_menu_on_big_folder

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_menus 1 10 || fail "no menu for the folder of 10,000 files"
IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
page=$((3 + MENU_ROW + 6 + 35 * MENU_ROW + 6 + MENU_ROW + 3))
((mb - mt == page)) || fail "the first page is $((mb - mt)) pixels high, not 35 files and the way on"
((mb <= 748)) || fail "the first page runs into the task bar (bottom $mb)"
# The continuation entry is the last: its cascade is the next page, as high.
move $((ml + 40)) $((mb - 3 - 10))
wait_menus 2 10 || fail "the continuation entry opened no second page"
read -r sl st sr sb <<<"$(menu_rects | tail -1 | tr ',' ' ')"
((sb - st == 3 + 36 * MENU_ROW + 6 + MENU_ROW + 3 || sb - st == 3 + 35 * MENU_ROW + 6 + MENU_ROW + 3)) ||
  fail "the second page is $((sb - st)) pixels high"
screenshot "$E2E_TMP/pages.png"
key Escape Escape
wait_menus 0 || fail "Escape did not close the pages"
tovrek_running || fail "Tovrek ended"
pass

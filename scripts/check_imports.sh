#!/bin/bash
# Checks that Tovrek.exe imports, when it loads, only the functions of the
# reviewed list: each of them is in Windows 95 and NT 4, the oldest systems
# the program runs on. A function those lack (or a wide function, which
# Windows 9x has only as a failing stub) is bound at its first call instead,
# with a stand-in (src/platform/win32/win32_late_import.h).
#   scripts/check_imports.sh OBJDUMP PROGRAM LIST
# A new import fails the build: look the function up for Windows 95 and
# NT 4 and either add it to the list or bind it late.
set -euo pipefail
objdump=$1 program=$2 list=$3
imports=$("$objdump" -p "$program" | sed -n '/^The Import Tables/,/^The /p' |
  awk '/DLL Name:/ {dll = toupper($3); next} NF == 3 && $1 ~ /^[0-9a-f]+$/ {print dll, $3}' | sort -u)
[ -n "$imports" ] || { echo "check_imports: no imports read from $program" >&2; exit 1; }
unknown=$(comm -23 <(echo "$imports") <(grep -v '^#' "$list" | sed '/^$/d' | sort -u))
if [ -n "$unknown" ]; then
  echo "check_imports: $program imports functions not in $list:" >&2
  echo "$unknown" | sed 's/^/  /' >&2
  exit 1
fi

# shellcheck shell=bash
# Helpers of the music scenarios, sourced after lib.sh.

# A WAV file of silence: 8 kHz, 8 bits, mono, MS milliseconds long.
#   make_wav FILE MS
make_wav() {
  local file=$1 ms=$2 bytes
  bytes=$((ms * 8))
  {
    printf 'RIFF'
    le32 $((36 + bytes))
    printf 'WAVEfmt '
    le32 16
    printf '\x01\x00\x01\x00'   # PCM, one channel
    le32 8000                   # samples a second
    le32 8000                   # bytes a second
    printf '\x01\x00\x08\x00'   # block of one byte, 8 bits a sample
    printf 'data'
    le32 "$bytes"
    head -c "$bytes" /dev/zero | tr '\0' '\200'
  } >"$file"
}

le32() {
  local n=$1
  printf "\\x$(printf %02x $((n & 255)))\\x$(printf %02x $(((n >> 8) & 255)))"
  printf "\\x$(printf %02x $(((n >> 16) & 255)))\\x$(printf %02x $(((n >> 24) & 255)))"
}

# The MCI command strings sent, one a line, from Wine's trace of the mci
# channel (start Tovrek with WINEDEBUG=trace+mci). Wine's own opens of a
# file named in a command ("open <file> wait") are listed too.
mci_commands() {
  grep -a 'mciSendStringW (L"' "$WINE_LOG" |
    sed -n 's/.*mciSendStringW (L"\(.*\)", [0-9A-Fa-f]*, [0-9]*, [0-9A-Fa-f]*)$/\1/p' |
    sed 's/\\"/"/g; s/\\\\/\\/g' || true
}

# Succeeds when a command sent matches the extended regular expression RE.
mci_sent() { mci_commands | grep -E -q -- "$1"; }

# Succeeds while Tovrek.exe holds the file FILE open.
tovrek_holds() {
  local pid fd
  for pid in $(tovrek_pids); do
    for fd in /proc/"$pid"/fd/*; do
      [[ $(readlink "$fd" 2>/dev/null) == "$1" ]] && return 0
    done
  done
  return 1
}

tovrek_lets_go() { ! tovrek_holds "$1"; }

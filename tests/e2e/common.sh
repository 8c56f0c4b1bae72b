# Sourced by the end-to-end scripts, tests/deps.sh and scripts/bench: a
# private work folder with its own XDG folders, home and browser launcher
# stand-in, pass/fail counting, bounded polling, an Xvfb display and the
# settings scramble.
#
# The sourcing script calls start_xvfb if it needs a display, adds every
# process it starts to $pids, and ends with "finish".
set -uo pipefail

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME" "$work/bin"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset BROWSER WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORM DISPLAY
# No session bus: without this, libdbus would start a bus of its own for the
# program, and that bus would outlive the test.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

# The system's browser launcher, replaced by a stand-in that logs its argument.
opened=$work/opened
cat > "$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >> "$opened"
STANDIN
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

passed=0 failed=0
pass() { passed=$((passed + 1)); echo "ok: $*"; }
fail() { failed=$((failed + 1)); echo "FAILED: $*"; }

# wait_until <seconds> <command…>: polls every 50 ms.
wait_until() {
  local deadline=$(( $(date +%s%N) + ${1%.*} * 1000000000 )); shift
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
alive() { kill -0 "$1" 2>/dev/null; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# ended_within <seconds> <pid>: the process ends in time; its status in $status.
ended_within() {
  wait_until "$1" ended "$2" || return 1
  wait "$2"; status=$?
}

# A second copy ($second), started while the first ($first) runs, shows only
# its message and, once that is answered, ends with status 0; the first runs on.
#   second_copy_refused <seconds to show> <seconds to end> <shown> <answer> <ended> <first untouched> <pass text> <no-message text>
# The suite's checks: <shown> succeeds once the message, and no other window,
# is up; <answer> answers it; <ended> <seconds> <pid> succeeds once the copy
# has ended, its status in $status (ended_within, or the suite's own);
# <first untouched> is what else must hold of the first copy (true for nothing).
second_copy_refused() {
  local show=$1 end=$2 shown=$3 answer=$4 ended_in=$5 untouched=$6 ok_text=$7 no_message=$8
  if ! wait_until "$show" "$shown"; then fail "$no_message"; return; fi
  "$answer"
  if ! "$ended_in" "$end" "$second"; then fail "the refused copy did not end"; return; fi
  if [ "$status" -eq 0 ] && alive "$first" && "$untouched"; then
    pass "$ok_text"
  else
    fail "second copy status $status, first alive: $(alive "$first" && echo yes || echo no)"
  fi
}

pids=()
cleanup() {
  local p
  for (( p=${#pids[@]}-1; p>=0; p-- )); do kill -9 "${pids[p]}" 2>/dev/null || true; done
  if [ "$failed" -ne 0 ]; then
    for log in "$work"/*.log; do [ -e "$log" ] && { echo "--- $(basename "$log")"; tail -n 15 "$log"; }; done
  fi
  if [ -n "${KEEP_WORK:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and reports its number. Without -noreset
# it resets when its last client goes, refusing the next.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_until 10 test -s "$work/display" || { echo "Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
  live_display=":$(head -n 1 "$work/display")"
  wait_until 10 env DISPLAY="$live_display" xdpyinfo || { echo "Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
}

# The settings scramble (the text reversed, every code raised by 85) of an
# ASCII text, as Qt writes it in a value: codes up to 127 as they are, above
# as UTF-8.
scramble() {
  local text=$1 out="" i code
  for (( i=${#text}-1; i>=0; i-- )); do
    printf -v code '%d' "'${text:i:1}"
    code=$((code + 85))
    if [ "$code" -lt 128 ]; then out+=$(printf "\\x$(printf %x "$code")")
    else out+=$(printf "\\x$(printf %x $((0xC0 | code >> 6)))\\x$(printf %x $((0x80 | (code & 63))))"); fi
  done
  printf '%s' "$out"
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

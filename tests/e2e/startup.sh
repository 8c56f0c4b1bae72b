#!/usr/bin/env bash
# End to end: starts where starting is fragile. Each start must give the
# input window, or the program's own plain refusal with status 1, never an
# abort; and SIGTERM must end the program within a few seconds even while
# its UI thread is stuck.
#   - an X server just started, which resets whenever its last client leaves
#     and drops a connection arriving meanwhile, on a busy machine;
#   - a display that answers the program's check but then drops Qt;
#   - scale settings of no use (zero, not a number, far too large);
#   - fonts at an absurd resolution from the X server's resources.
#
#   startup.sh <executable> [starts on a resetting server, 10 by default]
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
starts=${2:-10}
prog=$(basename "$exe")
. "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
main_title='^VX Zavovidovu v1\.0$'
# window_on <display> <pid>: the input window of that copy is on screen.
window_on() { [ -n "$(env DISPLAY="$1" xdotool search --all --onlyvisible --pid "$2" --name "$main_title" 2>/dev/null)" ]; }
settled_on() { window_on "$1" "$2" || ended "$2"; }

# A fresh home for each start: runtime, config and cache folders of its own,
# so that no start waits on the lock of the one before.
n=0
fresh_home() {
  n=$((n + 1))
  local home=$work/start$n
  export HOME=$home/home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  log=$home/app.log
}
stop() { kill -9 "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
# handles <pid> <signal number>: the process has its handler for the signal.
handles() { local mask; mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) && (( 0x$mask >> ($2 - 1) & 1 )); }

# --- A just-started X server that resets, on a busy machine -----------------
# Both cores are kept busy, and the server runs at the lowest priority while
# the program connects, so it is slow to notice a client leave: the moment
# when a reset drops a new connection, which an idle machine rarely hits,
# comes at nearly every start. Once the program has connected the server
# gets its priority back, so that each start stays quick.
hogs=()
for _ in 1 2; do
  ( while :; do :; done ) &
  hogs+=("$!"); pids+=("$!")
done
bad=0 first_bad=""
for (( i = 1; i <= starts; i++ )); do
  fresh_home
  rm -f "$work/fresh.display"
  nice -n 19 Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/fresh.display" > "$work/fresh-xvfb.log" 2>&1 &
  xvfb=$!; pids+=("$xvfb")
  if ! wait_until 20 test -s "$work/fresh.display"; then
    bad=$((bad + 1)); first_bad=${first_bad:-"start $i: Xvfb did not start"}; stop "$xvfb"; continue
  fi
  display=":$(head -n 1 "$work/fresh.display")"
  DISPLAY=$display "$exe" > "$log" 2>&1 &
  app=$!; pids+=("$app")
  sleep 0.5
  renice -n 0 -p "$xvfb" > /dev/null
  wait_until 30 settled_on "$display" "$app"
  if ! alive "$app" || ! window_on "$display" "$app"; then
    bad=$((bad + 1))
    first_bad=${first_bad:-"start $i: $(alive "$app" && echo "no window" || { wait "$app"; echo "status $?"; }); $(head -c 300 "$log" | tr '\n' ' ')"}
  fi
  stop "$app"; kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
done
for hog in "${hogs[@]}"; do stop "$hog"; done
if [ "$bad" -eq 0 ]; then
  pass "$starts starts on a just-started, resetting X server with both cores busy: a window each time"
else
  fail "$bad of $starts starts on a resetting X server gave no window; first: $first_bad"
fi

# The steady display for the rest.
start_xvfb
export DISPLAY=$live_display

# --- A display that answers the check, then drops Qt -------------------------
# A stand-in X server that accepts one client (the program's check, which it
# keeps) and drops every later one (Qt's): Qt's fatal error becomes the
# program's plain message and status 1, not an abort.
python3 - "$work/fake.display" <<'SERVER' &
import random, socket, struct, sys
listener = socket.socket(socket.AF_UNIX)
while True:
    number = random.randint(900, 999)
    try:
        listener.bind('\0/tmp/.X11-unix/X%d' % number)
        break
    except OSError:
        pass
listener.listen(4)
open(sys.argv[1], 'w').write('%d\n' % number)
first, _ = listener.accept()
first.recv(4096)  # the connection setup: byte order, version, no authorization
# Success, protocol 11.0, and 8 words of server data: no vendor, no pixmap
# formats, no screens.
first.sendall(struct.pack('<BxHHH', 1, 11, 0, 8)
              + struct.pack('<IIIIHHBBBBBBBB4x', 0, 0x200000, 0x1fffff, 0, 0, 65535, 0, 0, 0, 0, 32, 32, 8, 255))
while True:
    listener.accept()[0].close()
SERVER
fake=$!; pids+=("$fake")
if wait_until 10 test -s "$work/fake.display"; then
  fake_display=":$(head -n 1 "$work/fake.display")"
  fresh_home
  timeout 20 env DISPLAY="$fake_display" "$exe" > "$log" 2>&1
  status=$?
  if [ "$status" -eq 1 ] && grep -qF "$prog cannot reach the display it was given (DISPLAY=$fake_display, QT_QPA_PLATFORM=xcb)" "$log" \
     && ! grep -q 'no Qt platform plugin could be initialized' "$log"; then
    pass "a display that drops Qt after the check: status 1 and the program's own message"
  else
    fail "a display that drops Qt after the check: status $status, said: $(head -c 400 "$log")"
  fi
else
  fail "the stand-in X server did not start"
fi
stop "$fake"

# --- Scale settings of no use ------------------------------------------------
# Each is ignored, with a line naming it: the window comes up at the normal
# scale, and SIGTERM ends the program at once as it always does.
while read -r name value; do
  fresh_home
  env "$name=$value" "$exe" > "$log" 2>&1 &
  app=$!; pids+=("$app")
  if ! { wait_until 15 settled_on "$DISPLAY" "$app" && window_on "$DISPLAY" "$app"; }; then
    fail "$name=$value: $(alive "$app" && echo "no window" || echo ended); said: $(head -c 300 "$log")"
  elif ! { kill -TERM "$app"; ended_within 3 "$app" && [ "$status" -eq 0 ]; }; then
    fail "$name=$value: SIGTERM did not end the program with status 0 within 3 s"
  elif ! grep -qF "$prog ignores $name=$value" "$log"; then
    fail "$name=$value: not named as ignored; said: $(head -c 300 "$log")"
  else
    pass "$name=$value: ignored, a window, and SIGTERM ends the program"
  fi
  stop "$app"
done <<SETTINGS
QT_SCALE_FACTOR 0
QT_SCALE_FACTOR nan
QT_SCALE_FACTOR 1e9
QT_SCALE_FACTOR -1
QT_SCREEN_SCALE_FACTORS inf
QT_SCREEN_SCALE_FACTORS 1e9
QT_FONT_DPI 100000
SETTINGS

# --- SIGTERM while the UI thread is stuck ------------------------------------
# Xft.dpi in the server's resources, as a desktop's settings daemon sets it,
# is no environment variable to check: at 100000 dpi the UI thread lays out
# fonts for minutes. The request to end still ends the program, by SIGTERM,
# a few seconds on; the lock it leaves is taken over by the next start.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t100000\n')"
fresh_home
"$exe" > "$log" 2>&1 &
app=$!; pids+=("$app")
if wait_until 15 handles "$app" 15 && wait_until 15 window_on "$DISPLAY" "$app"; then
  sleep 1
  kill -TERM "$app"
  if ended_within 10 "$app" && [ "$status" -eq 143 ]; then
    pass "SIGTERM while the UI thread is stuck ends the program within 10 s"
  else
    fail "SIGTERM while the UI thread is stuck: $(alive "$app" && echo "still running after 10 s" || echo "status $status")"
  fi
else
  fail "Xft.dpi 100000: the program did not start"
fi
stop "$app"
xprop -root -remove RESOURCE_MANAGER

finish

#!/usr/bin/env bash
# End to end: the program started where its display cannot be reached ends
# with its own message and status 1, never an abort inside Qt; beside a live
# X display, a dead Wayland display does not stop it.
#
#   display.sh <executable>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
source "$(dirname "$0")/common.sh"
start_xvfb

# A Wayland socket whose compositor is gone: the file is there, nobody listens.
dead_socket=$XDG_RUNTIME_DIR/wayland-dead
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$dead_socket"
# Nothing serves display 999 here: no socket in /tmp/.X11-unix, and none abstract.
stale=:999

given="cannot reach the display it was given"
none="needs a display to show its windows, and none is set"

# refused <case> <what it says> <environment…> [-- <arguments…>]: status 1
# within bounds, the program's own message naming what was given, and
# nothing from Qt.
refused() {
  local name=$1 says=$2; shift 2
  local status environment=() arguments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift && arguments=("$@")
  timeout 20 env "${environment[@]}" "$exe" "${arguments[@]}" > "$work/refused.out" 2>&1
  status=$?
  if [ "$status" -eq 1 ] && grep -qF "ZOVuruZivizudeza $says" "$work/refused.out" \
     && grep -q 'xvfb-run -a ZOVuruZivizudeza' "$work/refused.out" && ! grep -q 'qt\.qpa' "$work/refused.out"; then
    pass "$name: status 1 and the program's own message"
  else
    fail "$name: status $status, said: $(head -c 400 "$work/refused.out")"
  fi
}

#       case                                          it says                                          environment
refused "stale DISPLAY"                               "$given (DISPLAY=$stale)"                        DISPLAY=$stale
refused "dead WAYLAND_DISPLAY socket"                 "$given (WAYLAND_DISPLAY=$dead_socket)"          WAYLAND_DISPLAY=$dead_socket
refused "WAYLAND_DISPLAY without a socket"            "$given (WAYLAND_DISPLAY=wayland-none)"          WAYLAND_DISPLAY=wayland-none XDG_SESSION_TYPE=wayland
refused "both dead"                                   "$given (DISPLAY=$stale, WAYLAND_DISPLAY=$dead_socket)" DISPLAY=$stale WAYLAND_DISPLAY=$dead_socket
refused "both dead in a Wayland session"              "$given (DISPLAY=$stale, WAYLAND_DISPLAY=wayland-none)" DISPLAY=$stale WAYLAND_DISPLAY=wayland-none XDG_SESSION_TYPE=wayland
refused "QT_QPA_PLATFORM=xcb with a stale DISPLAY"    "$given (DISPLAY=$stale, QT_QPA_PLATFORM=xcb)"   QT_QPA_PLATFORM=xcb DISPLAY=$stale
refused "QT_QPA_PLATFORM=wayland with a dead socket"  "$given (WAYLAND_DISPLAY=$dead_socket, QT_QPA_PLATFORM=wayland)" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$dead_socket DISPLAY=$live_display
refused "no display at all"                           "$none"
# Qt's own options count as Qt counts them, and a platform Qt does not have,
# or one for a console without a desktop, is refused before Qt aborts on it.
platform="cannot show its windows through the platform"
refused "-display naming a dead display"              "$given (-display $stale)"                       DISPLAY=$live_display -- -display $stale
refused "-platform xcb with a dead -display"          "$given (-display $stale, -platform xcb)"        DISPLAY=$live_display -- -platform xcb -display $stale
refused "-platform xcb with no X server"              "$none"                                          -- -platform xcb
refused "-platform wayland with no compositor"        "$given (-platform wayland)"                     DISPLAY=$live_display -- -platform wayland
refused "--platform wayland with no compositor"       "$given (-platform wayland)"                     DISPLAY=$live_display -- --platform wayland
refused "-platform nonexistent"                       "$platform \"nonexistent\" (-platform nonexistent)" DISPLAY=$live_display -- -platform nonexistent
refused "QT_QPA_PLATFORM=nonexistent"                 "$platform \"nonexistent\" (QT_QPA_PLATFORM=nonexistent)" QT_QPA_PLATFORM=nonexistent DISPLAY=$live_display
refused "QT_QPA_PLATFORM=eglfs"                       "$platform \"eglfs\" (QT_QPA_PLATFORM=eglfs)"  QT_QPA_PLATFORM=eglfs DISPLAY=$live_display
refused "QT_QPA_PLATFORM=linuxfb"                     "$platform \"linuxfb\" (QT_QPA_PLATFORM=linuxfb)" QT_QPA_PLATFORM=linuxfb DISPLAY=$live_display
refused "-platform beats a good QT_QPA_PLATFORM"      "$platform \"linuxfb\" (-platform linuxfb)"    QT_QPA_PLATFORM=xcb DISPLAY=$live_display -- -platform linuxfb

# A dead WAYLAND_DISPLAY beside a live DISPLAY, even in a session that calls
# itself Wayland: the program starts on X11.
started() { [ -n "$(env DISPLAY="$live_display" xdotool search --onlyvisible --name '^VX Zavovidovu v1\.0$' 2>/dev/null)" ]; }
while read -r name wayland session; do
  env DISPLAY="$live_display" WAYLAND_DISPLAY="$wayland" XDG_SESSION_TYPE="$session" "$exe" > "$work/started.log" 2>&1 &
  app=$!
  pids+=("$app")
  if wait_until 20 started; then
    pass "$name beside a live DISPLAY: the program starts on X11"
  else
    fail "$name beside a live DISPLAY: no window; $(alive "$app" || echo "ended: ")$(tail -n 3 "$work/started.log")"
  fi
  kill -9 "$app"; wait "$app" 2>/dev/null
  wait_until 5 ! started
done <<CASES
dead-WAYLAND_DISPLAY-socket $dead_socket x11
dead-WAYLAND_DISPLAY-in-a-Wayland-session $dead_socket wayland
CASES

finish

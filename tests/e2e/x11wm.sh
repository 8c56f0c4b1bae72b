#!/usr/bin/env bash
# End to end under an X11 window manager on Xvfb: openbox, or KWin's X11
# window manager (kwin_x11, with a session bus of its own). What the window
# manager is told about the fixed-size windows (their Motif hints, the
# actions it then allows), a minimize the program turns down, the keyboard
# after About, and a second copy's message over the first copy's exit screen.
#
#   x11wm.sh <executable> openbox|kwin
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
wm=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_xvfb
export DISPLAY=$live_display

case $wm in
  openbox) openbox --sm-disable > "$work/wm.log" 2>&1 & ;;
  kwin)
    # kwin_x11 wants a session bus: one of its own, which the suite ends
    # itself (dbus-run-session, killed, would leave its bus behind). And it
    # is a Qt program: it must not take the suite's platform.
    dbus-daemon --session --nofork --print-address=3 3> "$work/bus" > "$work/bus.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -s "$work/bus" || { fail "no session bus for kwin_x11"; finish; exit; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus") QT_QPA_PLATFORM=xcb kwin_x11 --replace > "$work/wm.log" 2>&1 & ;;
  *) fail "no such window manager: $wm"; finish; exit ;;
esac
pids+=($!)
wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
if ! wait_until 30 wm_up; then fail "$wm did not start"; finish; exit; fi
sleep 1 # kwin_x11 takes the selection before it manages windows

main_title='VX Zavovidovu v1.0'
box_title='VX Zavovidovu'
runs=0
start_app() { # start_app: a copy of the program; sets $app and $log
  runs=$((runs + 1))
  log=$work/app-$runs.log
  env QT_QPA_PLATFORM=xcb "$exe" > "$log" 2>&1 &
  app=$!
  pids+=("$app")
}
stop_app() { kill -9 "$app" 2>/dev/null; wait "$app" 2>/dev/null; }
xkeys() { xdotool key --delay 60 "$@"; sleep 0.2; }
# The window that has the keyboard, and whether it is titled so.
focused() { xdotool getwindowfocus; }
active() { xdotool getactivewindow; }
titled_focus() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
# The program's mapped windows of a title: windows <pid> <title>
windows() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null; }
count_windows() { windows "$1" "$2" | wc -l; }
windows_are() { [ "$(count_windows "$1" "$main_title")" -eq "$2" ] && [ "$(count_windows "$1" "$box_title")" -eq "$3" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# The fields of a window's Motif hints: flags, functions, decorations.
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\),.*/\1 \2 \3/p'; }

# hints_are <what> <window> <functions> <decorations>: the exact Motif hints
# (Move 4, Minimize 8, Close 32; border 2, title 8, menu 16, Minimize 32),
# and the window manager allows neither Resize nor Maximize.
hints_are() {
  local got actions
  got=$(motif "$2")
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  if [ "$got" = "0x3 $3 $4" ] && [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]]; then
    pass "$wm: the $1's hints offer $5, and no Resize or Maximize"
  else
    fail "$wm: the $1's hints: $got (expected 0x3 $3 $4); $actions"
  fi
}

# 1. The Motif hints of every fixed-size window, and a minimize of About,
#    which has no Minimize button, turned down.
start_app
if wait_until 20 titled_focus "$main_title"; then
  input=$(focused)
  hints_are "input window" "$input" 0x2c 0x3a "Move, Minimize and Close"
  xkeys alt+h a
  if wait_until 10 windows_are "$app" 2 0 && wait_until 5 titled_focus "$main_title"; then
    about=$(focused)
    hints_are "About window" "$about" 0x24 0x1a "Move and Close"
    # Both window managers still offer Minimize on a dialog; asked, the
    # program brings About (and with it its window) straight back.
    xdotool windowminimize "$about"
    sleep 1
    if wait_until 5 viewable "$about" && wait_until 5 viewable "$input" && wait_until 5 titled_focus "$main_title"; then
      xkeys Escape
      if wait_until 5 windows_are "$app" 1 0; then
        pass "$wm: a minimize of About is turned down; About and its window stay and About takes Escape"
      else
        fail "$wm: About did not take Escape after a minimize"
      fi
    else
      fail "$wm: About minimized: $(xprop -id "$about" WM_STATE | tr '\n' ' ')"
    fi
  else
    fail "$wm: About did not open"
  fi
  wait_until 5 titled_focus "$main_title"
  xkeys alt+f Return # the reading asked for with no name yet
  if wait_until 10 titled_focus "$box_title"; then
    hints_are "message box" "$(focused)" 0x24 0x1a "Move and Close"
    xkeys Return
  else
    fail "$wm: no message for a reading without a name"
  fi
  wait_until 5 titled_focus "$main_title"
  xdotool type --delay 40 silver
  xkeys alt+f Return
  if wait_until 10 windows_are "$app" 1 0 && wait_until 5 titled_focus "$main_title" && [ "$(focused)" != "$input" ]; then
    hints_are "result window" "$(focused)" 0x2c 0x3a "Move, Minimize and Close"
  else
    fail "$wm: no result window"
  fi
  xkeys alt+b
  wait_until 10 titled_focus "$main_title"
  sleep 0.3
  xkeys alt+f x
  if wait_until 10 titled_focus "$main_title" && [ "$(focused)" != "$input" ]; then
    exit_screen=$(focused)
    hints_are "exit screen" "$exit_screen" 0x24 0x1a "Move and Close"

    # 2. A second copy's message comes above the first copy's exit screen,
    #    which stays on top, and takes the keyboard; once it is answered the
    #    exit screen takes the keyboard again.
    first=$app
    start_app
    second=$app
    box_of_second() { [ -n "$(windows "$second" "$box_title")" ]; }
    if wait_until 20 box_of_second; then
      box=$(windows "$second" "$box_title" | head -n 1)
      on_top() {
        local stacking; stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tr '\n' ' ')
        [[ $stacking == *"$(printf '0x%x' "$exit_screen") "*"$(printf '0x%x' "$box") " ]] &&
          [ "$(active)" = "$box" ] && [ "$(focused)" = "$box" ]
      }
      if wait_until 5 on_top; then
        pass "$wm: the second copy's message is above the first copy's exit screen, and active"
      else
        fail "$wm: the second copy's message is hidden or not active: active $(active), box $box, exit screen $exit_screen; $(xprop -root _NET_CLIENT_LIST_STACKING)"
      fi
      xkeys Return
      if wait_until 10 ended "$second"; then
        wait "$second"; status=$?
        if [ "$status" -eq 0 ]; then pass "$wm: Return answers the message; the second copy ends"; else fail "$wm: the second copy ended with $status"; fi
      else
        fail "$wm: the second copy's message did not take Return"
      fi
      app=$first
      if wait_until 5 titled_focus "$main_title" && [ "$(focused)" = "$exit_screen" ]; then
        xkeys Return # its Exit button
        if wait_until 10 ended "$first"; then
          pass "$wm: the exit screen takes the keyboard again; Return ends the first copy"
        else
          fail "$wm: the exit screen did not take Return after the message"
        fi
      else
        fail "$wm: the keyboard did not come back to the exit screen: focus $(focused), exit screen $exit_screen"
      fi
    else
      fail "$wm: the second copy showed no message"
    fi
  else
    fail "$wm: no exit screen"
  fi
else
  fail "$wm: no input window"
fi
stop_app

# 3. The keyboard after About, when the window below was clicked meanwhile:
#    Alt+H, A; a click on the input window; Escape. Typed keys then reach the
#    input window: a name and File, Mayan Horoscope bring the result window.
#    (The check that matters is marked KEYBOARD AFTER ABOUT.)
start_app
if wait_until 20 titled_focus "$main_title"; then
  input=$(focused)
  xkeys alt+h a
  if wait_until 10 windows_are "$app" 2 0; then
    eval "$(xdotool getwindowgeometry --shell "$input")"
    xdotool mousemove $((X + 20)) $((Y + HEIGHT - 20)) click 1
    sleep 0.5
    xkeys Escape
    if wait_until 10 windows_are "$app" 1 0; then
      sleep 0.5
      xdotool type --delay 40 silver
      xkeys alt+f Return
      result_came() { windows_are "$app" 1 0 && [ "$(windows "$app" "$main_title")" != "$input" ]; }
      if wait_until 10 result_came; then
        pass "$wm: KEYBOARD AFTER ABOUT: after About closes the input window takes typed keys"
      else
        fail "$wm: KEYBOARD AFTER ABOUT: after About closed, typed keys did not reach the input window (focus $(focused), input $input; $(count_windows "$app" "$box_title") message)"
      fi
    else
      fail "$wm: About did not take Escape after a click on its window"
    fi
  else
    fail "$wm: About did not open"
  fi
else
  fail "$wm: no input window"
fi
stop_app

finish

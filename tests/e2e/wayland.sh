#!/usr/bin/env bash
# End to end on Wayland: the built program as a native client of a real
# compositor (weston, drawing into a window of the script's own Xvfb, which
# gives it a keyboard and a mouse that xdotool drives), with wl-clipboard as
# the other program on the clipboard.
#
#   wayland.sh <executable>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
here=$(dirname "$0")
source "$here/common.sh"
start_xvfb
cat "$here/../lsan.supp" "$here/wayland-lsan.supp" > "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"
export DISPLAY=$live_display # for weston and xdotool; the program never sees it

# kiosk-shell centres each fixed-size window on its 1024x640 output, so the
# windows' controls sit at known points of weston's window.
weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --no-config --idle-time=0 \
       --width=1024 --height=640 --socket=zv-wayland --log="$work/weston.log" > /dev/null 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=zv-wayland
if ! wait_until 15 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
  fail "weston did not start"; finish; exit
fi
# weston takes keys only while its window has the X focus.
compositor_focused() {
  local w; w=$(xdotool search --class '^Weston Compositor$' | head -n 1)
  [ -n "$w" ] && xdotool windowfocus "$w" && [ "$(xdotool getwindowfocus)" = "$w" ]
}
if ! wait_until 15 compositor_focused; then
  fail "weston's window did not come up"; finish; exit
fi

runs=0
start_app() { # start_app [VAR=value…]: the program on Wayland, logging its protocol traffic; sets $app and $log
  runs=$((runs + 1))
  log=$work/app-$runs.log
  env -u DISPLAY WAYLAND_DEBUG=client "$@" "$exe" > "$log" 2>&1 &
  app=$!
  pids+=("$app")
}
# A window the program titled after line <from> of its log and that the
# compositor then gave the keyboard: shown_after <log> <from> <title>
shown_after() {
  tail -n +"$2" "$1" | sed -n "/ -> xdg_toplevel@[0-9]*\.set_title(\"$3\")/,\$p" | grep -q 'wl_keyboard@[0-9]*\.enter('
}
lines() { wc -l < "$1"; }
# A menu the program opened after line <from> and the compositor configured.
popup_after() { tail -n +"$2" "$1" | sed -n '/ -> xdg_surface@[0-9]*\.get_popup(/,$p' | grep -q 'xdg_surface@[0-9]*\.configure('; }
# The compositor gives the keyboard to one surface at a time, and wl-copy and
# wl-paste take it for a moment: keys wait until the program has it back.
# A focus change still on its way shows as a leave a moment later: the
# keyboard counts as back when it stays for a fifth of a second.
has_keyboard() { [ "$(grep -oE 'wl_keyboard@[0-9]+\.(enter|leave)' "$1" | tail -n 1 | cut -d. -f2)" = enter ]; }
keyboard_settled() { has_keyboard "$1" && sleep 0.2 && has_keyboard "$1"; }
keys() { # keys <log> <xdotool command…>
  local log=$1; shift
  wait_until 5 keyboard_settled "$log" && xdotool "$@"
}
main_title='VX Zavovidovu v1.0'
box_title='VX Zavovidovu'

# Qt 6.4's Wayland plugin now and then deadlocks in its own teardown at the
# very end of a process (its event thread waits for a read that never comes).
# The program ends on Wayland before that teardown; should a process still
# hang there, after it has closed all it had, it is noted and killed.
# finished <seconds> <pid> <log>: the process ended (status in $status) or hangs there.
finished() {
  if ended_within "$1" "$2"; then
    return 0
  elif grep -q ' -> xdg_wm_base@[0-9]*\.destroy()' "$3"; then
    echo "note: process $2 hangs in Qt's Wayland teardown; killed"
    kill -9 "$2"; wait "$2" 2>/dev/null; status=0
  else
    return 1
  fi
}

paste() { timeout 5 wl-paste --no-newline 2>/dev/null; }
paste_is() { [ "$(paste)" = "$1" ]; }
paste_empty() { [ -z "$(paste)" ]; }
# The other program's copy. A compositor takes a new clipboard owner only
# with the serial of a recent input event of the owner's own: after this,
# the program needs a key press before its guard can take the clipboard.
copy_elsewhere() {
  timeout 60 wl-copy --foreground "$1" &
  pids+=($!)
  wait_until 10 paste_is "$1"
}
# hover <x> <y>: the mouse comes from the picture and moves onto a point
hover() { wait_until 5 keyboard_settled "$first_log"; xdotool mousemove 700 300; sleep 0.1; xdotool mousemove "$1" "$2"; sleep 0.1; xdotool mousemove $(($1 + 3)) $(($2 + 2)); }

# 1. It starts as a native Wayland client, and a second copy is refused.
start_app
first=$app first_log=$log
if wait_until 20 shown_after "$first_log" 1 "$main_title"; then
  pass "the program starts on Wayland with its input window"
else
  fail "no input window on Wayland"
fi
start_app
second=$app
# The message, titled after the program, and never its input window.
only_message_shown() { shown_after "$log" 1 "$box_title" && ! grep -qF "set_title(\"$main_title\")" "$log"; }
answer_message() { keys "$log" key Return; }
second_finished() { finished "$1" "$2" "$log"; }
second_copy_refused 20 20 only_message_shown answer_message second_finished true \
  "a second copy is refused with its message and ends; the first runs on" \
  "the second copy showed no message, or showed another window"

# 2. A reading leaves nothing to paste, although another program had copied text.
if copy_elsewhere "words from another program"; then
  from=$(lines "$first_log")
  keys "$first_log" type --delay 30 "silver"
  menu_from=$(lines "$first_log")
  keys "$first_log" key alt+f # File, then its first entry
  wait_until 5 popup_after "$first_log" "$menu_from"
  keys "$first_log" key Return
  if wait_until 15 shown_after "$first_log" "$from" "$main_title"; then
    if wait_until 5 paste_empty; then pass "a reading leaves the clipboard empty"; else fail "pasted after a reading: $(paste)"; fi
  else
    fail "no result window"
  fi
else
  fail "wl-copy could not set the clipboard"
fi

# 3. Hovering over either box leaves nothing to paste.
while read -r box x y; do
  if copy_elsewhere "copied over the $box"; then
    keys "$first_log" key Tab # a key press in the program, as a user's
    if ! paste_is "copied over the $box"; then
      fail "a key press alone emptied the clipboard: $(paste)"
      continue
    fi
    hover "$x" "$y"
    if wait_until 5 paste_empty; then
      pass "moving the mouse over the $box leaves the clipboard empty"
    else
      fail "pasted after hovering over the $box: $(paste)"
    fi
  else
    fail "wl-copy could not set the clipboard"
  fi
done <<'BOXES'
key-words-box 400 322
description-box 400 390
BOXES

# 4. The exit screen comes up with the keyboard: Return leaves through its Exit button.
from=$(lines "$first_log")
keys "$first_log" key alt+e # the result window's Exit button
if wait_until 10 shown_after "$first_log" "$from" "$main_title"; then
  keys "$first_log" key Return
  if finished 20 "$first" "$first_log"; then
    if [ "$status" -eq 0 ]; then pass "the exit screen takes the keyboard; Return ends the program"; else fail "exit status $status"; fi
  else
    fail "Return on the exit screen did not end the program"
  fi
else
  fail "no exit screen"
fi

# 5. A stale DISPLAY beside a live Wayland display: the program chooses Wayland.
start_app DISPLAY=:999 XDG_SESSION_TYPE=x11
if wait_until 20 shown_after "$log" 1 "$main_title"; then
  pass "a stale DISPLAY beside a live WAYLAND_DISPLAY starts on Wayland"
else
  fail "with a stale DISPLAY beside Wayland: $(grep -v '^\[' "$log" | tail -n 3)"
fi
kill -9 "$app"; wait "$app" 2>/dev/null

# 6. About, a child window, gets Qt's own title bar (kiosk-shell shows the
#    main windows full screen, without one), which draws a Maximize button
#    whatever the window's flags. A click there is turned down: the program
#    asks at once for the normal state back. (weston 10's kiosk-shell answers
#    with no new configure, and once About has been maximized it gives the
#    keyboard back to no window: this comes last.)
start_app
first_log=$log
wait_until 20 shown_after "$first_log" 1 "$main_title"
from=$(lines "$first_log")
keys "$first_log" key alt+h # Help, then About once the menu is open
wait_until 10 popup_after "$first_log" "$from"
keys "$first_log" key a
about_shown() { tail -n +"$from" "$first_log" | grep -q ' -> xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@'; }
if wait_until 20 about_shown && wait_until 5 keyboard_settled "$first_log"; then
  about=$(tail -n +"$from" "$first_log" | grep -o ' -> xdg_toplevel@[0-9]*\.set_parent(' | head -n 1 | grep -o 'xdg_toplevel@[0-9]*')
  read -r w h < <(tail -n +"$from" "$first_log" | sed -n '/set_parent(/,$p' |
                  grep -oE 'set_window_geometry\(0, 0, [0-9]+, [0-9]+\)' | head -n 1 | grep -oE '[0-9]+, [0-9]+\)$' | tr -d ',)')
  # kiosk-shell centres About on its output; Maximize is the middle one of
  # the three buttons at the right of Qt's title bar.
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --class '^Weston Compositor$' | head -n 1)")"
  click_from=$(lines "$first_log")
  x=$((X + (1024 - w) / 2 + w - 40)) y=$((Y + (640 - h) / 2 + 15))
  xdotool mousemove $((x - 30)) "$y"; sleep 0.2; xdotool mousemove "$x" "$y"; sleep 0.3; xdotool click 1
  # The request from Qt's title bar, then the program's own unset.
  turned_down() {
    tail -n +"$click_from" "$first_log" | awk -v t="$about" '
      index($0, "-> " t ".set_maximized()") { asked = 1 }
      asked && index($0, "-> " t ".unset_maximized()") { undone = 1 }
      END { exit !undone }'
  }
  if wait_until 10 turned_down; then
    pass "Maximize on About's title bar (Qt's own) is turned down"
  else
    fail "Maximize on About's title bar: $(tail -n +"$click_from" "$first_log" | grep -E "$about\.(set_maximized|unset_maximized|configure)" | tr '\n' ' ')"
  fi
else
  fail "About did not open"
fi
kill -9 "$app"; wait "$app" 2>/dev/null

finish

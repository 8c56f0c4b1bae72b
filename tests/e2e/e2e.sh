#!/usr/bin/env bash
# End to end: the built program in a process of its own on a real X display
# (Xvfb), driven with real X input (xdotool) the way a user drives it.
#
#   e2e.sh <executable> <main site> <product site>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
set -uo pipefail
exe=$(readlink -f "$1")
main_site=$2
product_site=$3

. "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=xcb
settings=$XDG_CONFIG_HOME/ZOVuruZivizudeza/ZOVuruZivizudeza.ini

. "$(dirname "$0")/drive.sh"

start_app() { # start_app [wrapper…]: sets $app to the new process
  "$@" "$exe" > "$work/app-${#pids[@]}.log" 2>&1 &
  app=$!
  pids+=("$app")
}

start_xvfb
export DISPLAY=$live_display

opened_lines() { [ "$(wc -l < "$opened" 2>/dev/null || echo 0)" -ge "$1" ]; }
# click <window> <x> <y>: a left click at a point of the window
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Dates are written in ISO form; files of earlier versions hold the locale's form.
stored_date() { date -d "$1" '+%F'; }
old_stored_date() { date -d "$1" '+%-d %b %Y'; }

# 1. First start: the input window, and the settings file with a scrambled key.
start_app
first=$app
if wait_until 15 has_window "$main_title"; then pass "first start shows the input window"; else fail "no input window"; fi
if wait_until 5 test -s "$settings" && grep -qx '\[Settings\]' "$settings" && ! grep -q Duration "$settings" \
   && [ "$(sed -n 2p "$settings" | cut -d= -f2-)" = "$(scramble "$(stored_date today)")" ]; then
  pass "first start stores today's date, scrambled, under [Settings]"
else
  fail "settings file after the first start: $(cat "$settings" 2>/dev/null)"
fi
key=$(sed -n 2p "$settings" | cut -d= -f1)
input=$(window "$main_title")
geometry_before=$(xdotool getwindowgeometry "$input")

# 2. A second copy shows only its message and ends; the first is untouched.
start_app
second=$app
input_unmoved() { [ "$(xdotool getwindowgeometry "$input")" = "$geometry_before" ]; }
second_copy_refused 10 10 only_message_shown answer_message ended_within input_unmoved \
  "a second copy is refused with its message and ends; the first runs on" \
  "the second copy showed no message, or showed another window"

# 3. A menu entry and a caption reach the browser launcher with the exact address.
focus "$input"
menu "$first" h v && wait_until 5 opened_lines 1
click "$input" 270 30 # the forum caption across the top
if wait_until 5 opened_lines 2 && [ "$(cat "$opened")" = "$(printf '%s\n%s' "$main_site" "$main_site")" ]; then
  pass "Help, Visit Us Online and the forum caption open $main_site"
else
  fail "browser launcher got: $(cat "$opened" 2>/dev/null)"
fi
: > "$opened"
focus "$input"; menu "$first" h u
if wait_until 5 grep -qx "$product_site/download-zo-vuru-zivizudeza.html" "$opened"; then
  pass "Help, Check for Software Update opens the download page"
else
  fail "download page: $(cat "$opened" 2>/dev/null)"
fi

# 4. The clipboard is emptied by a reading, and by the mouse over the description.
if put_on_selection clipboard "words from another program"; then
  if reading "$first" "$input" 20 10; then
    if selection_empty clipboard; then pass "a reading empties the clipboard"; else fail "clipboard after a reading: $(selection clipboard)"; fi
    put_on_selection clipboard "copied again"
    xdotool mousemove --window "$result" 195 250; sleep 0.1; xdotool mousemove --window "$result" 200 252
    if wait_until 5 selection_empty clipboard; then
      pass "moving the mouse over the description empties the clipboard"
    else
      fail "clipboard after hovering: $(selection clipboard)"
    fi
  else
    fail "no result window"
  fi
else
  fail "xclip could not set the clipboard"
fi

# 5. Leaving through the exit screen ends the process within a second, status 0.
result=$(window "$main_title")
focus "$result"; xdotool key alt+e # the result window's Exit button
if wait_until 5 another_window "$result" && sleep 0.3; then
  nag=$(window "$main_title")
  focus "$nag"
  t0=$(date +%s%N)
  xdotool key Return # the focus starts on the exit screen's Exit button
  if wait_until 5 ended "$first"; then
    t1=$(date +%s%N)
    wait "$first"; status=$?
    ms=$(( (t1 - t0) / 1000000 ))
    leftover=$(pgrep -f "^$exe" || true)
    if [ "$status" -eq 0 ] && [ "$ms" -le 1000 ] && [ -z "$leftover" ]; then
      pass "the exit screen's Exit ends the program in ${ms} ms with status 0, nothing left running"
    else
      fail "exit took ${ms} ms, status $status, left running: $leftover"
    fi
  else
    fail "the program did not end from the exit screen"
  fi
else
  fail "no exit screen"
fi

# 6. A copy killed with SIGKILL does not block the next start.
start_app
killed=$app
wait_until 15 has_window "$main_title"
kill -9 "$killed"; wait "$killed" 2>/dev/null
start_app
after_kill=$app
if wait_until 15 has_window "$main_title" && no_window "$box_title"; then
  pass "after a copy was killed, a new start is not refused"
else
  fail "a killed copy blocked the next start"
fi
kill -9 "$after_kill"; wait "$after_kill" 2>/dev/null

# 7. A stored date 20 days back brings the update question before the input window.
printf '[Settings]\n%s=%s\n' "$key" "$(scramble "$(old_stored_date '20 days ago')")" > "$settings"
start_app
asked=$app
if wait_until 15 has_window "$box_title" && no_window "$main_title"; then
  focus "$(window "$box_title")"; xdotool key n
  if wait_until 10 has_window "$main_title" &&
     [ "$(sed -n 2p "$settings" | cut -d= -f2-)" = "$(scramble "$(stored_date today)")" ]; then
    pass "a date 20 days back asks first; after No today's date is stored"
  else
    fail "after No: $(cat "$settings")"
  fi
else
  fail "no update question before the input window"
fi
kill -9 "$asked"; wait "$asked" 2>/dev/null

# 8. A whole session opens no network connection of its own.
if command -v strace >/dev/null; then
  rm -f "$XDG_RUNTIME_DIR"/*.lock
  ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=network -o "$work/strace" "$exe" > "$work/strace-app.log" 2>&1 &
  traced=$!
  pids+=("$traced")
  if wait_until 20 has_window "$main_title"; then
    input=$(window "$main_title")
    program=$(pgrep -P "$traced" | head -n 1)
    focus "$input"; xdotool type --delay 20 "net"; menu "$program" f Return
    wait_until 10 another_window "$input"
    result=$(window "$main_title")
    focus "$result"; xdotool key alt+e
    wait_until 10 another_window "$result" && sleep 0.3
    focus "$(window "$main_title")"; xdotool key Return
    wait_until 10 ended "$traced"
    foreign=$(grep -E 'socket\(' "$work/strace" | grep -v 'AF_UNIX' || true)
    if [ -s "$work/strace" ] && [ -z "$foreign" ]; then
      pass "a full session opens only local sockets ($(grep -c 'socket(' "$work/strace") of them)"
    else
      fail "sockets beyond the local display and session buses: $foreign"
    fi
  else
    fail "the traced program showed no window"
  fi
fi

# 9. Under kwin_x11, which focuses the window below a modal one when it is
#    clicked: once a message or About closes, the keys reach the input window
#    again. And after a click on a menu-bar entry (File, Escape, Donate), the
#    typed name lands in the name field, not in the menu bar.
if command -v kwin_x11 >/dev/null && command -v dbus-run-session >/dev/null; then
  QT_QPA_PLATFORM=xcb dbus-run-session -- kwin_x11 --replace > "$work/kwin.log" 2>&1 &
  session=$!
  pids+=("$session")
  wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  if wait_until 30 wm_up; then
    rm -f "$XDG_RUNTIME_DIR"/*.lock "$opened"
    start_app
    kwin_app=$app
    wait_until 15 has_window "$main_title"
    input=$(window "$main_title")
    focus "$input"
    help_opens() { # Alt+H opens the Help menu of the focused window; Escape twice closes it
      local opens=1
      menu "$kwin_app" h Escape || opens=0
      xdotool key Escape
      [ "$opens" -eq 1 ]
    }
    only_input() { [ "$(visible_of "$kwin_app")" -eq 1 ]; }
    input_back() { [ "$(window "$main_title")" = "$input" ]; }
    # clicked_below <modal title>: clicks the input window beside the modal
    # window, then closes that with Escape
    clicked_below() {
      wait_until 10 has_window "$1" && sleep 0.3
      xdotool mousemove --window "$input" 20 150 click 1; sleep 0.3
      xdotool key Escape
      wait_until 10 only_input && sleep 0.3
    }
    xdotool mousemove --window "$input" 15 10 click 1; sleep 0.5 # File
    xdotool key Escape; sleep 0.3
    xdotool mousemove --window "$input" 100 10 click 1 # Donate
    wait_until 5 opened_lines 1
    xdotool type --delay 20 silver
    menu "$kwin_app" f Return
    if wait_until 10 another_window "$input" && no_window "$box_title"; then
      pass "kwin_x11: after File, Escape and Donate clicked, the typed name lands in the name field"
    else
      fail "kwin_x11: the name typed after a menu-bar click was lost"
    fi
    xdotool key alt+b # back to the input window
    wait_until 10 input_back && sleep 0.3
    xdotool type 1 # refused with a message
    clicked_below "$box_title"
    if help_opens; then pass "kwin_x11: keys reach the input window after a message, though it was clicked"
    else fail "kwin_x11: no keys after the message closed"; fi
    menu "$kwin_app" h a
    wait_until 10 another_window "$input"
    clicked_below "$main_title"
    if help_opens; then pass "kwin_x11: keys reach the input window after About, though it was clicked"
    else fail "kwin_x11: no keys after About closed"; fi
    kill -9 "$kwin_app"; wait "$kwin_app" 2>/dev/null
  else
    fail "kwin_x11 did not start"
  fi
  # kwin's end ends its session bus too.
  kill "$(pgrep -P "$session" -x kwin_x11)" 2>/dev/null
  wait_until 10 ended "$session"
fi

finish

#!/usr/bin/env bash
# End to end on X11: the result window's copy guard also covers the primary
# selection, the one a mouse selection fills and a middle click pastes.
#
#   selection.sh <executable>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
source "$(dirname "$0")/common.sh"
start_xvfb
export DISPLAY=$live_display QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/drive.sh"

"$exe" > "$work/app.log" 2>&1 &
app=$!
pids+=("$app")
if ! wait_until 20 has_window "$main_title"; then
  fail "no input window"; finish; exit
fi
input=$(window "$main_title")
if ! reading "$app" "$input" 20 15; then
  fail "no result window"; finish; exit
fi

# Each box: a mouse selection leaves nothing in the primary selection, and
# neither does the mouse moving over the box after another program filled it.
#   box           drag from   drag to   hover at
while read -r box x0 y0 x1 y1 hx hy; do
  xdotool mousemove --window "$result" "$x0" "$y0" mousedown 1 \
          mousemove --window "$result" $(( (x0 + x1) / 2 )) "$y1" mousemove --window "$result" "$x1" "$y1" mouseup 1
  # The box has made its selection: one more look after the events are through.
  if wait_until 5 selection_empty primary && sleep 0.3 && selection_empty primary; then
    pass "selecting text in the $box with the mouse leaves the primary selection empty"
  else
    fail "primary selection after selecting in the $box: $(selection primary)"
  fi
  xdotool mousemove --window "$result" 520 120 # over the picture
  if put_on_selection primary "selected in another program"; then
    xdotool mousemove --window "$result" "$hx" "$hy"; sleep 0.1; xdotool mousemove --window "$result" $((hx + 3)) $((hy + 2))
    if wait_until 5 selection_empty primary; then
      pass "moving the mouse over the $box empties the primary selection"
    else
      fail "primary selection after hovering over the $box: $(selection primary)"
    fi
  else
    fail "xclip could not set the primary selection"
  fi
done <<'BOXES'
key-words-box    25 172  330 178  195 180
description-box  25 228  330 262  195 250
BOXES

finish

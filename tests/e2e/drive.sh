# Sourced after common.sh by the suites that drive the program's windows on
# an X display with real X input (xdotool): e2e.sh and selection.sh here, and
# the Windows build's tests/windows/wine.sh. $menu_patience is how long a menu
# may take to open, and $selection_patience how long another program's text
# may take to reach a selection, in seconds.
menu_patience=${menu_patience:-5}
selection_patience=${selection_patience:-5}

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
window() { windows "$1" | tail -n 1; }
has_window() { [ -n "$(windows "$1")" ]; }
no_window() { [ -z "$(windows "$1")" ]; }
main_title='^VX Zavovidovu v1\.0$'
box_title='^VX Zavovidovu$'
# a visible program window other than the one given
another_window() { local w; w=$(window "$main_title"); [ -n "$w" ] && [ "$w" != "$1" ]; }

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
visible_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
more_visible_than() { [ "$(visible_of "$1")" -gt "$2" ]; }
# menu <pid> <menu access key> <entry key>: opens a menu of the focused window
# with Alt and its letter, waits until the menu is on screen, then picks the entry.
menu() {
  local before; before=$(visible_of "$1")
  xdotool key "alt+$2"
  wait_until "$menu_patience" more_visible_than "$1" "$before" || return 1
  xdotool key "$3"
}

# reading <pid> <input window> <ms a key> <seconds>: types a name into the
# input window and asks for the reading with File's first entry; succeeds once
# the result window is up, its id in $result.
reading() {
  focus "$2"
  xdotool type --delay "$3" "silver"
  menu "$1" f Return
  wait_until "$4" another_window "$2" || return 1
  result=$(window "$main_title")
}

# The second copy's message is up, and no second input window.
only_message_shown() { has_window "$box_title" && [ "$(windows "$main_title" | wc -l)" -eq 1 ]; }
answer_message() { focus "$(window "$box_title")"; xdotool key Return; }

# An X selection (clipboard or primary) as another program reads it.
selection() { timeout 5 xclip -o -selection "$1" 2>/dev/null; }
selection_is() { [ "$(selection "$1")" = "$2" ]; }
selection_empty() { [ -z "$(selection "$1")" ]; }
# put_on_selection <selection> <text>: another program owns the selection with
# the text until another owner takes it (or the run ends), so an empty
# selection afterwards is the program's doing.
put_on_selection() {
  printf '%s' "$2" | timeout 600 xclip -i -selection "$1" -loops 0 &
  pids+=($!)
  wait_until "$selection_patience" selection_is "$1" "$2"
}

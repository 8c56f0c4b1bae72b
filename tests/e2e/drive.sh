# Sourced after common.sh by the suites that drive the program's windows on
# an X display with real X input (xdotool): e2e.sh here, and the Windows
# build's tests/windows/wine.sh. $menu_patience is how long a menu may take
# to open, in seconds.
menu_patience=${menu_patience:-5}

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

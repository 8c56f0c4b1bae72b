#!/usr/bin/env bash
# What a screen reader finds: the built program on an Xvfb display of its own,
# with a private D-Bus session whose accessibility bus (at-spi2-core) is read
# by a11y.py through python3-pyatspi, and driven with the keyboard (xdotool).
#
#   a11y.sh <executable> <main site> <help site> <product site>
#
# Every wait is bounded; the run ends with a "N passed, N failed" line.
set -uo pipefail
exe=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME" "$XDG_DATA_HOME" "$work/bin"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_QPA_PLATFORM=xcb
# Qt offers its controls to the accessibility bus only when asked to or when
# the desktop says a screen reader runs; this session has no desktop.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset BROWSER WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
opened=$work/opened
: > "$opened"

# The system's browser launcher, replaced by a stand-in that logs its argument.
cat > "$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >> "$opened"
STANDIN
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; echo "0 passed, 1 failed"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The session bus starts the accessibility bus and its registry on first use.
dbus-run-session -- /usr/bin/python3 "$here/a11y.py" "$exe" "$2" "$3" "$4" "$opened"

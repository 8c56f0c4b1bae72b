#!/usr/bin/env bash
# What a screen reader finds: the built program on an Xvfb display of its own,
# with a private D-Bus session whose accessibility bus (at-spi2-core) is read
# by a11y.py through python3-pyatspi, and driven with the keyboard (xdotool).
#
#   a11y.sh <executable> <main site> <help site> <product site>
#
# Every wait is bounded; the run ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
source "$here/common.sh"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME"
export QT_QPA_PLATFORM=xcb
# Qt offers its controls to the accessibility bus only when asked to or when
# the desktop says a screen reader runs; this session has no desktop.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS
: > "$opened"

start_xvfb
export DISPLAY=$live_display

# The session bus starts the accessibility bus and its registry on first use.
dbus-run-session -- /usr/bin/python3 "$here/a11y.py" "$exe" "$2" "$3" "$4" "$opened"

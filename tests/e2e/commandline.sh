#!/usr/bin/env bash
# The command line as a user meets it: the built program in a process of its
# own, with no display and on an Xvfb display. Help, version and refusals end
# at once, on the right stream, without ever reaching the display server;
# Qt's own options still reach Qt.
#
#   commandline.sh <executable> <version>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
version=$2
name=$(basename "$exe")
source "$(dirname "$0")/common.sh"

start_xvfb
x11=$live_display

# on <display> <command…>: runs the command with no display at all or on Xvfb.
on() {
  local where=$1; shift
  if [ "$where" = none ]; then env -u DISPLAY ${program_locale:+LC_ALL=$program_locale} "$@"
  else env DISPLAY="$x11" QT_QPA_PLATFORM=xcb ${program_locale:+LC_ALL=$program_locale} "$@"; fi
}

# What the program may leave behind once it has started: its lock and settings.
traces_of_a_start() { find "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" -mindepth 1 | head -n 3; }

# check <display> <status> <stream> <text> <arguments…>
# The program must end by itself with the status, write the text to the named
# stream (out or err) and nothing to the other, never connect to an X or
# Wayland server and never get as far as start-up.
check() {
  local where=$1 want=$2 stream=$3 text=$4; shift 4
  local label="$* ($where)"
  rm -rf "${XDG_RUNTIME_DIR:?}"/* "${XDG_CONFIG_HOME:?}"/*
  on "$where" timeout 60 "$exe" "$@" > "$work/out" 2> "$work/err"
  local status=$? problems=""
  [ "$status" -eq "$want" ] || problems+=" status $status, not $want;"
  local wanted=$work/$stream other=$work/out
  [ "$stream" = out ] && other=$work/err
  grep -qF -- "$text" "$wanted" || problems+=" std$stream lacks '$text';"
  [ -s "$other" ] && problems+=" std$( [ "$stream" = out ] && echo err || echo out ) is not empty;"
  [ -z "$(traces_of_a_start)" ] || problems+=" start-up ran: $(traces_of_a_start);"
  # Traced again: not one connection to a display server. The sanitizers' leak
  # check cannot run under ptrace and ran above.
  ASAN_OPTIONS=detect_leaks=0 on "$where" timeout 60 strace -f -qq -e trace=connect -o "$work/trace" \
    "$exe" "$@" > /dev/null 2>&1
  if grep -E 'X11-unix|wayland' "$work/trace" > "$work/display-connections"; then
    problems+=" connected to a display server: $(head -n 1 "$work/display-connections");"
  fi
  if [ -z "$problems" ]; then
    pass "$label: status $want, std$stream"
  else
    fail "$label:$problems"
    sed 's/^/    out: /' "$work/out"; sed 's/^/    err: /' "$work/err"
  fi
}

# "none": no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM; "x11": the Xvfb display.
# The program runs in the locale $program_locale names, when set.
program_locale=
for where in none x11; do
  check "$where" 0 out "Usage: " --help
  check "$where" 0 out "Usage: " -h
  check "$where" 0 out "--platform <platformName" --help-all
  check "$where" 0 out "$name $version" --version
  check "$where" 0 out "$name $version" -v
  check "$where" 2 err "Unknown option 'bogus'" --bogus
  check "$where" 2 err "Unknown option 'x'" -x
  check "$where" 2 err "Unexpected argument 'horse.txt'" horse.txt
  check "$where" 2 err "Unknown option 'bogus'" -style fusion --bogus
done

# In the user's language, help and complaints alike, Qt's own included.
for where in none x11; do
  program_locale=de_DE.UTF-8 check "$where" 0 out "Nennt das westliche Sonnenzeichen eines Pferdes" --help
  program_locale=fr_FR.UTF-8 check "$where" 2 err "Argument inattendu" horse.txt
  program_locale=es_ES.UTF-8 check "$where" 0 out "Indica el signo solar occidental de un caballo" --help
  program_locale=de_DE.UTF-8 check "$where" 2 err "Unbekannte Option 'bogus'" --bogus
done

# Help or version text that cannot be written is an error, said on stderr.
# unwritable <label> <redirection> <arguments…>
unwritable() {
  local label=$1 redirect=$2; shift 2
  local status
  case $redirect in
    full)   timeout 60 "$exe" "$@" > /dev/full 2> "$work/err" ;;
    closed) timeout 60 "$exe" "$@" >&- 2> "$work/err" ;;
  esac
  status=$?
  if [ "$status" -eq 1 ] && grep -q "cannot write to standard output" "$work/err"; then
    pass "$label: status 1 and an error"
  else
    fail "$label: status $status, said: $(head -c 300 "$work/err")"
  fi
}
#          case                                    stdout    arguments
unwritable "--help into a full disk (/dev/full)"   full      --help
unwritable "--version into a full disk (/dev/full)" full     --version
unwritable "--help with stdout closed"             closed    --help
unwritable "--version with stdout closed"          closed    --version

# The same check sees a connection when there is one: the program started
# normally under strace reaches the X server and shows its window.
title='^VX Zavovidovu v1\.0$'
has_window() { DISPLAY=$x11 xdotool search --onlyvisible --name "$1"; }
rm -rf "${XDG_RUNTIME_DIR:?}"/* "${XDG_CONFIG_HOME:?}"/*
ASAN_OPTIONS=detect_leaks=0 on x11 strace -f -qq -e trace=connect -o "$work/trace" "$exe" > "$work/traced.log" 2>&1 &
tracer=$!
pids+=("$tracer")
if wait_until 30 has_window "$title" && grep -q 'X11-unix' "$work/trace"; then
  pass "the trace shows the connection of a program that opens its window"
else
  fail "no window or no X connection seen for a plain start"
fi
traced=$(awk 'NR == 1 { print $1 }' "$work/trace")
[ -n "$traced" ] && kill -9 "$traced" 2>/dev/null
wait_until 10 ended "$tracer" || fail "strace did not end with the program"

# Qt's own options are left to Qt: the program starts, and Qt applies them.
# -qwindowtitle names the first window; -style and -reverse change only looks.
rm -rf "${XDG_RUNTIME_DIR:?}"/* "${XDG_CONFIG_HOME:?}"/*
on x11 "$exe" -style fusion -reverse --qwindowtitle "Qt options reached Qt" > "$work/qt.log" 2>&1 &
app=$!
pids+=("$app")
if wait_until 30 has_window '^Qt options reached Qt$'; then
  pass "-style, -reverse and --qwindowtitle are taken by Qt"
else
  fail "the program given Qt's options showed no window titled by them"
  sed 's/^/    log: /' "$work/qt.log"
fi
{ kill -9 "$app"; wait "$app"; } 2>/dev/null

finish

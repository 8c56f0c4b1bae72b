#!/usr/bin/env bash
# What a blind user hears: the built program walked with the keyboard alone
# under the Orca screen reader, on a display of its own, with what Orca says
# written to a file by a private speech server instead of a sound card.
#
#   orca.sh <executable>
#
# Everything runs privately: an Xvfb display, a D-Bus session (with its own
# accessibility bus), openbox as window manager, speech-dispatcher and Orca.
# Orca is started through run-screen-reader.py, so that it neither refuses to
# start nor is stopped by another Orca of the same user on this machine; no
# process outside this test is ever touched. Every wait is bounded; the run
# ends with a "N passed, N failed" line. RECORD=1 prints what each step said;
# STEPS=N walks only the first N steps.
exe=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
source "$here/common.sh"
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/speech/modules" "$work/orca"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
: > "$opened"

start_xvfb
export DISPLAY=$live_display
# Xvfb starts with Num Lock off, which Orca's keypad commands need; no step
# presses a keypad key, which xdotool would type by turning Num Lock on.

dbus-daemon --session --nofork --print-address=3 3> "$work/bus" > "$work/dbus.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$work/bus" || { fail "no D-Bus session"; finish; exit; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)

# The speech server: its only voice appends each text it is given, one line
# each, to $spoken. Without an audio device of some kind it loads no module.
spoken=$work/spoken
: > "$spoken"
cat > "$work/speech/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "filelog" "sd_generic" "filelog.conf"
DefaultModule filelog
DefaultLanguage "en"
CONF
cat > "$work/speech/modules/filelog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "file"
DefaultVoice "file"
CONF
export SPEECHD_ADDRESS=unix_socket:$work/speech.sock
speech-dispatcher -s -t 0 -C "$work/speech" -S "$work/speech.sock" -L "$work" > "$work/speechd.log" 2>&1 &
pids+=($!)
wait_until 10 test -S "$work/speech.sock" || { fail "speech-dispatcher did not start"; finish; exit; }

/usr/bin/python3 "$here/run-screen-reader.py" --debug-file="$work/orca.debug" -u "$work/orca" > "$work/orca.log" 2>&1 &
pids+=($!)
wait_until 30 grep -q 'Screen reader on' "$spoken" || { fail "Orca did not start"; finish; exit; }

# What Orca says is appended to $spoken, one text a line. The walk has looked
# at its first $heard_from bytes; $said is what the current step has heard.
heard_from=0
said=""
spoke() { [ "$(stat -c %s "$spoken")" -gt "$heard_from" ]; }
hear() {
  local size; size=$(stat -c %s "$spoken")
  said+=$(head -c "$size" "$spoken" | tail -c +"$((heard_from + 1))" | tr '\n' ' ' | tr -s ' ')
  heard_from=$size
}
# heard <regex> [from]: hears, and whether $said (from that offset on) holds the words.
heard() { hear; grep -qiE -- "$1" <<< "${said:${2:-0}}"; }
# settle <ms>: hears until Orca has said nothing new for <ms> (at most 30 s).
settle() {
  local still_since deadline=$(( $(date +%s%N) + 30000000000 ))
  still_since=$(date +%s%N)
  while [ "$(date +%s%N)" -lt "$deadline" ] && [ $(( $(date +%s%N) - still_since )) -lt $(( $1 * 1000000 )) ]; do
    sleep 0.05
    spoke && { hear; still_since=$(date +%s%N); }
  done
  hear
}

# Opens a menu with Alt and its letter, and waits for its first entry to be
# read. Qt hands each key to the screen reader and holds back shortcuts while
# a key is still with it; so Alt goes down alone, and the letter follows once
# Orca has answered for Alt (it echoes it). Should the menu still not open,
# Escape, and once more.
open_menu() { # open_menu <letter>=<first entry, "_" for spaces>
  local letter=${1%%=*} entry=${1#*=} attempt before
  entry=${entry//_/ }
  for attempt in 1 2; do
    before=${#said}
    xdotool keydown Alt_L
    wait_until 20 heard alt "$before"
    xdotool key "$letter"
    wait_until 20 heard "$entry" "$before"
    xdotool keyup Alt_L
    settle 900
    grep -qiF -- "$entry" <<< "${said:before}" && return
    xdotool key Escape
    wait_until 20 spoke
    settle 900
  done
}

# press <want> <keys…>: one key (or "type:TEXT", "menu:LETTER=FIRST_ENTRY" or
# "start") at a time. After each key but the last, Orca's answer to it is
# heard out; after the last, the walk waits for the wanted words (at most
# 40 s), then hears Orca out, so that words which must not come have their
# chance and the next step starts afresh.
press() {
  local want=$1 k left; shift
  said=""
  for k in "$@"; do
    shift; left=$#
    case $k in
      type:*) xdotool type --delay 80 "${k#type:}" ;;
      menu:*) open_menu "${k#menu:}"; continue ;;
      start) heard_from=$(stat -c %s "$spoken")
             # Qt 6.4's accessibility bridge leaks each key whose hand-over
             # to a busy screen reader times out; the other suites look for
             # the program's own leaks.
             ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$exe" > "$work/program.log" 2>&1 &
             program=$!; pids+=("$program") ;;
      *) xdotool key --clearmodifiers "$k" ;;
    esac
    if [ "$left" -eq 0 ]; then wait_until 40 heard "$want"; else wait_until 20 spoke; fi
    settle 900
  done
}

# One row a step: what it is, the keys pressed, words that must be heard
# (an extended regular expression, any case) and words that must not be,
# separated by "@".
steps=(
  "start@start@VX Zavovidovu v1.0 frame.*Horse's name text@"
  "the month drop-down is named by its label first@Tab@Month of birth combo box@January combo box"
  "Down on the month drop-down says the month@Down@February@"
  "the day drop-down is named by its label first@Tab@Day of birth combo box@"
  "End on the day drop-down says the day@End@31@"
  "Up on the day drop-down says the day@Up@30@"
  "the year drop-down is named by its label first@Tab@Year of birth combo box@"
  "the button@Tab@Get My Horse's Sun Sign push button@"
  "no name: the message box@Return@Please Enter Your Horse's Name@"
  "OK: back in the name field@Return@Horse's name text@"
  "a digit: the message box@type:7@Please Enter only Letters@"
  "OK: back in the name field@Return@Horse's name text@"
  "the name is echoed@type:silver@s.*i.*l.*v.*e.*r@"
  "30 February from the File menu: the message box@menu:f=Get_My_Horse Return@Please Enter Correct Date Or Month@"
  "OK: back in the name field@Return@Horse's name text@"
  "the day drop-down, reached by Tab, says its value@Tab Tab@Day of birth combo box.*30@"
  "Home on the day drop-down@Home@1\\b@"
  "back to the name field@shift+Tab shift+Tab@Horse's name text@"
  "a reading from the File menu: the sign and colours on arrival@menu:f=Get_My_Horse Return@Aquarius.*Colou?r.*Not Available@"
  "the focus of the result window is its Back button@Tab shift+Tab@Back push button@"
  "Back: the name field has the focus again@Return@Horse's name text@month|combo box"
  "Tab to the button@Tab Tab Tab Tab@Get My Horse's Sun Sign push button@"
  "a reading from the button@Return@Aquarius@"
  "File, Back: the button has the focus again@menu:f=Back Return@Get My Horse's Sun Sign push button@combo box"
  "About from the Help menu@menu:h=Online_Help Up Return@VX Zavovidovu v1.0 dialog@"
  "OK closes About: the button again@Escape@Get My Horse's Sun Sign push button@"
  "a reading, then the result window closed: the exit screen says what it is@Return alt+F4@closing screen of VX Zavovidovu@"
  "the exit screen's check box is a link@Tab@Click Here To Visit Ruridez Now link@check box"
  "Space on it opens the forum, without ticks@space@.@not checked"
  "the exit screen's picture@Tab@Program icon image@"
  "Your Name@Tab@Your Name text@"
  "the submit button@Tab@Refer A Friend Now push button@"
  "Your Email Address@Tab@Your Email Address text@"
  "a space in it: the message box@space@Email Address Cannot Contain Space@"
  "OK: back in Your Email Address@Return@Your Email Address text@"
  "Friend's Email Address@Tab@Friend's Email Address text@"
  "Friend's Name@Tab@Friend's Name text@"
  "the hidden message field is not spoken@Tab Tab@Click Here To Visit Rozizez Softwares link@Your Message"
  "submitting the untouched form: the message box@shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return@alert VX Zavovidovu@"
  "OK: back on the submit button@Return@Refer A Friend Now push button@"
  "back to Exit@shift+Tab shift+Tab shift+Tab shift+Tab@Exit push button@"
)

for row in "${steps[@]:0:${STEPS:-${#steps[@]}}}"; do
  IFS='@' read -r what keys want avoid <<< "$row"
  # shellcheck disable=SC2086
  press "$want" $keys
  [ -n "${RECORD:-}" ] && echo "  [$what] heard: $said"
  if ! grep -qiE -- "$want" <<< "$said"; then
    fail "$what: wanted /$want/, heard: $said"
  elif [ -n "$avoid" ] && grep -qiE -- "$avoid" <<< "$said"; then
    fail "$what: /$avoid/ must not be heard, heard: $said"
  else
    pass "$what"
  fi
done

# Exit: the program ends, and well.
xdotool key --clearmodifiers Return
if wait_until 40 ended "$program"; then
  wait "$program"; status=$?
  if [ "$status" -eq 0 ]; then pass "Exit ends the program"; else fail "the program ended with status $status"; fi
else
  fail "Exit did not end the program"
fi
finish

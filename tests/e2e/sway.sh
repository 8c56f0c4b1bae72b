#!/usr/bin/env bash
# End to end on a second Wayland compositor, sway (wlroots), headless, and on
# an X11 window manager (openbox): what a real desktop does with the
# program's windows. sway runs as an unprivileged user (it refuses root) in
# a runtime folder of its own; a small client of this suite (input.c) gives
# it one long-lived virtual keyboard and pointer; swaymsg reads its windows.
#
#   sway.sh <executable>
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
cat "$here/../lsan.supp" "$here/wayland-lsan.supp" > "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"

main_title='VX Zavovidovu v1.0'
box_title='VX Zavovidovu'

# The keyboard and pointer client, built from the protocols' requests.
if ! { wayland-scanner client-header "$here/virtual-input.xml" "$work/virtual-input-client.h" &&
       wayland-scanner private-code "$here/virtual-input.xml" "$work/virtual-input.c" &&
       cc -O1 -I"$work" -o "$work/input" "$here/input.c" "$work/virtual-input.c" -lwayland-client; } > "$work/cc.log" 2>&1; then
  fail "the input client did not build: $(tail -n 3 "$work/cc.log")"; finish; exit
fi

# sway, as nobody when the suite runs as root, in a folder it owns.
sway_dir=$work/sway
mkdir -p "$sway_dir"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$work"
  chown nobody:nogroup "$sway_dir"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$sway_dir"
cat > "$work/sway.config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1280x800 position 0 0
CONFIG
chmod 644 "$work/sway.config"
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
  sway -c "$work/sway.config" > "$work/sway.log" 2>&1 &
pids+=($!)
sway_socket() { ls "$sway_dir"/wayland-? 2>/dev/null | head -n 1; }
ipc_socket() { ls "$sway_dir"/sway-ipc.*.sock 2>/dev/null | head -n 1; }
sockets_up() { [ -n "$(sway_socket)" ] && [ -n "$(ipc_socket)" ]; }
if ! wait_until 15 sockets_up; then
  fail "sway did not start"; finish; exit
fi
export WAYLAND_DISPLAY=$(sway_socket) SWAYSOCK=$(ipc_socket)
wait_until 10 swaymsg -t get_outputs || { fail "sway does not answer"; finish; exit; }

coproc INPUT { exec "$work/input" 2> "$work/input.log"; }
pids+=($INPUT_PID)
input_ready=
read -r -t 10 input_ready <&"${INPUT[0]}"
[ "$input_ready" = ready ] || { fail "no virtual keyboard and pointer: $(cat "$work/input.log")"; finish; exit; }
# send <command>…: each command to the client, each acknowledged in time.
send() {
  local command reply
  for command in "$@"; do
    echo "$command" >&"${INPUT[1]}"
    read -r -t 5 reply <&"${INPUT[0]}" && [ "$reply" = ok ] || { echo "input client: no answer to $command"; return 1; }
    sleep 0.05
  done
}
# Linux input codes of the keys used here.
KEY_ALT=56 KEY_CTRL=29 KEY_A=30 KEY_B=48 KEY_H=35 KEY_RETURN=28 KEY_F=33 KEY_X=45
alt() { send "down $KEY_ALT" "mods 8" "tap $1" "up $KEY_ALT" "mods 0"; }
key() { send "tap $1"; }

# The program's views, one a line: con_id, width, height, x, y, focused,
# place in the floating stack (higher is above), title, urgent.
views() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating_rank):
    if node.get("pid") and node.get("app_id", "").startswith("com.ruridez"):
        r = node["rect"]
        print(node["id"], r["width"], r["height"], r["x"], r["y"], int(node["focused"]), floating_rank.get(node["id"], -1), node.get("name") or "", int(node.get("urgent", False)), sep="\t")
    for i, child in enumerate(node.get("floating_nodes", [])):
        floating_rank[child["id"]] = i
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, floating_rank)
walk(json.load(sys.stdin), {})'
}
count_titled() { views | awk -F'\t' -v t="$1" '$8 == t' | wc -l; }
views_are() { [ "$(count_titled "$main_title")" -eq "$1" ] && [ "$(count_titled "$box_title")" -eq "$2" ]; }
focused_id() { views | awk -F'\t' '$6 == 1 { print $1 }'; }
newest_id() { views | awk -F'\t' -v t="$1" '$8 == t { print $1 }' | sort -n | tail -n 1; }
oldest_id() { views | awk -F'\t' -v t="$1" '$8 == t { print $1 }' | sort -n | head -n 1; }
field() { views | awk -F'\t' -v id="$1" -v f="$2" '$1 == id { print $f }'; }
# Checked afresh at each poll: field_is <con_id> <field> <value>,
# focused_is <con_id>, newest_is_not <title> <con_id>.
field_is() { [ "$(field "$1" "$2")" = "$3" ]; }
focused_is() { [ "$(focused_id)" = "$1" ]; }
some_focused() { [ -n "$(focused_id)" ]; }
newest_is_not() { [ "$(newest_id "$1")" != "$2" ]; }
oldest_is_not() { [ "$(oldest_id "$1")" != "$2" ]; }
# The view on top of the floating stack is this one, and has the keyboard.
on_top_focused() { [ "$(focused_id)" = "$1" ] && [ "$(field "$1" 7)" = "$(views | cut -f7 | sort -n | tail -n 1)" ]; }

# A window opened after line <from> of the log declared a parent. The
# protocol log comes from two threads and a request's arguments may land
# apart from its name, so the name is looked for, and a nil parent refused.
# (One awk over the file: grep -q at the end of a pipe would end it early.)
declares_parent_after() {
  awk -v from="$1" 'NR >= from && /xdg_toplevel@[0-9]+\.set_parent\(/ { named = 1 }
                    NR >= from && /set_parent\(nil\)/ { nil = 1 }
                    END { exit !(named && !nil) }' "$log"
}

runs=0
start_app() { # start_app: the program on sway, logging its protocol traffic; sets $app and $log
  runs=$((runs + 1))
  log=$work/app-$runs.log
  env -u DISPLAY WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$exe" > "$log" 2>&1 &
  app=$!
  pids+=("$app")
  wait_until 20 views_are 1 0 && wait_until 5 some_focused
}
# Ends the program through its exit screen, or kills it; true when it was still alive.
stop_app() {
  local was_alive=1
  alive "$app" && was_alive=0
  kill -9 "$app" 2>/dev/null; wait "$app" 2>/dev/null
  wait_until 5 views_are 0 0
  return $was_alive
}
# Types a name and asks for the reading; true when the result window comes.
reading_comes() {
  local before; before=$(newest_id "$main_title")
  send "tap $KEY_H" && alt $KEY_F && key $KEY_RETURN && # File, then its first entry
    wait_until 10 newest_is_not "$main_title" "$before" && views_are 1 0
}

# 1. A compositor's close of the window under a modal window: refused, as on
#    X11; the modal window and its window stay, and the program answers.
while read -r state modal; do
  what="close of the $state window under $modal"
  if ! start_app; then fail "$what: the program did not come up"; stop_app; continue; fi
  if [ "$state" = result ]; then
    reading_comes || { fail "$what: no result window"; stop_app; continue; }
  fi
  window=$(oldest_id "$main_title")
  from=$(wc -l < "$log")
  if [ "$modal" = About ]; then
    alt $KEY_H && key $KEY_A
    opened() { views_are 2 0; }
  else
    [ "$state" = input ] || { fail "$what: no message from this window"; stop_app; continue; }
    alt $KEY_F && key $KEY_RETURN # the reading asked for with no name yet
    opened() { views_are 1 1; }
  fi
  if ! wait_until 10 opened; then fail "$what: it did not open"; stop_app; continue; fi
  if ! declares_parent_after "$from"; then
    fail "$what: the $modal declares no parent (xdg_toplevel.set_parent)"
  fi
  before=$(views | cut -f1,8 | sort)
  swaymsg "[con_id=$window] kill" > /dev/null
  sleep 0.5
  if ! alive "$app" || [ "$(views | cut -f1,8 | sort)" != "$before" ]; then
    fail "$what: the windows changed: $(views | cut -f8 | tr '\n' ',')"; stop_app; continue
  fi
  key $KEY_RETURN # closes About or the message
  if ! wait_until 10 views_are 1 0 || ! alive "$app"; then
    fail "$what: the program did not survive closing the $modal"; stop_app; continue
  fi
  if [ "$state" = input ]; then
    wait_until 5 focused_is "$window" && reading_comes && answered=yes || answered=no
  else
    wait_until 5 focused_is "$window" && alt $KEY_B &&
      wait_until 10 oldest_is_not "$main_title" "$window" && answered=yes || answered=no
  fi
  if [ "$answered" = yes ] && stop_app; then
    pass "$what: refused; the program answers afterwards"
  else
    fail "$what: the program no longer answers"
    stop_app
  fi
done <<'ROWS'
input About
result About
input message
ROWS

# 2. About is declared the child of its window. sway 1.7 still raises a
#    clicked window above its child; the program then asks sway to activate
#    About. With sway's default "focus_on_window_activation urgent" About is
#    marked urgent, and sway's focus command brings it back on top with the
#    keyboard; with "smart" (or "focus") sway gives it the keyboard by itself,
#    though it leaves it below. Either way it then takes the keyboard.
while read -r activation; do
  what="focus_on_window_activation $activation"
  swaymsg "focus_on_window_activation $activation" > /dev/null
  if ! start_app; then fail "$what: the program did not come up"; stop_app; continue; fi
  window=$(oldest_id "$main_title")
  from=$(wc -l < "$log")
  alt $KEY_H && key $KEY_A
  if ! wait_until 10 views_are 2 0; then fail "$what: About did not open"; stop_app; continue; fi
  about=$(newest_id "$main_title")
  if declares_parent_after "$from"; then
    pass "$what: About declares its window as parent (xdg_toplevel.set_parent)"
  else
    fail "$what: About declares no parent"
  fi
  # A point of the window beside About.
  x=$(( $(field "$window" 4) + 8 )) y=$(( $(field "$window" 5) + $(field "$window" 3) / 2 ))
  send "move $x $y 1280 800" click
  if [ "$activation" = urgent ]; then
    if wait_until 5 field_is "$about" 9 1; then
      swaymsg '[urgent=latest] focus' > /dev/null
    else
      fail "$what: About was not marked urgent after a click on its window"
    fi
  fi
  if [ "$activation" = urgent ]; then back() { on_top_focused "$about"; } else back() { focused_is "$about"; }; fi
  if wait_until 5 back; then
    key $KEY_RETURN
    if wait_until 5 views_are 1 0 && alive "$app"; then
      pass "$what: after a click on its window About comes back and takes the keyboard"
    else
      fail "$what: About did not take Return once back"
    fi
  else
    grim "$work/about-behind-$activation.png" 2>/dev/null
    fail "$what: after a click on its window About stays behind it: $(views | cut -f1,6,7,8,9 | tr '\t\n' ' ;')"
  fi
  stop_app
done <<'ROWS'
urgent
smart
ROWS

# 3. X11 and openbox: the fixed-size windows offer no Maximize (the Motif
#    hints Qt sets, and the actions openbox then allows), and no step of the
#    navigation maps the next window while the one it replaces is mapped.
stop_app >/dev/null
start_xvfb
export DISPLAY=$live_display
openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)
wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
if ! wait_until 10 wm_up; then fail "openbox did not start"; finish; exit; fi
# Every window mapped or unmapped on the screen, in order: openbox's frames.
xev -root -event substructure > "$work/xev.log" 2>&1 &
pids+=($!)
sleep 0.3
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" > "$work/app-x11.log" 2>&1 &
app=$!
pids+=("$app")
# The one window of the program with the title that has the focus.
focused_window() { xdotool getwindowfocus; }
titled_focus() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
# no_maximize <what>: the focused window offers no Maximize.
no_maximize() {
  local id hints actions functions decorations
  id=$(focused_window)
  hints=$(xprop -id "$id" _MOTIF_WM_HINTS)
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  # flags, functions, decorations…: Maximize is function 16 and decoration 64
  # ("all", 1, would include it).
  read -r functions decorations < <(echo "$hints" | sed -n 's/.*= *0x[0-9a-f]*, *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\),.*/\1 \2/p')
  if [ -n "$functions" ] && [ $(( functions & 17 )) -eq 0 ] && [ $(( decorations & 65 )) -eq 0 ] &&
     [[ $actions != *MAXIMIZE* ]]; then
    pass "X11, openbox: the $1 offers no Maximize"
  else
    fail "X11, openbox: the $1 offers Maximize: $hints; $actions"
  fi
}
# frame_centred <what>: the focused window's frame, title bar included, comes
# to lie in the middle of the 1280x800 screen (within a pixel; the sums are
# twice the centre, so that odd sizes stay whole).
frame_is_centred() {
  local x=0 y=0 w=0 h=0 l=0 r=0 t=0 b=0
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x="$4} /Absolute upper-left Y/ {print "y="$4}
                                   /Width:/ {print "w="$2} /Height:/ {print "h="$2}')"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  frame="client $x,$y ${w}x$h, frame extents $l $r $t $b"
  local twice_x=$(( 2 * x - l + w + r )) twice_y=$(( 2 * y - t + h + b ))
  [ "$t" -gt 0 ] && [ "$twice_x" -ge 1278 ] && [ "$twice_x" -le 1282 ] && [ "$twice_y" -ge 798 ] && [ "$twice_y" -le 802 ]
}
frame_centred() {
  if wait_until 5 frame_is_centred "$(focused_window)"; then
    pass "X11, openbox: the $1's frame is centred"
  else
    frame_is_centred "$(focused_window)"
    fail "X11, openbox: the $1's frame is not centred: $frame"
  fi
}
xkeys() { xdotool key --delay 60 "$@"; sleep 0.2; }
if wait_until 20 titled_focus "$main_title"; then
  no_maximize "input window"
  frame_centred "input window"
  xkeys alt+h a
  if wait_until 10 titled_focus "$main_title" && [ "$(xdotool search --name "^$main_title\$" | wc -l)" -ge 2 ]; then
    no_maximize "About window"
    frame_centred "About window"
  else
    fail "X11: About did not open"
  fi
  xkeys Escape
  if wait_until 10 titled_focus "$main_title"; then
    xkeys alt+f Return # the reading asked for with no name yet
    if wait_until 10 titled_focus "$box_title"; then no_maximize "message box"; else fail "X11: no message"; fi
    xkeys Return
  fi
  wait_until 10 titled_focus "$main_title"
  sleep 0.3
  xev_from=$(wc -l < "$work/xev.log")
  xdotool type --delay 40 silver; xkeys alt+f Return
  sleep 1
  no_maximize "result window"
  xkeys alt+b
  sleep 1
  xkeys alt+f x
  if wait_until 10 titled_focus "$main_title"; then
    sleep 0.5
    no_maximize "exit screen"
  else
    fail "X11: no exit screen"
  fi
  # The most windows mapped at once during the reading, Back and Exit.
  most=$(tail -n +"$xev_from" "$work/xev.log" | awk '
    /^(MapNotify|UnmapNotify) event/ { kind = $1; getline;
      if ($0 ~ /override NO/ || kind == "UnmapNotify") {
        match($0, /window 0x[0-9a-f]+/); w = substr($0, RSTART + 7, RLENGTH - 7)
        if (kind == "MapNotify") { mapped[w] = 1 } else { delete mapped[w] }
        n = 0; for (k in mapped) n++; if (n > most) most = n } }
    END { print most + 0 }')
  if [ "$most" -eq 1 ]; then
    pass "X11, openbox: one window of the program on screen at a time from reading to exit screen"
  else
    fail "X11, openbox: $most windows of the program on screen at once"
  fi
  xkeys Return
  if wait_until 10 ended "$app"; then pass "X11: the exit screen ends the program"; else fail "X11: the program did not end"; fi
else
  fail "X11: no input window"
fi

finish

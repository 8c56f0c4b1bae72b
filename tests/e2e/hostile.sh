#!/usr/bin/env bash
# The program on a hostile or unlucky machine: pipes, folders and leftovers
# where its files belong, folders it cannot write, a full disk, signals, and
# its window destroyed by another program. Each case starts the real program
# on an Xvfb display of its own, in a fresh home, and every wait is bounded,
# so a hang fails its case instead of stalling the suite.
#
#   hostile.sh <executable>
#
# The script ends with a "N passed, N failed" line.
exe=$(readlink -f "$1")
prog=$(basename "$exe")
. "$(dirname "$0")/common.sh"
export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
fail() { failed=$((failed + 1)); echo "FAILED: $*"; [ -f "$case_dir/app.log" ] && tail -n 5 "$case_dir/app.log"; }
shown() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -n 1; }
has() { [ -n "$(shown "$1" "$2")" ]; }
main_title='^VX Zavovidovu v1\.0$'
box_title='^VX Zavovidovu$'

start_xvfb
export DISPLAY=$live_display

# A fresh home for each case: runtime, config and cache folders of its own.
n=0
fresh_home() {
  n=$((n + 1))
  case_dir=$work/case$n
  export HOME=$case_dir/home XDG_RUNTIME_DIR=$case_dir/run XDG_CONFIG_HOME=$case_dir/config XDG_CACHE_HOME=$case_dir/cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/$prog" "$XDG_CACHE_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  settings=$XDG_CONFIG_HOME/$prog/$prog.ini
  lock=$XDG_RUNTIME_DIR/$prog.lock
}
start() { # start [wrapper…]: starts the program, sets $pid
  "$@" "$exe" > "$case_dir/app.log" 2>&1 &
  pid=$!
  pids+=("$pid")
}
status_of() { wait "$1" 2>/dev/null; }
stop() { kill -9 "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
# Answers the message box on screen with a key; the box has the focus.
answer() { xdotool windowfocus --sync "$(shown "$1" "$box_title")" 2>/dev/null; xdotool key "$2"; }

# Qt writes such a key with every code above 127 as %XX.
scrambled_key() {
  local text=$1 out="" i code
  for (( i=${#text}-1; i>=0; i-- )); do
    printf -v code '%d' "'${text:i:1}"
    printf -v code '%%%02X' $((code + 85))
    out+=$code
  done
  printf '%s' "$out"
}
duration_key=$(scrambled_key Duration)
write_date() { printf '[Settings]\n%s=%s\n' "$duration_key" "$(scramble "$(date -d "$1" +%F)")" > "$settings"; }
stored_is() { grep -qxF "$duration_key=$(scramble "$(date -d "$1" +%F)")" "$settings"; }
aged() { touch -d '1 minute ago' "$1"; }

# expect <case> <outcome> [check]: waits for the outcome of the running copy.
#   starts   the input window, and never a message box before it
#   asks     the update question first; answered No, then the input window
#   refused  a message box alone; answered, the copy ends with status 0
#   nolock   a message box alone; answered, the copy ends with status 1
# `check` then runs a command whose success means the disk is as it should be.
expect() {
  local name=$1 outcome=$2; shift 2
  local ok=1 status
  case $outcome in
    starts)
      wait_until 15 has "$pid" "$main_title" && ! has "$pid" "$box_title" || ok=0 ;;
    asks)
      if wait_until 15 has "$pid" "$box_title" && ! has "$pid" "$main_title"; then
        answer "$pid" n
        wait_until 10 has "$pid" "$main_title" || ok=0
      else ok=0; fi ;;
    refused|nolock)
      if wait_until 15 has "$pid" "$box_title" && ! has "$pid" "$main_title"; then
        answer "$pid" Return
        if wait_until 10 ended "$pid"; then
          status_of "$pid"; status=$?
          [ "$status" -eq "$([ "$outcome" = refused ] && echo 0 || echo 1)" ] || ok=0
        else ok=0; fi
      else ok=0; fi ;;
  esac
  if [ "$ok" -eq 1 ] && { [ $# -eq 0 ] || "$@"; }; then pass "$name: $outcome"; else fail "$name: expected $outcome"; fi
  stop "$pid"
}

is_fifo() { [ -p "$1" ]; }
names_a_holder() { [ -s "$1" ]; }
unchanged_date() { stored_is '20 days ago'; }
today_stored_and_lock_gone() { stored_is today && [ ! -e "$settings.lock" ]; }

# --- The single-instance lock ------------------------------------------------

fresh_home; : > "$lock"; aged "$lock"; start
expect "an empty lock left by a crash" starts names_a_holder "$lock"

fresh_home; printf '\001\377garbage\n\n' > "$lock"; aged "$lock"; start
expect "a garbage lock" starts names_a_holder "$lock"

fresh_home; printf '4242\n%s\nanother-host.example\n' "$prog" > "$lock"; aged "$lock"; start
expect "another host's lock" starts names_a_holder "$lock"

fresh_home; : > "$lock"; start
expect "an empty lock made a moment ago" starts names_a_holder "$lock"

# A live copy refuses the next one even while it is stopped.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  kill -STOP "$first"; start
  expect "a second copy beside a stopped one" refused kill -0 "$first"
  kill -CONT "$first"
else
  fail "a second copy beside a stopped one: the first did not start"
fi
stop "$first"

# A lock naming a dead process here, beside what a takeover may leave in
# place of its removal lock: the next start takes it over all the same, at once.
dead_lock() { printf '2147483646\n%s\n%s\n' "$prog" "$(uname -n)" > "$1"; aged "$1"; }
while read -r kind; do
  fresh_home; dead_lock "$lock"
  case $kind in
    folder)   mkdir "$lock.rmlock" ;;
    dangling) ln -s "$case_dir/nowhere" "$lock.rmlock" ;;
    loop)     ln -s "$lock.rmlock" "$lock.rmlock" ;;
    fifo)     mkfifo "$lock.rmlock" ;;
  esac
  start
  expect "a dead copy's lock beside a $kind as its removal lock" starts names_a_holder "$lock"
done <<KINDS
folder
dangling
loop
fifo
KINDS

# A lock naming a dead process here that the user cannot write, as the
# program run under sudo leaves it in the user's own folder: QLockFile
# cannot remove it, and the next start takes it over all the same. Root
# writes any file, so under root the program runs as nobody beside root's lock.
fresh_home; dead_lock "$lock"
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$work" "$case_dir"
  chown -R 65534:65534 "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  chown 0:0 "$lock"; chmod 644 "$lock"
  start setpriv --reuid=65534 --regid=65534 --clear-groups
else
  chmod 444 "$lock"; start
fi
names_this_copy() { [ "$(head -n 1 "$lock")" = "$pid" ]; }
expect "a dead copy's lock the user cannot write" starts names_this_copy

# A runtime folder that others may write is not used: the lock goes to the
# user's own cache folder.
fresh_home; chmod 1777 "$XDG_RUNTIME_DIR"; start
lock_in_cache_only() { [ ! -e "$lock" ] && names_a_holder "$XDG_CACHE_HOME/$prog/$prog.lock"; }
expect "a world-writable runtime folder" starts lock_in_cache_only

# Relative XDG folders are ignored: without a runtime folder, the lock goes
# to ~/.cache and ~/.config, and nothing is made under the working folder.
fresh_home; unset XDG_RUNTIME_DIR; export XDG_CACHE_HOME=relative/cache XDG_CONFIG_HOME=relative/config
mkdir -p "$case_dir/cwd"; pushd "$case_dir/cwd" > /dev/null; start; popd > /dev/null
locks_under_home() { names_a_holder "$HOME/.cache/$prog/$prog.lock" && [ ! -e "$case_dir/cwd/relative" ]; }
expect "relative XDG_CACHE_HOME and XDG_CONFIG_HOME" starts locks_under_home

# The lock is held in every folder that can hold one, so a copy started
# after the runtime lock file was removed still finds the running one.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  rm -f "$lock"
  start
  expect "a second copy after the runtime lock was removed" refused kill -0 "$first"
else
  fail "a second copy after the runtime lock was removed: the first did not start"
fi
stop "$first"

# No runtime folder and no temporary folder: the lock goes to the cache
# folder, and one copy still refuses the next.
fresh_home; unset XDG_RUNTIME_DIR; export TMPDIR=$case_dir/missing
start; first=$pid
expect_one_copy() {
  start
  local second=$pid ok=0
  if wait_until 15 has "$second" "$box_title"; then
    answer "$second" Return
    wait_until 10 ended "$second" && ok=1
  fi
  stop "$second"
  [ "$ok" -eq 1 ] && names_a_holder "$XDG_CACHE_HOME/$prog/$prog.lock" && [ -z "$(ls -d /runtime-* 2>/dev/null)" ]
}
pid=$first
expect "no runtime and no temporary folder" starts expect_one_copy

# No folder at all can hold the lock: the user is told, and the copy ends.
fresh_home; unset XDG_RUNTIME_DIR; : > "$case_dir/file"
export XDG_CACHE_HOME=$case_dir/file/cache XDG_CONFIG_HOME=$case_dir/file/config
start
no_lock_reported() { grep -q 'no folder can hold its lock file' "$case_dir/app.log"; }
expect "no folder can hold the lock" nolock no_lock_reported
unset TMPDIR

# --- The settings file -------------------------------------------------------

fresh_home; mkfifo "$settings"; start
expect "a pipe in place of the settings file" starts is_fifo "$settings"

fresh_home; write_date '20 days ago'; : > "$settings.lock"; aged "$settings.lock"; start
expect "a leftover settings lock file" asks today_stored_and_lock_gone

fresh_home; write_date '20 days ago'; mkdir "$settings.lock"; start
expect "a folder in place of the settings lock" starts unchanged_date

# A read-only or full file system under the config folder, in a mount
# namespace of the program's own.
if unshare -m true 2>/dev/null; then
  in_tmpfs() { # in_tmpfs ro|full: the config folder on a tiny tmpfs, prepared, then the program
    local mode=$1; shift
    exec unshare -m bash -c '
      set -e
      cp -a "$XDG_CONFIG_HOME" "$0.saved"
      mount -t tmpfs -o size=64k tmpfs "$XDG_CONFIG_HOME"
      cp -a "$0.saved/." "$XDG_CONFIG_HOME/"
      if [ "$1" = ro ]; then mount -o remount,ro "$XDG_CONFIG_HOME"
      else dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4k 2>/dev/null || true; fi
      shift; exec "$@"' "$case_dir/config" "$mode" "$@"
  }
  # The program's own view of its folder, through its root in /proc.
  unchanged_in_namespace() { settings=/proc/$pid/root$settings unchanged_date; }
  for mode in ro full; do
    fresh_home; write_date '20 days ago'
    start in_tmpfs "$mode"
    expect "a $([ "$mode" = ro ] && echo read-only || echo full) config folder: the question never comes back" starts unchanged_in_namespace
  done
else
  echo "note: mount namespaces are not available here; the read-only and full disk cases did not run"
fi

# --- The settings file swapped while the update question is open -----------
# Swapped once the store has read it: answering No must never wait, write
# into a pipe, a device or a link's target, or read a file far too large,
# and SIGTERM must still end the program cleanly. Under root, a link to a
# device node (a copy of /dev/zero's) as well.
bashrc_text='export PATH=$HOME/bin:$PATH'
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
swap_kinds="fifo link huge"
[ "$(id -u)" -eq 0 ] && swap_kinds+=" device"
for kind in $swap_kinds; do
  case $kind in fifo) what="a pipe" ;; link) what="a link to ~/.bashrc" ;; huge) what="a 300 MB file" ;; device) what="a link to a device" ;; esac
  fresh_home; write_date '40 days ago'; printf '%s\n' "$bashrc_text" > "$HOME/.bashrc"
  start
  if ! wait_until 15 has "$pid" "$box_title"; then fail "settings swapped for $what: no question"; stop "$pid"; continue; fi
  rm -f "$settings"
  case $kind in
    fifo)   mkfifo "$settings" ;;
    link)   ln -s "$HOME/.bashrc" "$settings" ;;
    huge)   printf '[Settings]\n' > "$settings"; truncate -s 300M "$settings" ;;
    device) mknod "$case_dir/zero" c 1 5; ln -s "$case_dir/zero" "$settings" ;;
  esac
  answer "$pid" n
  answered=0; wait_until 10 has "$pid" "$main_title" && answered=1
  peak=$(peak_kib "$pid")
  kill -TERM "$pid"
  ended=0; wait_until 10 ended "$pid" && status_of "$pid" && [ ! -e "$lock" ] && ended=1
  case $kind in
    fifo)   left_alone() { [ -p "$settings" ]; } ;;
    link)   left_alone() { [ -L "$settings" ] && [ "$(cat "$HOME/.bashrc")" = "$bashrc_text" ]; } ;;
    huge)   left_alone() { [ "$(stat -c %s "$settings.too-large" 2>/dev/null)" = 314572800 ] && stored_is today \
                             && [ "${peak:-0}" -lt 262144 ]; } ;;
    device) left_alone() { [ -L "$settings" ] && [ -c "$case_dir/zero" ]; } ;;
  esac
  if [ "$answered" -eq 1 ] && [ "$ended" -eq 1 ] && left_alone; then
    pass "settings swapped for $what while the question is open: answered, left alone, ended by SIGTERM"
  else
    fail "settings swapped for $what: answered $answered, ended $ended, peak ${peak:-?} KiB, $(ls -l "$settings"* 2>&1 | tr '\n' ' ')"
  fi
  stop "$pid"
done

# --- Under umask 000, beside another user ----------------------------------
# What the program makes is the user's alone whatever the umask: its
# folders 0700, its settings and lock files 0600.
mode_of() { stat -c %a "$1" 2>/dev/null; }
fresh_home; rmdir "$XDG_CONFIG_HOME/$prog"
start bash -c 'umask 000; exec "$0"'
private_files() {
  [ "$(mode_of "$XDG_CONFIG_HOME/$prog")" = 700 ] && [ "$(mode_of "$XDG_CACHE_HOME/$prog")" = 700 ] \
    && [ "$(mode_of "$settings")" = 600 ] && [ "$(mode_of "$lock")" = 600 ] \
    && [ "$(mode_of "$XDG_CACHE_HOME/$prog/$prog.lock")" = 600 ] && [ "$(mode_of "$XDG_CONFIG_HOME/$prog/$prog.lock")" = 600 ]
}
expect "started under umask 000: folders 0700, files 0600" starts private_files

# Folders an earlier run left open to everyone, and another user (nobody)
# who used that: a lock naming a live process of theirs of the program's
# name, and the settings file as a link to the user's ~/.bashrc. The next
# start neither refuses nor writes through the link, and closes the folders.
if [ "$(id -u)" -eq 0 ]; then
  fresh_home; mkdir -p "$XDG_CACHE_HOME/$prog"; chmod 777 "$XDG_CONFIG_HOME/$prog" "$XDG_CACHE_HOME/$prog"
  chmod 711 "$work"
  printf '%s\n' "$bashrc_text" > "$HOME/.bashrc"
  as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  mkdir -p "$case_dir/theirs"; cp /bin/sleep "$case_dir/theirs/$prog"; chmod 755 "$case_dir/theirs"
  setpriv --reuid=65534 --regid=65534 --clear-groups "$case_dir/theirs/$prog" 300 > /dev/null 2>&1 &
  planter=$!; pids+=("$planter")
  planter_runs() { [ "$(readlink "/proc/$planter/exe")" = "$case_dir/theirs/$prog" ]; }
  wait_until 5 planter_runs || fail "another user's process of the program's name did not start"
  as_nobody sh -c 'printf "%s\n%s\n%s\n" "$1" "$2" "$3" > "$4"' sh "$planter" "$prog" "$(uname -n)" "$XDG_CACHE_HOME/$prog/$prog.lock"
  as_nobody ln -s "$HOME/.bashrc" "$settings"
  start
  neither_locked_out_nor_redirected() {
    [ "$(cat "$HOME/.bashrc")" = "$bashrc_text" ] && [ "$(head -n 1 "$XDG_CACHE_HOME/$prog/$prog.lock")" = "$pid" ] \
      && [ "$(mode_of "$XDG_CONFIG_HOME/$prog")" = 700 ] && [ "$(mode_of "$XDG_CACHE_HOME/$prog")" = 700 ]
  }
  expect "another user's planted lock and link, in folders left open" starts neither_locked_out_nor_redirected
  kill "$planter" 2>/dev/null; wait "$planter" 2>/dev/null
else
  echo "note: another user's planted lock and link need root to plant; that case did not run"
fi

# --- Ending from outside -----------------------------------------------------

ends_cleanly() { # ends_cleanly <pid>: status 0, lock released, the next copy starts at once
  local status
  wait_until 10 ended "$1" || return 1
  status_of "$1"; status=$?
  [ "$status" -eq 0 ] || return 1
  [ ! -e "$lock" ] || return 1
  start
  wait_until 15 has "$pid" "$main_title" && ! has "$pid" "$box_title"
}
for signal in TERM HUP; do
  fresh_home; start; first=$pid
  if wait_until 15 has "$first" "$main_title"; then
    kill -"$signal" "$first"
    if ends_cleanly "$first"; then pass "SIG$signal ends the program with status 0"; else fail "SIG$signal"; fi
  else
    fail "SIG$signal: the program did not start"
  fi
  stop "$pid"
done

# SIGTERM while the update question is open ends the program cleanly; the
# question was not answered, so the old date stays and the next start asks.
fresh_home; write_date '20 days ago'; start; first=$pid
if wait_until 15 has "$first" "$box_title"; then
  kill -TERM "$first"
  if wait_until 10 ended "$first" && status_of "$first" && [ ! -e "$lock" ] && unchanged_date; then
    start
    expect "SIGTERM while the update question is open: status 0, old date kept, the next start" asks
  else
    fail "SIGTERM during the question: the date was stored, or the program did not end cleanly"
  fi
else
  fail "SIGTERM during the question: no question"
fi
stop "$first"

# Ending while a drop-down list is open: the list goes with its window.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  xdotool windowfocus --sync "$(shown "$first" "$main_title")" 2>/dev/null
  xdotool key Tab alt+Down
  sleep 0.5
  kill -TERM "$first"
  if ends_cleanly "$first"; then pass "SIGTERM while a drop-down list is open"; else fail "SIGTERM with a drop-down list open"; fi
else
  fail "a drop-down list open: the program did not start"
fi
stop "$pid"

# Requests to end in a burst, as from a desktop that repeats them: the
# first ends the program, the rest never cut the ending short.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  for (( i = 0; i < 2000; i++ )); do
    kill -"$( case $((i % 3)) in 0) echo TERM;; 1) echo HUP;; *) echo INT;; esac )" "$first" 2>/dev/null || break
  done
  if ends_cleanly "$first"; then pass "a burst of SIGTERM, SIGHUP and SIGINT ends the program with status 0"; else fail "a burst of signals"; fi
else
  fail "a burst of signals: the program did not start"
fi
stop "$pid"

# Started with its standard streams closed: each is /dev/null, so that no
# later file (the display connection) takes the place of stderr.
fresh_home
"$exe" <&- >&- 2>&- &
first=$!; pids+=("$first")
streams_are_null() { [ "$(readlink "/proc/$first/fd/0")" = /dev/null ] && [ "$(readlink "/proc/$first/fd/1")" = /dev/null ] \
                       && [ "$(readlink "/proc/$first/fd/2")" = /dev/null ]; }
if wait_until 15 has "$first" "$main_title" && streams_are_null; then
  kill -TERM "$first"
  if ends_cleanly "$first"; then pass "started with fds 0-2 closed: /dev/null on each"; else fail "started with fds 0-2 closed: did not end cleanly"; fi
else
  fail "started with fds 0-2 closed: $(ls -l /proc/$first/fd/ 2>/dev/null | head -n 4 | tr '\n' ' ')"
fi
stop "$pid"; stop "$first"

# The middle button pastes the primary selection: refused as Ctrl+V is.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  printf '9;$(id)' | xclip -selection primary -quiet > /dev/null 2>&1 &
  selection=$!
  window=$(shown "$first" "$main_title")
  xdotool windowfocus --sync "$window" 2>/dev/null
  # The name field, below the menu bar: its place in the fixed layout.
  xdotool mousemove --window "$window" 266 172 click 2
  if wait_until 10 has "$first" "$box_title"; then pass "a middle-click paste into the name is refused"; else fail "a middle-click paste into the name: no message"; fi
  kill "$selection" 2>/dev/null; wait "$selection" 2>/dev/null
else
  fail "middle-click paste: the program did not start"
fi
stop "$first"

# --- The browser launcher in a folder whose name holds a space ---------------

# "my bin" first on PATH holds xdg-open, and a program "my" lies beside it:
# Alt+D (Donate) must run "my bin/xdg-open" with the address as its one
# argument, never "my" with "bin/xdg-open" and the address.
fresh_home
mkdir -p "$case_dir/my bin"
launched=$case_dir/launched wrong=$case_dir/wrong
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "%s"\n' "$launched" > "$case_dir/my bin/xdg-open"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\n' "$wrong" > "$case_dir/my"
chmod +x "$case_dir/my bin/xdg-open" "$case_dir/my"
start env "PATH=$case_dir/my bin:$PATH"; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  xdotool windowfocus --sync "$(shown "$first" "$main_title")" 2>/dev/null
  xdotool key alt+d
  wait_until 10 test -s "$launched" -o -s "$wrong"
  sleep 0.2 # a second program would be done by now
  if [ ! -e "$wrong" ] && [ "$(sed -n 1p "$launched" 2>/dev/null)" = 1 ] \
     && [[ "$(sed -n 2p "$launched")" == http*://*/donate.html ]]; then
    pass "a launcher in a folder whose name holds a space gets the address as its one argument"
  else
    fail "a launcher path with a space: xdg-open got $(tr '\n' ' ' < "$launched" 2>/dev/null); \"my\" got $(tr '\n' ' ' < "$wrong" 2>/dev/null)"
  fi
else
  fail "a launcher path with a space: the program did not start"
fi
stop "$first"

# --- A huge paste into every field -------------------------------------------

# 12 MB on the clipboard, from another program: Ctrl+V in the name is refused
# at once, and Ctrl+V in each field of the exit screen (the hidden message
# too) is cut to the field's length, so that the exit screen's Exit, pressed
# after them all, still ends the program within seconds.
fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  head -c 12000000 /dev/zero | tr '\0' x | xclip -selection clipboard -quiet > /dev/null 2>&1 &
  clipboard_owner=$!
  owned() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q STRING; }
  input=$(shown "$first" "$main_title")
  xdotool windowfocus --sync "$input" 2>/dev/null
  if wait_until 10 owned; then
    xdotool key ctrl+v
    if wait_until 10 has "$first" "$box_title"; then
      answer "$first" Return
      box_gone() { ! has "$first" "$box_title"; }
      wait_until 5 box_gone
      xdotool windowfocus --sync "$input" 2>/dev/null
      xdotool key alt+f x
      exit_screen() { local w; w=$(shown "$first" "$main_title"); [ -n "$w" ] && [ "$w" != "$input" ]; }
      if wait_until 10 exit_screen; then
        xdotool windowfocus --sync "$(shown "$first" "$main_title")" 2>/dev/null
        # From Exit: Tab to each field in turn (your name, your e-mail,
        # friend's e-mail, friend's name, the message), then back to Exit.
        xdotool key Tab Tab Tab ctrl+v Tab Tab ctrl+v Tab ctrl+v Tab ctrl+v Tab ctrl+v Tab Tab Return
        if ended_within 30 "$first" && [ "$status" -eq 0 ]; then
          pass "a 12 MB paste into every field: the program answers at once"
        else
          fail "a 12 MB paste into every field: the program was still busy after 30 s"
        fi
      else
        fail "a huge paste: no exit screen"
      fi
    else
      fail "a huge paste into the name: no message"
    fi
  else
    fail "a huge paste: xclip could not take the clipboard"
  fi
  kill "$clipboard_owner" 2>/dev/null; wait "$clipboard_owner" 2>/dev/null
else
  fail "a huge paste: the program did not start"
fi
stop "$first"

fresh_home; start; first=$pid
if wait_until 15 has "$first" "$main_title"; then
  xdotool windowclose "$(shown "$first" "$main_title")"
  if ends_cleanly "$first"; then
    pass "a window destroyed by another program ends the program"
  else
    fail "a window destroyed by another program left the process: $(kill -0 "$first" 2>/dev/null && echo alive)"
  fi
else
  fail "window destroyed from outside: the program did not start"
fi
stop "$pid"

finish

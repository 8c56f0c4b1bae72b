#!/usr/bin/env bash
# The Windows build under Wine, on a private Xvfb display and a fresh Wine
# prefix: the Windows suites, the installer (silent install and uninstall),
# and the installed program driven with real X input (xdotool). Run by
# `scripts/windows --test`, never by the test command.
#
#   wine.sh <Windows build folder> <installer> <Qt for Windows> <CA that signed it>
#
# The installer is the signed one scripts/windows --test packs; the portable
# ZIP beside it is tried too.
#
# Every wait is bounded; the script ends with a "N passed, N failed" line.
set -uo pipefail
build=$(readlink -f "$1")
installer=$(readlink -f "$2")
qt=$(readlink -f "$3")
signing_ca=$(readlink -f "$4")
deploy=$(dirname "$installer")/ZOVuruZivizudeza
product_site=$(sed -n 's/^ZV_PRODUCT_SITE_BASE:STRING=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

. "$(dirname "$0")/../e2e/common.sh"
# No Mono or Gecko prompts, and no Linux menu entries for Start-menu shortcuts.
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all \
       WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
wine_cleanup() {
  local p
  exec 2>/dev/null # no "Killed" notices
  for (( p=${#pids[@]}-1; p>=0; p-- )); do kill -9 "${pids[p]}" 2>/dev/null; done
  timeout 20 wineserver -k 2>/dev/null
  cleanup
}
trap wine_cleanup EXIT
start=$SECONDS

menu_patience=10 selection_patience=10 # Wine is slower with menus and the clipboard
. "$(dirname "$0")/../e2e/drive.sh"
reg_query() { timeout 60 wine reg query "$@" 2>/dev/null | tr -d '\r'; }

start_xvfb
export DISPLAY=$live_display
xdotool mousemove 0 0 # the pointer away from every window

# 1. A fresh prefix, kept alive by a persistent server for the whole run.
mkdir -p "$WINEPREFIX"
wineserver -p
if timeout 300 wineboot -i > "$work/wineboot.log" 2>&1; then
  pass "a fresh Wine prefix ($(wine --version))"
else
  fail "wineboot did not finish"; finish; exit
fi

# 2. The Windows suites, with the folder's DLLs and Qt's test library.
export WINEPATH="$(winepath -w "$deploy");$(winepath -w "$qt/bin")" QT_PLUGIN_PATH=$(winepath -w "$deploy")
for suite in tst_engine tst_winsettings tst_winsingleinstance; do
  # Qt puts every Windows executable at the top of the build. Under Wine a
  # test's console output is lost, so the results go to a file.
  results=$work/$suite.txt
  timeout 300 wine "$build/$suite.exe" -o "$(winepath -w "$results"),txt" > "$work/$suite.log" 2>&1
  status=$?
  totals=$(tr -d '\r' < "$results" 2>/dev/null | grep '^Totals:')
  if [ "$status" -eq 0 ] && [[ "$totals" =~ ^Totals:\ [1-9][0-9]*\ passed,\ 0\ failed ]]; then
    pass "$suite under Wine: ${totals#Totals: }"
  else
    fail "$suite under Wine: status $status, ${totals:-no totals}"
    tr -d '\r' < "$results" 2>/dev/null | grep -E '^(FAIL|   Loc|   Actual|   Expected)' | head -n 20
  fi
done
unset WINEPATH QT_PLUGIN_PATH

# --- The program's manifest and its command line (the folder's copy) ---------
folder_program=$deploy/ZOVuruZivizudeza.exe
# What Windows reads before the program runs: resource 1 of type 24.
manifest=$(wrestool -x --raw -t 24 -n 1 "$folder_program" 2>/dev/null)
absent=()
for wanted in '<dpiAwareness [^>]*>PerMonitorV2</dpiAwareness>' '<dpiAware [^>]*>true/pm</dpiAware>' \
              '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' '<requestedExecutionLevel level="asInvoker"' \
              'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
  grep -q "$wanted" <<< "$manifest" || absent+=("$wanted")
done
if [ ${#absent[@]} -eq 0 ]; then
  pass "the program's manifest: per-monitor DPI awareness v2 (true/pm before it), Windows 10 and 11, asInvoker, common controls 6"
else
  fail "the manifest lacks: ${absent[*]}"
fi

# In a console: Wine's cmd on a terminal of its own (script(1) makes one).
# Wine hands a windowed program its starter's console, as Windows does not;
# the program writes there either way, and keeps a redirection to a file.
# The console's screen comes drawn with terminal sequences, among them a
# cursor move for a space, which are turned back into text here.
in_console() {
  { printf 'wine cmd /c'; printf ' %q' "$(winepath -w "$folder_program")" "$@"; echo; } > "$work/in-console.sh"
  timeout 120 script -qec "bash $(printf %q "$work/in-console.sh")" /dev/null < /dev/null 2>&1 \
    | LC_ALL=C perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g'
}
console_version=$(in_console --version)
if grep -qxF "ZOVuruZivizudeza $version" <<< "$console_version"; then
  pass "--version from cmd.exe in a console: the version text in the console"
else
  fail "--version in a console: $(od -c <<< "$console_version" | head -n 6)"
fi
rm -f "$work/version.txt"
beside_file=$(in_console --version '>' "$(winepath -w "$work/version.txt")")
if [ "$(tr -d '\r' < "$work/version.txt" 2>/dev/null)" = "ZOVuruZivizudeza $version" ] \
   && ! grep -q ZOVuruZivizudeza <<< "$beside_file"; then
  pass "--version > file from cmd.exe in a console: the version text in the file, none in the console"
else
  fail "--version redirected in a console: file holds '$(cat "$work/version.txt" 2>/dev/null)', console: $beside_file"
fi
# The console reads in another code page than the program's: the French
# help keeps its accents and its apostrophe.
french_help=$(unset LC_ALL; export LANG=fr_FR.UTF-8 LC_CTYPE=C.UTF-8; in_console --help)
if grep -qF "Donne le signe solaire occidental d’un cheval d’après sa date de naissance." <<< "$french_help"; then
  pass "--help in French from cmd.exe in a console: the accents as written"
else
  fail "--help in French in a console: $(grep -i cheval <<< "$french_help")"
fi

# Without a console (started the way a shortcut starts it): a message box
# under the program's title shows the text, and the status is Linux's.
# Wine's message box trace gives its text (the start of a long one), with
# \n for each line break.
#   <arguments>|<status>|<text the box must show>
box_text() { grep -a 'MSGBOX_OnInit' "$work/box.log" | tail -n 1; }
box_traced() { [ -n "$(box_text)" ]; }
while IFS='|' read -r arguments expected_status expected_text; do
  : > "$work/box.log"
  ( WINEDEBUG=+msgbox timeout 120 wine start /wait /unix "$folder_program" $arguments < /dev/null 2>> "$work/box.log" > /dev/null
    echo "status $?" >> "$work/box.log" ) &
  pids+=($!)
  if wait_until 60 has_window "$box_title" && wait_until 10 box_traced; then
    shown=$(box_text)
    answer_message
    if wait_until 30 grep -q '^status ' "$work/box.log" && grep -qx "status $expected_status" "$work/box.log" \
       && grep -qF "$expected_text" <<< "$shown"; then
      pass "$arguments without a console: a message box under the program's title shows its text; status $expected_status"
    else
      fail "$arguments without a console: $(grep -a '^status' "$work/box.log"), box: $shown"
    fi
  else
    fail "$arguments without a console: no message box; $(grep -a '^status' "$work/box.log")"
  fi
done <<'ROWS'
--help|0|Tells a horse's Western sun sign from its birth date.\n\nOptions:\n  -?, -h, --help
--bogus|2|ZOVuruZivizudeza: Unknown option 'bogus'.\nTry 'ZOVuruZivizudeza --help' for more information.
ROWS

# 3. The installer, silent, for this user only.
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_dir/AppData/Local/Programs/ZOVuruZivizudeza
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/VX Zavovidovu.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZOVuruZivizudeza'
timeout 300 wine "$installer" /S > "$work/install.log" 2>&1
status=$?
missing=$(cd "$deploy" && find . -type f | while read -r f; do cmp -s "$f" "$installed/$f" || echo "$f"; done)
if [ "$status" -eq 0 ] && [ -z "$missing" ] && [ -f "$installed/Uninstall.exe" ] && [ -f "$shortcut" ] \
   && reg_query "$uninstall_key" /v DisplayVersion | grep -q "REG_SZ *$version\$"; then
  pass "/S installs the folder, a Start-menu entry and an uninstaller under %LOCALAPPDATA%\\Programs"
else
  fail "silent install: status $status, missing: ${missing:-none}, shortcut: $([ -f "$shortcut" ] && echo yes || echo no)"
fi

# The browser launcher Wine's shell uses (winebrowser), pointed at a stand-in.
browser_log=$work/browser
cat > "$work/bin/zv-browser" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >> "$browser_log"
STANDIN
chmod +x "$work/bin/zv-browser"
timeout 60 wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d zv-browser /f > /dev/null 2>&1

# 4. The installed program: the input window, and its settings in the registry.
program=$installed/ZOVuruZivizudeza.exe
lock=$user_dir/AppData/Local/ZOVuruZivizudeza/ZOVuruZivizudeza.lock
start_app() {
  ( cd "$work" && exec wine "$program" ) > "$work/app-${#pids[@]}.log" 2>&1 &
  app=$!
  pids+=("$app")
}
start_app
first=$app
if wait_until 120 has_window "$main_title"; then pass "the installed program shows its input window"; else fail "no input window"; fi
input=$(window "$main_title")
# `reg query` prints through the console's code page, which turns the
# scrambled characters into question marks; it shows the layout, and
# `reg export` (UTF-16) the exact characters.
settings_key='HKCU\Software\ZOVuruZivizudeza'
settings_layout() {
  local query; query=$(reg_query "$settings_key" /s)
  [ "$(grep -c 'REG_SZ' <<< "$query")" -eq 1 ] && grep -qxF 'HKEY_CURRENT_USER\Software\ZOVuruZivizudeza\Settings' <<< "$query" \
    && ! grep -q Duration <<< "$query"
}
exported_settings() {
  rm -f "$work/settings.reg"
  timeout 60 wine reg export "$settings_key" "$(winepath -w "$work/settings.reg")" /y > /dev/null 2>&1
  iconv -f UTF-16 -t UTF-8 "$work/settings.reg" 2>/dev/null | tr -d '\r'
}
if wait_until 30 settings_layout; then
  pass "wine reg query: one text value under HKCU\\Software\\ZOVuruZivizudeza\\Settings, no plain key"
else
  fail "wine reg query: $(reg_query "$settings_key" /s)"
fi
todays_date_exported() { exported_settings | grep -qxF "\"$(scramble Duration)\"=\"$(scramble "$(date +%F)")\""; }
if wait_until 30 todays_date_exported; then
  pass "wine reg export: today's date under Settings, key and value scrambled"
else
  fail "wine reg export: $(exported_settings | od -c | head -n 12)"
fi
if [ -f "$lock" ]; then pass "the lock is in %LOCALAPPDATA%"; else fail "no lock at $lock"; fi

# 5. A second copy shows only its message and ends; the first runs on.
start_app
second=$app
second_copy_refused 120 30 only_message_shown answer_message ended_within true \
  "a second copy is refused with its message and ends with 0; the first runs on" \
  "the second copy showed no message, or another window"

# --- The installer and the uninstaller while the program runs ----------------
# The installed program ($first) runs. Neither may touch a file: qt.conf
# gets an extra byte that any install would undo, and the folder, the
# Start-menu entry and the uninstall key must stay as they are.
printf '#' >> "$installed/qt.conf"
installed_files() { (cd "$installed" && find . -type f -print0 | sort -z | xargs -0 sha1sum); }
before_refusal=$(installed_files)
untouched() {
  [ "$(installed_files)" = "$before_refusal" ] && [ -f "$shortcut" ] \
    && reg_query "$uninstall_key" /v DisplayName | grep -q REG_SZ
}
uninstall_here=("_?=$(winepath -w "$installed")")
for attempt in "uninstaller:$installed/Uninstall.exe" "installer:$installer"; do
  name=${attempt%%:*} exe=${attempt#*:}
  args=(/S); [ "$name" = uninstaller ] && args+=("${uninstall_here[@]}")
  timeout 300 wine "$exe" "${args[@]}" > "$work/running-$name.log" 2>&1
  status=$?
  if [ "$status" -eq 2 ] && untouched; then
    pass "the $name with /S while the program runs ends with 2 and changes nothing"
  else
    fail "the $name with /S while the program runs: status $status, untouched: $(untouched && echo yes || echo no)"
  fi
done
# As Windows runs it (QuietUninstallString, no _?=), the uninstaller hands
# over to a copy of itself in %TEMP% and returns 0 at once; that copy, too,
# must leave everything as it is.
timeout 300 wine "$installed/Uninstall.exe" /S > "$work/running-quiet.log" 2>&1
temporary_copy_runs() { pgrep -f '~nsu' > /dev/null; }
wait_until 20 temporary_copy_runs
if wait_until 120 eval '! temporary_copy_runs' && untouched; then
  pass "Uninstall.exe /S run as Windows runs it, while the program runs, changes nothing"
else
  fail "Uninstall.exe /S without _?= while the program runs: untouched: $(untouched && echo yes || echo no)"
fi
# Interactively each asks for the program to be closed (a message box before
# any page): Retry while it still runs asks again, Cancel ends with 2.
asking_title='^VX Zavovidovu [0-9.]+ (Setup|Uninstall)$'
asking_box() { local w; w=$(window "$asking_title") && [ -n "$w" ] && [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: [0-9]*x//p')" -lt 250 ]; }
for attempt in "uninstaller:$installed/Uninstall.exe" "installer:$installer"; do
  name=${attempt%%:*} exe=${attempt#*:}
  args=(); [ "$name" = uninstaller ] && args+=("${uninstall_here[@]}")
  ( cd "$work" && exec wine "$exe" "${args[@]}" ) > "$work/asking-$name.log" 2>&1 &
  asker=$!; pids+=("$asker")
  outcome=""
  if wait_until 120 asking_box; then
    box=$(window "$asking_title")
    focus "$box"; xdotool key Return # Retry, the default button
    if wait_until 30 asking_box && sleep 1 && asking_box; then
      focus "$(window "$asking_title")"; xdotool key Escape # Cancel
      ended_within 60 "$asker" || status=running
      outcome="status $status"
    else
      outcome="Retry did not ask again"
    fi
  else
    outcome="no message box"
  fi
  if [ "$outcome" = "status 2" ] && untouched; then
    pass "the $name asks for the running program to be closed; Retry asks again, Cancel ends with 2 and changes nothing"
  else
    fail "the interactive $name while the program runs: $outcome, untouched: $(untouched && echo yes || echo no)"
    for w in $(windows "$asking_title"); do xdotool windowclose "$w" 2>/dev/null; done
  fi
done

# 6. A link reaches Wine's browser launcher with the exact address.
download=$product_site/download-zo-vuru-zivizudeza.html
focus "$input"
if menu "$first" h u && wait_until 30 test -s "$browser_log" && [ "$(cat "$browser_log")" = "$download" ]; then
  pass "Help, Check for Software Update reaches winebrowser with $download"
else
  fail "browser launcher got: $(cat "$browser_log" 2>/dev/null)"
fi

# 6b. About closed with Enter and opened again: the first Enter on its "more
#     details" caption opens the page. Qt on Windows takes that Enter for a
#     held key when the release of the Enter that closed About went astray;
#     the key is held as a hand holds it, for a different time in each round.
help_site=$(sed -n 's/^ZV_HELP_SITE_BASE:STRING=//p' "$build/CMakeCache.txt")
: > "$browser_log"
only_input() { [ "$(windows "$main_title" | wc -l)" -eq 1 ]; }
pages_opened() { [ "$(grep -c fully-branded "$browser_log")" -ge "$1" ]; }
about_opens() { menu "$first" h a && wait_until 30 another_window "$input" && sleep 0.5; }
focus "$input"
rounds=0
for hold in 0.02 0.05 0.08 0.12 0.2 0.3; do
  about_opens && xdotool keydown Return && sleep "$hold" && xdotool keyup Return && wait_until 30 only_input && sleep 0.3 || break
  about_opens && xdotool key --delay 100 Tab Tab Tab Return || break
  wait_until 30 pages_opened $((rounds + 1)) || break
  xdotool key Escape; wait_until 30 only_input && sleep 0.3
  rounds=$((rounds + 1))
done
if [ "$rounds" -eq 6 ] && [ "$(sort -u "$browser_log")" = "$help_site/fully-branded.html" ]; then
  pass "About closed with Enter, opened again: the first Enter on its caption opens the page (6 rounds)"
else
  fail "Enter on About's caption after About was closed with Enter: $rounds of 6 rounds; browser got: $(cat "$browser_log")"
fi
[ "$rounds" -eq 6 ] || { xdotool key Escape; wait_until 30 only_input; }

# 7. A reading: the clipboard is emptied, and the result window shows the
#    sign of the default date (1 January): Capricorn's description, copied
#    from the result window with the keyboard.
description=$(python3 - "$(dirname "$0")/../../engine/catalogue.cpp" <<'PY'
import re, sys
source = open(sys.argv[1], encoding="utf-8").read()
entry = re.search(r'"Capricorn"\),\s*"capricorn\.jpg",(.*?)\}', source, re.S).group(1)
print(re.findall(r'"((?:[^"\\]|\\.)*)"\)', entry)[-1], end="")
PY
)
if put_on_selection clipboard "words from another program"; then
  if reading "$first" "$input" 50 60; then
    if wait_until 10 selection_empty clipboard; then pass "a reading empties the Windows clipboard"; else fail "clipboard after a reading: $(selection clipboard)"; fi
    focus "$result"
    xdotool key Tab Tab ctrl+a ctrl+c # Back, Exit, the description
    if wait_until 10 selection_is clipboard "$description"; then
      pass "the result window shows Capricorn's description"
    else
      fail "description copied from the result window: $(selection clipboard)"
    fi
  else
    fail "no result window"
  fi
else
  fail "xclip could not set the clipboard"
fi

# 8. Leaving: the exit screen stays on top; its Exit ends the program with 0
#    and releases the lock.
result=$(window "$main_title")
focus "$result"; xdotool key alt+e
if wait_until 30 another_window "$result"; then
  nag=$(window "$main_title")
  if xprop -id "$nag" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; then
    pass "the exit screen asks to stay above other windows"
  else
    fail "exit screen state: $(xprop -id "$nag" _NET_WM_STATE 2>&1)"
  fi
  focus "$nag"; xdotool key Return
  if wait_until 30 ended "$first"; then
    wait "$first"; status=$?
    if [ "$status" -eq 0 ] && [ ! -e "$lock" ]; then pass "Exit ends the program with 0 and releases the lock"
    else fail "exit status $status, lock left: $([ -e "$lock" ] && echo yes || echo no)"; fi
  else
    fail "the program did not end"
  fi
else
  fail "no exit screen"
fi

# --- Upgrade, size and signatures, once the program has ended -----------------
# A file another program holds open (cmd has qt.conf open for ping's
# output for as long as ping runs) cannot be replaced: /S must say so with 2,
# not skip it.
( cd "$work" && exec wine cmd /c "ping -n 30 127.0.0.1 >> $(winepath -w "$installed/qt.conf")" ) > /dev/null 2>&1 &
holder=$!; pids+=("$holder")
ping_runs() { pgrep -f '^ping -n 30 127' > /dev/null; } # Wine shows it by its command line
if wait_until 60 ping_runs; then
  timeout 300 wine "$installer" /S > "$work/held.log" 2>&1
  status=$?
  if [ "$status" -eq 2 ] && ping_runs; then pass "/S ends with 2 when another program holds an installed file open"
  else fail "/S with qt.conf held open: status $status, still held: $(ping_runs && echo yes || echo no)"; fi
else
  fail "cmd did not start ping"
fi
ended_within 60 "$holder"
# Installing the same version again replaces every file, changed or not:
# one byte appended to the installed Qt6Core.dll (qt.conf has one already,
# and ping's lines).
printf '#' >> "$installed/Qt6Core.dll"
timeout 300 wine "$installer" /S > "$work/reinstall.log" 2>&1
status=$?
differing=$(cd "$deploy" && find . -type f | while read -r f; do cmp -s "$f" "$installed/$f" || echo "$f"; done)
if [ "$status" -eq 0 ] && [ -z "$differing" ]; then
  pass "/S over an installed copy replaces every file, the changed Qt6Core.dll and qt.conf too"
else
  fail "reinstall: status $status, differing: ${differing:-none}"
fi
# The size Windows lists: the installed files in KB.
estimated=$(reg_query "$uninstall_key" /v EstimatedSize | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
installed_kb=$(find "$installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
if [ -n "$estimated" ] && [ $(( 16#$estimated )) -ge $(( installed_kb * 98 / 100 )) ] \
   && [ $(( 16#$estimated )) -le $(( installed_kb * 102 / 100 + 1 )) ]; then
  pass "EstimatedSize: $(( 16#$estimated )) KB, the installed files' $installed_kb KB"
else
  fail "EstimatedSize: ${estimated:-none}, installed files $installed_kb KB"
fi
# The uninstaller describes itself as one (its FileDescription, as Windows
# shows it in Task Manager and in its properties), the installer as Setup.
file_description() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
key = "FileDescription\0".encode("utf-16-le")
at = data.find(key) + len(key)
while data[at:at + 2] == b"\0\0":
    at += 2
end = at
while data[end:end + 2] != b"\0\0":
    end += 2
print(data[at:end].decode("utf-16-le"))
PY
}
described=$(file_description "$installed/Uninstall.exe")/$(file_description "$installer")
if [ "$described" = "Uninstall VX Zavovidovu/VX Zavovidovu $version Setup" ]; then
  pass "Uninstall.exe describes itself as \"Uninstall VX Zavovidovu\", the installer as Setup"
else
  fail "descriptions of the uninstaller/installer: $described"
fi
# The installer's manifest: aware of the screen's DPI, made for Windows 10
# and 11 (one entry for both).
manifest=$(strings "$installer" | grep -m1 -o '<assembly .*</assembly>')
if grep -q '<dpiAware [^>]*>true</dpiAware>' <<< "$manifest" \
   && [ "$(grep -o 'supportedOS Id="[^"]*"' <<< "$manifest")" = 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' ]; then
  pass "the installer declares itself DPI-aware, for Windows 10 and 11"
else
  fail "the installer's manifest: ${manifest:-none}"
fi
# Signed with the throwaway certificate: the installer, the program and the
# uninstaller it wrote.
unsigned=""
for signed_file in "$installer" "$installed/ZOVuruZivizudeza.exe" "$installed/Uninstall.exe"; do
  osslsigncode verify -CAfile "$signing_ca" -in "$signed_file" > "$work/verify.log" 2>&1 || unsigned+=" $(basename "$signed_file")"
done
if [ -z "$unsigned" ]; then
  pass "osslsigncode verifies the installer's, the program's and the uninstaller's signatures"
else
  fail "not signed by the test authority:$unsigned ($(grep -m1 -i -E 'fail|error' "$work/verify.log"))"
fi

# 9. The uninstaller, silent: everything it installed goes, the settings stay.
timeout 300 wine "$installed/Uninstall.exe" /S "_?=$(winepath -w "$installed")" > "$work/uninstall.log" 2>&1
status=$?
left=$(cd "$installed" 2>/dev/null && find . -type f ! -name Uninstall.exe)
if [ "$status" -eq 0 ] && [ -z "$left" ] && [ ! -e "$shortcut" ] && ! reg_query "$uninstall_key" | grep -q DisplayName; then
  pass "/S uninstalls the files, the Start-menu entry and the uninstall entry"
else
  fail "uninstall: status $status, left: ${left:-nothing}, shortcut: $([ -e "$shortcut" ] && echo yes || echo no)"
fi

# --- What the uninstaller leaves, and the portable ZIP ------------------------
lock_folder=$(dirname "$lock")
if [ ! -e "$lock_folder" ] && reg_query "$settings_key" /s | grep -q REG_SZ; then
  pass "the uninstaller removes the empty lock folder and keeps the settings"
else
  fail "after uninstall: lock folder left: $([ -e "$lock_folder" ] && echo yes || echo no), settings: $(reg_query "$settings_key" /s | grep -c REG_SZ)"
fi

# The portable ZIP, unpacked into a folder with a space in its name, runs as
# the installed program does: its settings in the same registry key, its
# lock in the same folder, nothing written beside it.
portable_zip=$(dirname "$installer")/ZOVuruZivizudeza-$version-portable.zip
portable_dir="$work/portable copy"
mkdir -p "$portable_dir"
timeout 60 wine reg delete "$settings_key" /f > /dev/null 2>&1
if unzip -q "$portable_zip" -d "$portable_dir" 2> "$work/unzip.log"; then
  touch "$work/portable-unpacked"; sleep 1
  program=$portable_dir/ZOVuruZivizudeza/ZOVuruZivizudeza.exe
  start_app
  written_beside=""
  if wait_until 120 has_window "$main_title" && wait_until 30 settings_layout && [ -f "$lock" ]; then
    written_beside=$(find "$portable_dir" -newer "$work/portable-unpacked" -type f)
    if [ -z "$written_beside" ]; then
      pass "the portable ZIP runs from \"portable copy\": a window, settings under HKCU\\Software\\ZOVuruZivizudeza, the lock in %LOCALAPPDATA%"
    else
      fail "the portable copy wrote beside itself: $written_beside"
    fi
  else
    fail "portable copy: window: $(has_window "$main_title" && echo yes || echo no), settings: $(reg_query "$settings_key" /s | grep -c REG_SZ), lock: $([ -f "$lock" ] && echo yes || echo no)"
  fi
else
  fail "the portable ZIP $portable_zip does not unpack: $(head -n 3 "$work/unzip.log")"
fi

echo "under Wine in $((SECONDS - start)) s"
finish

#!/usr/bin/env bash
# scripts/deps as a new user meets it, with dpkg-query, apt-get and id
# replaced by stand-ins: silent when nothing is missing; one line while it
# installs, with apt's output kept in a log; the end of that log shown only
# when the install fails. One case a row.
#
#   deps.sh <source folder>
#
# The script ends with a "N passed, N failed" line.
deps=$(readlink -f "$1")/scripts/deps
source "$(dirname "$0")/e2e/common.sh"

# Stand-ins. STUB_MISSING=yes: no package is installed. STUB_APT_RC: the
# status of "apt-get install". STUB_UID: the user id. Every apt-get call is
# noted in calls.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
[ "$STUB_MISSING" = yes ] && { echo "dpkg-query: no packages found matching $*" >&2; exit 1; }
printf 'install ok installed'
STUB
cat > "$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >> "$STUB_WORK/calls"
case " $* " in *" update "*) echo "Hit:1 http://deb.debian.org/debian bookworm InRelease"; exit 0 ;; esac
i=1
while [ $i -le 300 ]; do echo "Unpacking package-$i ..."; i=$((i + 1)); done
[ "$STUB_APT_RC" = 0 ] || echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
exit "$STUB_APT_RC"
STUB
cat > "$work/bin/id" <<'STUB'
#!/bin/sh
echo "$STUB_UID"
STUB
chmod +x "$work/bin/"*

expect() { if eval "$2"; then pass "$1: $3"; else fail "$1: $3"; fi; }

#   case                 missing  apt status  uid  exit  lines on stdout  stderr shows
rows=(
  "nothing missing       no       0           0    0     0                nothing"
  "install works         yes      0           0    0     1                nothing"
  "install fails         yes      100         0    1     1                tail"
  "not root              yes      0           1000 1     0                advice"
)
for row in "${rows[@]}"; do
  read -r -a f <<<"$row"
  name="${f[0]} ${f[1]}" missing=${f[2]} apt=${f[3]} uid=${f[4]} status=${f[5]} lines=${f[6]} shows=${f[7]}
  rm -f "$work/calls" "$work/log" "$work/out" "$work/err"
  STUB_MISSING=$missing STUB_APT_RC=$apt STUB_UID=$uid STUB_WORK=$work ZV_DEPS_LOG=$work/log \
    PATH="$work/bin:$PATH" timeout 60 bash "$deps" >"$work/out" 2>"$work/err"
  rc=$?
  expect "$name" '[ "$rc" -eq "$status" ]' "exit status $status (got $rc)"
  expect "$name" '[ "$(wc -l <"$work/out")" -eq "$lines" ]' "$lines line(s) on standard output (got $(wc -l <"$work/out"))"
  case $shows in
    nothing)
      expect "$name" '[ ! -s "$work/err" ]' "nothing on standard error" ;;
    tail)
      expect "$name" 'grep -q "returned an error code" "$work/err" && grep -q "Unpacking package-300" "$work/err"' \
        "the end of the log on standard error"
      expect "$name" '! grep -q "Unpacking package-1 " "$work/err"' "not the whole log"
      expect "$name" 'grep -q "$work/log" "$work/err"' "names the log" ;;
    advice)
      expect "$name" 'grep -q "apt-get install" "$work/err" && [ ! -e "$work/calls" ]' \
        "says how to install, installs nothing" ;;
  esac
  if [ "$lines" -eq 1 ]; then
    expect "$name" 'grep -q "$work/log" "$work/out"' "the line names the log"
    expect "$name" '[ "$(grep -c "^Unpacking" "$work/log")" -eq 300 ] && grep -q "bookworm InRelease" "$work/log"' \
      "the log holds all of apt's output"
    expect "$name" 'grep -q " install .*qt6-base-dev" "$work/calls"' "apt-get install is asked for the missing packages"
  fi
  [ "$missing" = no ] && expect "$name" '[ ! -e "$work/calls" ] && [ ! -e "$work/log" ]' "no apt-get, no log"
done

finish

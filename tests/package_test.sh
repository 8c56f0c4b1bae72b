#!/usr/bin/env bash
# Builds the Debian package the way a release is built (optimised, hardened,
# debug information split off) and checks it as Debian would: lintian accepts
# it with no error and no warning, every file lands where the desktop expects
# it, the metadata validates and the manual page renders without a warning.
#
#   package_test.sh <source folder> <release build folder> <version> <main site> <help site> <product site>
#
# The release build folder is kept between runs, so a second run builds only
# what changed. It builds on one core: the test command runs two tests at once.
set -euo pipefail
src=$1 build=$2 version=$3 main_site=$4 help_site=$5 product_site=$6
app_id=com.ruridez.Zavovidovu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_BUILD_TESTS=OFF \
  -DZV_SANITIZE=OFF -DZV_HARDENING=ON -DZV_WARNINGS_AS_ERRORS=ON -DZV_MAIN_SITE_BASE="$main_site" \
  -DZV_HELP_SITE_BASE="$help_site" -DZV_PRODUCT_SITE_BASE="$product_site" > "$work/configure.log" ||
  { cat "$work/configure.log"; fail "release configure"; }
cmake --build "$build" -j1 > "$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "release build"; }
(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/zavovidovu_*.deb)
dbgsym=$(ls "$work"/out/zavovidovu-dbgsym_*.ddeb)
echo "built $(basename "$deb") and $(basename "$dbgsym")"

# Lintian, Debian's own package checker: no error and no warning. Its notes
# are shown; those on hardening count as failures too.
lintian --display-info --fail-on error,warning "$deb" "$dbgsym" > "$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian reports errors or warnings"; }
if grep -E '^I: .* hardening-' "$work/lintian"; then
  fail "lintian finds hardening missing"
fi
sed 's/^/lintian: /' "$work/lintian"

dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
expect() {
  grep -qx "$1" "$work/contents" || { cat "$work/contents"; fail "missing from the package: $1"; }
}
expect ./usr/bin/ZOVuruZivizudeza
expect ./usr/share/applications/$app_id.desktop
expect ./usr/share/metainfo/$app_id.metainfo.xml
# Every size of the icon in assets/icons, at its place in the icon theme.
for picture in "$src"/assets/icons/*.png; do
  size=$(basename "$picture" .png)
  expect ./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
done
expect ./usr/share/man/man1/ZOVuruZivizudeza.1.gz
expect ./usr/share/doc/zavovidovu/copyright
expect ./usr/share/doc/zavovidovu/changelog.gz

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-dejavu-core xdg-utils; do
  case "$depends" in
    *"$needed"*) ;;
    *) fail "Depends lacks $needed: $depends" ;;
  esac
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"

case "$(dpkg-deb -f "$deb" Recommends)" in
  *qt6-translations-l10n*) ;;
  *) echo "Recommends lacks qt6-translations-l10n"; exit 1 ;;
esac

# Installed into a throwaway root, the files are where they belong and valid.
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
# Each package's md5sums name its files as installed, with their true sums.
for pair in "$deb:root" "$dbgsym:dbgsym"; do
  dpkg-deb --ctrl-tarfile "${pair%%:*}" | tar -xO ./md5sums > "$work/md5sums"
  (cd "$work/${pair##*:}" && md5sum --quiet --strict -c "$work/md5sums") ||
    { cat "$work/md5sums"; fail "md5sums of $(basename "${pair%%:*}") do not match its files"; }
done
exe=$work/root/usr/bin/ZOVuruZivizudeza
test -x "$exe"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"

# The program: stripped, its symbols in the debug package under its build id,
# and built with the hardening Debian asks for.
# (Each readelf is read whole: grep -q would stop it half-way under pipefail.)
readelf -W -S -h -l -d -n --dyn-syms "$exe" > "$work/elf"
grep -q '\.debug_info' "$work/elf" && fail "the program is not stripped"
build_id=$(awk '/Build ID:/ { print $NF }' "$work/elf")
[ -n "$build_id" ] || fail "the program has no build id"
debug=$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ -f "$debug" ] || { find "$work/dbgsym" -type f; fail "no debug symbols for build id $build_id"; }
readelf -S "$debug" > "$work/debug-elf" 2>/dev/null # it has no loadable contents to name
grep -q '\.debug_info' "$work/debug-elf" || fail "the debug package holds no debug information"
grep -q 'Type: *DYN' "$work/elf" || fail "the program is not position independent"
grep -q 'FLAGS_1.*PIE' "$work/elf" || fail "the program is not a PIE"
grep -q 'BIND_NOW' "$work/elf" || fail "the program is not bound at start-up (-z now)"
grep -q 'GNU_RELRO' "$work/elf" || fail "the program has no read-only relocations (-z relro)"
grep -q ' __stack_chk_fail@' "$work/elf" || fail "the program has no stack protector"
# Whether a libc call gets fortified depends on the call; the flag must be there.
grep -q -- '-D_FORTIFY_SOURCE=2' "$build/build.ninja" || fail "the release build is not fortified"

# The changelog's latest entry is this version, as is the metainfo's latest
# release; the copyright file carries the program's licence and those of the
# fonts the pictures are drawn from.
zcat "$work/root/usr/share/doc/zavovidovu/changelog.gz" > "$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not version $version"
grep -m 1 '<release ' "$work/root/usr/share/metainfo/$app_id.metainfo.xml" | grep -qF "version=\"$version\"" ||
  fail "the metainfo's latest release is not version $version"
copyright=$work/root/usr/share/doc/zavovidovu/copyright
for licence in proprietary OFL-1.1 Bitstream-Vera; do
  grep -qx "License: $licence" "$copyright" || fail "the copyright file lacks the $licence licence text"
done

# The installed manual page renders without a warning and tells what a user
# looks for in it, with this build's version and web addresses.
page=$work/root/usr/share/man/man1/ZOVuruZivizudeza.1.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -b > "$work/page"
for text in "--help" "--version" "--help-all" "ZOVuruZivizudeza.ini" "XDG_CONFIG_HOME" \
            "XDG_RUNTIME_DIR/ZOVuruZivizudeza.lock" "ZV_MAIN_SITE_BASE" "VX Zavovidovu $version" \
            "$main_site" "$help_site" "$product_site"; do
  grep -qF -- "$text" "$work/page" || { cat "$work/page"; fail "the manual page does not mention $text"; }
done
echo "package ok: $(basename "$deb")"

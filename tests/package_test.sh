#!/usr/bin/env bash
# Builds the Debian package from the build folder given and checks that every
# file lands where the desktop expects it and that the metadata validates.
set -euo pipefail
build=$1
app_id=com.ruridez.Zavovidovu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"

expect() {
  grep -qx "$1" "$work/contents" || { echo "missing from the package: $1"; cat "$work/contents"; exit 1; }
}
expect ./usr/bin/ZOVuruZivizudeza
expect ./usr/share/applications/$app_id.desktop
expect ./usr/share/metainfo/$app_id.metainfo.xml
for size in 16 32 48 64 128 256; do
  expect ./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
done

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-dejavu-core xdg-utils; do
  case "$depends" in
    *"$needed"*) ;;
    *) echo "Depends lacks $needed: $depends"; exit 1 ;;
  esac
done

case "$(dpkg-deb -f "$deb" Recommends)" in
  *qt6-translations-l10n*) ;;
  *) echo "Recommends lacks qt6-translations-l10n"; exit 1 ;;
esac

# Installed into a throwaway root, the files are where they belong and valid.
dpkg-deb -x "$deb" "$work/root"
test -x "$work/root/usr/bin/ZOVuruZivizudeza"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
echo "package ok: $(basename "$deb")"

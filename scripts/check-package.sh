#!/usr/bin/env bash
# Checks a built Corvel package the way a distribution would: lintian finds no error, the AppStream
# metadata and the desktop entry validate, every program has its manual, and the installed layout
# holds the game, its resources and its icons.
# Usage: scripts/check-package.sh corvel_VERSION_ARCH.deb
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -f "$deb" Package Version Depends

# lintian: its errors fail, its warnings are shown. (As root it must be told that is fine.)
lintian --allow-root --fail-on error --tag-display-limit 0 "$deb"

app=games.corvel.Corvel
appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$app.metainfo.xml"
desktop-file-validate "$work/root/usr/share/applications/$app.desktop"

for program in corvel corvel-levels corvel-content corvel-palette corvel-sounds; do
  test -x "$work/root/usr/bin/$program" || { echo "missing program $program" >&2; exit 1; }
  section=1
  [ "$program" = corvel ] && section=6
  page="$work/root/usr/share/man/man$section/$program.$section.gz"
  test -s "$page" || { echo "missing manual $program($section)" >&2; exit 1; }
  # Every option of --help is in the manual.
  for option in $("$work/root/usr/bin/$program" --help | grep -oE '(^|[ ,])--[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    zcat "$page" | sed 's/\\-/-/g' | grep -q -- "$option" ||
      { echo "$program($section) lacks $option" >&2; exit 1; }
  done
done
for size in 48 64 128 256 512; do
  test -s "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" || { echo "missing icon $size" >&2; exit 1; }
done
test -s "$work/root/usr/share/icons/hicolor/scalable/apps/$app.svg"
test -s "$work/root/usr/share/corvel/Data/GameData.xml"
test -s "$work/root/usr/share/corvel/Sounds/Sfx/line_placed.wav"
echo "package checks passed: $deb"

#!/usr/bin/env bash
# Builds the Debian package build/package/package/corvel_<version>_<arch>.deb from this checkout and
# checks it with lintian, appstreamcli and desktop-file-validate.
# Usage: scripts/package.sh    (installs missing dependencies first; then: apt install ./that.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build/package
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCORVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target corvel corvel-levels corvel-content \
  corvel-palette corvel-sounds corvel_sounds corvel_debian_changelog corvel_manual corvel-levels_manual \
  corvel-content_manual corvel-palette_manual corvel-sounds_manual
rm -rf "$dir/package"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/package/corvel_*.deb)
scripts/check-package.sh "$deb"
echo "$deb"

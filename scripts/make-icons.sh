#!/usr/bin/env bash
# Redraws the desktop icons (packaging/icons/SIZE.png) from the scalable one, packaging/icons/corvel.svg.
# Usage: scripts/make-icons.sh    (needs rsvg-convert, from Debian's librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" packaging/icons/corvel.svg -o "packaging/icons/$size.png"
done

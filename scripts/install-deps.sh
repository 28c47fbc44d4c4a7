#!/usr/bin/env bash
# Installs Corvel's build dependencies from Debian's packages; does nothing when all are present.
# Usage: scripts/install-deps.sh [--fuzz | --window]
#   --fuzz    adds clang and its libFuzzer runtime
#   --window  adds what scripts/play-window.sh drives and captures a window with (xdotool, xwd)
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  nlohmann-json3-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libunibreak-dev libcli11-dev
  xvfb xauth clang-format
  # The manuals, the Debian package and its checks (the tests labelled "package").
  help2man dpkg-dev lintian appstream desktop-file-utils man-db
)
# The installed game's own runtime packages (its fonts), listed once for this script and the .deb.
while read -r p; do
  case "$p" in ''|'#'*) ;; *) packages+=("$p") ;; esac
done < "$(dirname "$0")/../packaging/runtime-packages.txt"

if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "--window" ]; then
  packages+=(xdotool x11-apps)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

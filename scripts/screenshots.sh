#!/bin/sh
# Writes a picture of every registered screen in every language at the usual sizes:
#   scripts/screenshots.sh DIR [SIZE ...]     (sizes default to 1280x720 540x960h)
# into DIR/LANG/NAME_SIZE.png, each from a fresh data folder, and a contact sheet per language and
# size, DIR/LANG_SIZE.png, with every screen side by side. A size ending in "h" (540x960h) is the
# handheld layout. Not committed; look at them.
set -eu
out=${1:?usage: scripts/screenshots.sh DIR [SIZE ...]}
shift
sizes=${*:-"1280x720 540x960h"}
here=$(cd "$(dirname "$0")/.." && pwd)
corvel=${CORVEL:-}
for candidate in "$here/build/release/corvel" "$here/build/rel/corvel"; do
    if [ -z "$corvel" ] && [ -x "$candidate" ]; then corvel=$candidate; fi
done
[ -n "$corvel" ] || { echo "screenshots.sh: build corvel first (or set CORVEL)" >&2; exit 1; }
langs="en fr es de it pt-BR ru ja ko zh-Hans zh-Hant sv da tr nl cs"
names=$("$corvel" --list-screens --examples)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for lang in $langs; do
    mkdir -p "$out/$lang"
    for name in $names; do
        file=$(printf '%s' "$name" | tr ':/' '__')
        for size in $sizes; do
            rm -rf "$data/run"
            case $size in
            *h) set -- --handheld --size "${size%h}" ;;
            *) set -- --size "$size" ;;
            esac
            "$corvel" --headless --data-dir "$data/run" --lang "$lang" --screen "$name" "$@" \
                --screenshot "$out/$lang/${file}_$size.png" >/dev/null 2>&1 ||
                echo "screenshots.sh: $name ($lang, $size) failed" >&2
        done
    done
done
sheets=$(dirname "$corvel")/corvel-contact-sheet
if [ -x "$sheets" ]; then
    for lang in $langs; do
        for size in $sizes; do
            # shellcheck disable=SC2046 # one argument per picture
            "$sheets" "$out/${lang}_$size.png" 6 320 $(ls "$out/$lang/"*"_$size.png") ||
                echo "screenshots.sh: no contact sheet for $lang at $size" >&2
        done
    done
fi
echo "screenshots in $out"

#!/usr/bin/env bash
# Checks that every #include in src/ follows the layers' arrows, which point
# one way only:
#
#   app, shell -> ausgabe -> export -> printing -> constructs -> model -> source -> platform
#   (projekt beside printing; platform/qt, the Qt adapters, only for shell and ausgabe)
#
# and that the Qt-free layers include no Qt header. Lists every include that
# breaks them and fails when there is one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top/src"
# Names below are relative to src/.

kern="platform source model constructs printing projekt export"
# What each folder may include besides itself.
declare -A erlaubt=(
    [platform]=""
    [platform/qt]="platform"
    [source]="platform"
    [model]="source platform"
    [constructs]="model source platform"
    [printing]="constructs model source platform"
    [projekt]="printing constructs model source platform"
    [export]="projekt printing constructs model source platform"
    [ausgabe]="$kern platform/qt"
    [shell]="$kern platform/qt ausgabe"
    [app]="$kern"
    [app/modul]="$kern platform/qt ausgabe shell app"
)
# The Qt-free folders.
qtfrei=" platform source model constructs printing projekt export app "
# Plain headers of a Qt folder that a Qt-free layer may include: the Qt
# module's contract names the batch job's values.
einzeln=" ausgabe/stapelauftrag.h "

fehler=0
while IFS= read -r datei; do
    ordner=$(dirname "$datei")
    if [ -z "${erlaubt[$ordner]+x}" ]; then
        echo "$datei: the folder $ordner has no place in the layers (tools/schichten_check.sh)"
        fehler=1
        continue
    fi
    while IFS=: read -r zeile ziel; do
        ziel=${ziel#*\"}; ziel=${ziel%%\"*}
        zielordner=$(dirname "$ziel")
        [ "$zielordner" = "$ordner" ] && continue
        [[ " ${erlaubt[$ordner]} " == *" $zielordner "* ]] && continue
        [[ "$einzeln" == *" $ziel "* && " ${erlaubt[$ordner]} " == *" platform "* ]] && continue
        [ -z "${erlaubt[$zielordner]+x}" ] && continue # generated or local headers
        echo "$datei:$zeile: includes $ziel against the layers' arrows"
        fehler=1
    done < <(grep -n '^#include "[^"]*/[^"]*"' "$datei" | sed 's/^\([0-9]*\):/\1:/' || true)
    if [[ "$qtfrei" == *" $ordner "* ]] && grep -qn '^#include <Q' "$datei"; then
        grep -n '^#include <Q' "$datei" | sed "s|^|$datei:|; s|\$|  (a Qt header in a Qt-free layer)|"
        fehler=1
    fi
done < <(find . \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort)
if [ "$fehler" -ne 0 ]; then
    echo "These includes break the layers (see tools/schichten_check.sh for the arrows)." >&2
    exit 1
fi

#!/usr/bin/env bash
# vervollstaendigung_test.sh TOP: the bash completion offers the options and,
# in each place, the kind of file that belongs there.
set -uo pipefail
top=$1
source /usr/share/bash-completion/bash_completion || exit 1
source "$top/packaging/veltrano.bash-completion" || exit 1
ort=$(mktemp -d)
trap 'rm -rf "$ort"' EXIT
cd "$ort" || exit 1
mkdir ordner
touch a.pas b.PP c.dpr d.inc e.txt f.pdf g.png h.svg i.html j.ini
fehler=0
# ergaenze ERWARTET WORT...: completes the last word of "veltrano WORT..."
ergaenze() {
    local erwartet=$1
    shift
    COMP_WORDS=(veltrano "$@")
    COMP_CWORD=$#
    COMP_LINE="veltrano $*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _veltrano
    local bekommen
    bekommen=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [ "$bekommen" != "$erwartet" ]; then
        echo "veltrano $*<TAB>: expected [$erwartet], got [$bekommen]" >&2
        fehler=1
    fi
}
ergaenze "--pdf" --pd
ergaenze "--include-inc" --incl
ergaenze "a.pas b.PP c.dpr d.inc ordner" ""
ergaenze "f.pdf ordner" --pdf ""
ergaenze "g.png h.svg ordner" --image ""
ergaenze "i.html ordner" --html ""
ergaenze "j.ini ordner" --settings ""
ergaenze "png svg" --format ""
ergaenze "a.pas b.PP c.dpr d.inc ordner" --pdf out.pdf ""
exit $fehler

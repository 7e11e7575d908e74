#!/usr/bin/env bash
# metainfo_test.sh VELTRANO TOP: the AppStream metainfo validates, and what it
# says agrees with what installs beside it: its newest release is the
# program's version, its launchable is the desktop entry of data/, and the
# binary it provides is the program.
set -euo pipefail
exe=$1
top=$2
meta="$top/data/org.veltrano.Veltrano.metainfo.xml"
appstreamcli validate --no-net "$meta"
status=0
feld() { xmllint --xpath "string($1)" "$meta"; }
version=$("$exe" --version | sed -n 's/^veltrano //p')
release=$(feld '/component/releases/release[1]/@version')
if [ "$release" != "$version" ]; then
    echo "the metainfo's newest release is \"$release\", the program is $version" >&2
    status=1
fi
desktop=$(feld '/component/launchable[@type="desktop-id"]')
if [ ! -f "$top/data/$desktop" ]; then
    echo "the metainfo launches $desktop, which data/ lacks" >&2
    status=1
fi
binaer=$(feld '/component/provides/binary')
if [ "$binaer" != "$(basename "$exe")" ]; then
    echo "the metainfo provides the binary \"$binaer\", the program is $(basename "$exe")" >&2
    status=1
fi
exit $status

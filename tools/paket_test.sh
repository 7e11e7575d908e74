#!/usr/bin/env bash
# paket_test.sh BUILD: builds the Debian package from the build tree, checks
# that its dependencies come from the shared libraries and that apt would
# install it here, extracts it into a throw-away root and runs the program
# from there: --version, and --pdf on the installed demo.
set -euo pipefail
build=$(cd "${1:?usage: paket_test.sh BUILD}" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1 || {
    cat "$arbeit/cpack.log" >&2
    echo "paket_test: cpack failed" >&2
    exit 1
}
deb=$(find "$arbeit/paket" -maxdepth 1 -name 'veltrano_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "paket_test: no .deb was made" >&2; exit 1; }

abh=$(dpkg-deb -f "$deb" Depends)
for bib in libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 zlib1g; do
    case ", $abh," in
        *", $bib "* | *", $bib,"*) ;;
        *) echo "paket_test: Depends lacks $bib: $abh" >&2; exit 1 ;;
    esac
done

# apt resolves the dependencies against what this machine has and knows.
if command -v apt-get >/dev/null; then
    apt-get install -s -qq "$deb" >"$arbeit/apt.log" 2>&1 || {
        cat "$arbeit/apt.log" >&2
        echo "paket_test: apt would not install the package" >&2
        exit 1
    }
fi

wurzel="$arbeit/wurzel"
dpkg-deb -x "$deb" "$wurzel"
for f in usr/bin/veltrano usr/share/veltrano/demo.pas usr/share/veltrano/quorbix.hlp \
    usr/share/man/man1/veltrano.1 usr/share/bash-completion/completions/veltrano \
    usr/share/applications/veltrano.desktop usr/share/metainfo/org.veltrano.Veltrano.metainfo.xml \
    usr/share/veltrano/translations/veltrano_de.qm usr/share/veltrano/translations/veltrano_en.qm \
    usr/share/veltrano/translations/quorbix_de.hlp usr/share/veltrano/translations/quorbix_en.hlp; do
    [ -e "$wurzel/$f" ] || { echo "paket_test: the package lacks /$f" >&2; exit 1; }
done

exe="$wurzel/usr/bin/veltrano"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --version)
case $version in
    "veltrano "[0-9]*) ;;
    *) echo "paket_test: --version said: $version" >&2; exit 1 ;;
esac
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" \
    --settings "$arbeit/Struk.ini" --pdf "$arbeit/demo.pdf" "$wurzel/usr/share/veltrano/demo.pas"
[ "$(head -c 5 "$arbeit/demo.pdf")" = "%PDF-" ] ||
    { echo "paket_test: the installed program wrote no PDF" >&2; exit 1; }
echo "paket_test: $(basename "$deb") ($abh) runs from an extracted root: $version"

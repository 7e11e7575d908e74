#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (through sudo when not
# root), configures and builds. Quick when nothing changed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${VELTRANO_BUILD:-$top/build}"

pakete=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev zlib1g-dev
        libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth
        poppler-utils libxml2-utils ccache chromium chromium-driver python3-selenium clang-format qpdf
        qt6-l10n-tools qt6-translations-l10n appstream bash-completion groff-base dpkg-dev file)
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || true
    $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# The accessibility audit of the web pages uses axe-core from the npm
# registry, kept in the build folder; without npm or network the audit is
# skipped, nothing else depends on it.
axe="$build/axe/node_modules/axe-core/axe.min.js"
if [ ! -f "$axe" ] && command -v npm >/dev/null 2>&1; then
    npm install --prefix "$build/axe" axe-core@4.10.3 --no-audit --no-fund --silent >/dev/null 2>&1 ||
        echo "axe-core could not be installed: the accessibility audit will be skipped" >&2
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)"

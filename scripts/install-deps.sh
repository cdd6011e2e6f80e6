#!/bin/sh
# Installs, from Debian's archive, whatever the build, the program and the
# tests need and is not yet on this machine. Quick when everything is there.
set -eu

PACKAGES="cmake ninja-build g++ make pkg-config clang-format ccache
qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev
qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
libgtest-dev libgmock-dev
clang libclang-rt-14-dev lld
libbenchmark-dev hyperfine time
xvfb xauth imagemagick
fonts-liberation dpkg-dev desktop-file-utils appstream strace xdotool
poppler-utils shared-mime-info libxml2-utils python3-jsonschema"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run as root, or install them with apt-get." >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing

#!/usr/bin/env bash
# Installs the Debian packages Plotweave needs to build, test and run, only those that are missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config dbus-daemon clang-format
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-image-formats-plugins libgl-dev libfontconfig-dev qt6-webengine-dev
    fonts-dejavu-core ca-certificates
    libbenchmark-dev
    clang libclang-rt-14-dev
    # The C library's and loader's symbols: the leak check names their frames from these, and the
    # suppressions (LeakSanitizer's own and tests/lsan.supp) match by those names.
    libc6-dbg
    ccache
    desktop-file-utils libxml2-utils shared-mime-info
    unzip
    xdg-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: every package is already installed."
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done."

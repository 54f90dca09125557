#!/usr/bin/env bash
# Shared set-up for ./run and ./test: installs what packages.txt lists and is missing, then configures and
# builds one CMake preset. Sourced, not run.
set -euo pipefail

quorvane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

quorvane_install_packages() {
    local wanted missing=()
    wanted=$(grep -vE '^\s*(#|$)' "$quorvane_root/packages.txt")
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

quorvane_build() {
    local preset=$1
    local jobs=${QUORVANE_JOBS:-$(nproc)}
    cd "$quorvane_root"
    echo "Configuring ($preset)"
    cmake --preset "$preset" >/dev/null
    echo "Building ($preset, $jobs jobs)"
    cmake --build --preset "$preset" -j "$jobs"
}

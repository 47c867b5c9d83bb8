#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the content generator need.
set -euo pipefail
packages=(build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  rapidjson-dev libtinyxml2-dev zlib1g-dev libpng-dev libzstd-dev libsqlite3-dev
  libgtest-dev libbenchmark-dev lame fonts-dejavu-core fonts-dotgothic16
  desktop-file-utils appstream man-db binutils xvfb xauth tiled
  clang libclang-rt-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Another apt (an unattended upgrade, say) may hold the lock: wait for it rather than fail.
  apt() {
    for _ in $(seq 1 60); do
      DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=60 "$@" && return 0
      sleep 10
    done
    return 1
  }
  apt update
  apt install -y --no-install-recommends "${missing[@]}"
fi

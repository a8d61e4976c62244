#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# Idempotent: apt-get skips what is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev
  qt6-multimedia-dev qt6-svg-dev qt6-speech-dev qt6-speech-flite-plugin
  qt6-declarative-dev qt6-tools-dev qt6-l10n-tools
  libgl-dev libgl1-mesa-dri libegl1
  fonts-liberation2 fonts-noto-cjk
  xvfb xauth openbox
  desktop-file-utils appstream
  libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

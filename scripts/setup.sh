#!/usr/bin/env bash
# Installs what building and testing Tarnwick needs on a Debian 12 machine,
# leaving alone every package that is already there.
set -euo pipefail

packages=(
  cmake g++ make libgtest-dev
  qt6-base-dev qt6-svg-dev
  libicu-dev
  desktop-file-utils file dpkg-dev
  shared-mime-info libglib2.0-bin
  openjdk-17-jdk-headless
  xvfb x11-apps x11-utils
  fonts-liberation
  clang libclang-rt-14-dev
  openjdk-17-jre
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

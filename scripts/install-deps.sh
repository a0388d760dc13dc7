#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quelbrin need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  python3-pil
  fonts-dejavu-core fonts-liberation fonts-lobstertwo fonts-cabinsketch
  clang libclang-rt-14-dev clang-format
  libbenchmark-dev
  xvfb openbox libxcb1-dev libxcb-xtest0-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

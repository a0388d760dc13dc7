#!/usr/bin/env bash
# Installs the Debian packages Quelbrin needs; does nothing when all are present.
#   install-deps.sh run    what running the program needs, and what building it needs
#   install-deps.sh test   all that, and what the tests, the checks and the tools need (default)
set -euo pipefail

# What the installed program needs at run time: Qt's libraries (libqt6gui6 holds the xcb platform
# and the JPEG, GIF and ICO readers), fontconfig (the program reads its configuration itself at
# start), Qt's own translations (message-box buttons in the user's language) and the fonts that
# stand in for the screens' stored ones (src/widgets/fonts.cpp).
runtime=(
  libqt6core6 libqt6gui6 libqt6widgets6 libfontconfig1 qt6-translations-l10n
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-lobstertwo fonts-cabinsketch
)
# What building and installing it needs.
build=(
  build-essential cmake make
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
)
# What the tests, the sanitizer and fuzz builds, the format, picture and desktop-file checks and
# the desktop test's X server need.
test=(
  pkg-config
  python3-pil
  clang libclang-rt-14-dev clang-format
  desktop-file-utils file
  xvfb openbox libxcb1-dev libxcb-xtest0-dev
)

case "${1:-test}" in
  run) packages=("${runtime[@]}" "${build[@]}") ;;
  test) packages=("${runtime[@]}" "${build[@]}" "${test[@]}") ;;
  *) echo "usage: install-deps.sh [run|test]" >&2; exit 2 ;;
esac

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

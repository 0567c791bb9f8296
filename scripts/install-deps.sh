#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test it; with --extras also
# those that only the screenshots and the package's lintian check need (a window manager,
# lintian), which the test command then does not wait for; with
# --package only lintian besides.
# Safe to repeat: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config git clang-format
  # The test command's sanitized build: clang compiles it in about half g++'s time, lld links it,
  # and clang's sanitizer runtimes.
  clang-14 lld-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libxkbcommon-dev
  qt6-multimedia-dev
  # The chart of a game; Qt Charts needs the OpenGL module's development files.
  qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-dancingscript
  desktop-file-utils
  # The icon's pictures are rendered at build time with Qt SVG.
  qt6-svg-dev
  # The translations: lupdate and lrelease, Qt's CMake functions for them, and Qt's own
  # translations of its standard buttons and dialogs, loaded with the program's.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # The desktop files, manual pages and Debian package are checked with the tools that read them:
  # appstreamcli, update-mime-database, man and lexgrog, and cpack's dpkg-shlibdeps (which needs
  # file).
  appstream shared-mime-info man-db groff-base dpkg-dev file
  # GLib's gio, a second reader of the file type database besides Qt's.
  libglib2.0-bin
  # The program read by a real screen reader's client: a virtual display, a private D-Bus session
  # with its accessibility bus, and the AT-SPI client library for Python.
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
  # The game played by ear: the screen reader Orca itself, speaking through speech-dispatcher and
  # espeak-ng (to a null sound device in the test), xdotool to press the player's keys, and a
  # small window manager that gives the keyboard back to the game when a box closes.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool openbox
)
case "${1:-}" in
  --extras)
    # lintian for the package (the virtual display and the window manager for the screenshots
    # taken with window frames are installed for the tests already).
    PACKAGES+=(lintian)
    ;;
  --package)
    # lintian, which checks the Debian package (scripts/package.sh).
    PACKAGES+=(lintian)
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

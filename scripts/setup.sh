#!/usr/bin/env bash
# Installs the Debian packages the game needs (only the missing ones) and configures a build.
# Usage: scripts/setup.sh [preset]   (dev by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"

packages=(build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcpp-httplib-dev libcli11-dev libspdlog-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth xdg-utils desktop-file-utils clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  install_line="apt-get install -y ${missing[*]}"
  run_as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      # Nothing here can install packages: say what root has to run, then stop.
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Run this as root (for example after 'su -'), then start this command again:" >&2
      echo "  apt-get update && $install_line" >&2
      exit 1
    fi
    run_as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # sudo resets the environment, so the variable goes inside the command it runs.
  quiet_log=$(mktemp)
  trap 'rm -f "$quiet_log"' EXIT
  if ! "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$quiet_log" 2>&1 ||
     ! "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get install -y -qq -o Dpkg::Use-Pty=0 "${missing[@]}" >>"$quiet_log" 2>&1; then
    cat "$quiet_log" >&2
    echo "Installing the packages failed (output above). As root: apt-get update && $install_line" >&2
    exit 1
  fi
  echo "Installed ${#missing[@]} packages."
fi
cmake --preset "$preset" >/dev/null

#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game needs to build, play and test and is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libgl1-mesa-dri libstb-dev libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev xvfb xauth fonts-dejavu-core
  xdg-utils libnotify-bin
  libbullet-dev nlohmann-json3-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl
  libglm-dev libfmt-dev libcli11-dev libpugixml-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

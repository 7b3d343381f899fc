#!/usr/bin/env bash
# Installs the Debian packages Quillimo needs to build, play and test.
# Idempotent: asks apt only for what is missing, and does nothing when all is there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # engine: window, audio, GL ES 2 over EGL (Mesa for headless), PNG, particles, HTTP
  libsdl2-dev libsdl2-mixer-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libspng-dev zlib1g-dev libpugixml-dev libcurl4-openssl-dev
  # desktop player and driver
  nlohmann-json3-dev libcli11-dev libfmt-dev
  # asset generation: drawing, fonts, voices, audio encoding
  libcairo2-dev fonts-comfortaa fonts-motoya-l-maruberi libespeak-ng-dev espeak-ng-data
  libvorbis-dev libogg-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

echo "setup: installing ${#missing[@]} missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done"

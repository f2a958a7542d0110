#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; quick when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config libsdl2-dev libepoxy-dev libgl-dev libegl-dev libgl1-mesa-dri
  libopenal-dev libsndfile1-dev libstb-dev libfreetype-dev rapidjson-dev nlohmann-json3-dev libxxhash-dev
  zlib1g-dev libgtest-dev libbenchmark-dev glslang-tools clang libclang-rt-14-dev lld libassimp-dev python3
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -o DPkg::Lock::Timeout=600
$sudo apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"

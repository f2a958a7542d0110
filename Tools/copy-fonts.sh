#!/usr/bin/env bash
# Copies the game's two fonts, with their licences, from Debian's free font packages into
# data/Fonts under the names the game asks for. Run again only to refresh them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fonts="$root/data/Fonts"

packages=(fonts-open-sans fonts-league-spartan)
for package in "${packages[@]}"; do
  if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true) != "install ok installed" ]]; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${packages[@]}"
    break
  fi
done

mkdir -p "$fonts"
# A clean humanist sans in TrueType outlines for the regular face.
cp /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf "$fonts/Bremen Regular.ttf"
{
  echo "Bremen Regular.ttf is OpenSans-Regular.ttf of the Debian package fonts-open-sans, unchanged."
  echo
  cat /usr/share/doc/fonts-open-sans/copyright
  echo
  cat /usr/share/common-licenses/Apache-2.0
} > "$fonts/LICENSE-Bremen Regular.txt"

# A heavy geometric display face in CFF outlines for the black one.
cp /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf "$fonts/Amboy Black.otf"
{
  echo "Amboy Black.otf is LeagueSpartan-Black.otf of the Debian package fonts-league-spartan, unchanged."
  echo
  cat /usr/share/doc/fonts-league-spartan/copyright
} > "$fonts/LICENSE-Amboy Black.txt"

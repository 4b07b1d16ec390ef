#!/usr/bin/env bash
# Installs the Debian packages the build and the game use, only those missing.
# Sourced by play.sh and test.sh.
gloam_install_deps() {
  local pkgs=(cmake g++ ninja-build pkg-config ccache
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev librsvg2-dev libbox2d-dev
    nlohmann-json3-dev libsqlite3-dev sqlite3 libfluidsynth-dev timgm6mb-soundfont
    libcurl4-openssl-dev ca-certificates libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    ffmpeg python3 libgtest-dev libgmock-dev libbenchmark-dev
    fonts-comfortaa fonts-quicksand fonts-wqy-microhei fonts-dejavu-core
    desktop-file-utils appstream librsvg2-bin dpkg-dev)
  local missing=()
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq || true
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

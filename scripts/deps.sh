# Sourced by the scripts: installs the Debian packages the build and the tests
# need, when any is missing. Needs root or sudo for apt-get.
korvalin_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-wayland
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu
  xvfb xauth xdotool x11-apps netpbm
  clang libclang-rt-14-dev
  python3
  dpkg-dev file desktop-file-utils appstream groff-base
)

korvalin_install_deps() {
  local missing=()
  local p
  for p in "${korvalin_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Sourced by the scripts: installs the Debian packages a task needs, when any
# is missing. Needs root or sudo for apt-get.
#   korvalin_install_deps [GROUP...] [PACKAGE...]
# The build group is always installed; the others are named by the scripts
# that need them, so building and running the program installs no test tools.
korvalin_build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libxkbcommon-dev
  libsqlite3-dev
  fonts-liberation2 fonts-dejavu
)
korvalin_test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps netpbm
  python3
)
korvalin_fuzz_packages=(clang libclang-rt-14-dev)
korvalin_package_packages=(dpkg-dev file desktop-file-utils appstream groff-base)

korvalin_install_deps() {
  local wanted=("${korvalin_build_packages[@]}")
  local arg
  for arg in "$@"; do
    case "$arg" in
      test) wanted+=("${korvalin_test_packages[@]}") ;;
      fuzz) wanted+=("${korvalin_fuzz_packages[@]}") ;;
      package) wanted+=("${korvalin_package_packages[@]}") ;;
      *) wanted+=("$arg") ;;
    esac
  done
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

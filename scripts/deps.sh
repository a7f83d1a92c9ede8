# Sourced by the scripts: installs the Debian packages a task needs, when any
# is missing. Needs root or sudo for apt-get.
#   korvalin_install_deps [GROUP...] [PACKAGE...]
# The build group is always installed; the others are named by the scripts
# that need them, so building and running the program installs no test tools.
korvalin_build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libxkbcommon-dev qt6-wayland
  # Qt Linguist's lupdate and lrelease, CMake's qt_add_translations, and
  # Qt's own catalogues (the window loads them; the Windows build carries them).
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libsqlite3-dev
  libboost-dev zlib1g-dev
  fonts-liberation2 fonts-dejavu
)
korvalin_test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps netpbm
  python3 python3-pandas
  curl chromium chromium-driver python3-selenium nodejs
  prometheus
  # The shell completions' test: bash's framework, the other two shells, and
  # the Turkish locale's source (localedef makes it in the test's directory).
  bash-completion zsh fish locales
  # The manual pages' and desktop files' tests: man and groff, the validators.
  man-db groff-base desktop-file-utils appstream
  haproxy wrk
  default-jre-headless  # for vnu (npm vnu-jar), the HTML checker of the page
)
korvalin_fuzz_packages=(clang libclang-rt-14-dev)
# lintian judges the .debs as Debian would; devscripts brings hardening-check;
# debootstrap makes the minimal Debian the packages are installed on alone.
korvalin_package_packages=(dpkg-dev file desktop-file-utils appstream groff-base systemd curl lintian devscripts debootstrap git)
# The server's load benchmark: the load generator and the reference server.
korvalin_bench_packages=(wrk nginx curl procps hyperfine)

korvalin_install_deps() {
  local wanted=("${korvalin_build_packages[@]}")
  local arg
  for arg in "$@"; do
    case "$arg" in
      test) wanted+=("${korvalin_test_packages[@]}") ;;
      fuzz) wanted+=("${korvalin_fuzz_packages[@]}") ;;
      package) wanted+=("${korvalin_package_packages[@]}") ;;
      bench) wanted+=("${korvalin_bench_packages[@]}") ;;
      *) wanted+=("$arg") ;;
    esac
  done
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The server's client tests install npm packages: Debian's npm, unless the
  # installed Node.js brings its own.
  if [[ " ${wanted[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  # Scripts that run side by side (.ci/run) install one at a time: apt
  # refuses a second apt-get while one holds its locks.
  local lock
  lock="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/.cache/apt.lock"
  mkdir -p "$(dirname "$lock")"
  (
    flock 9
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  ) 9>"$lock"
}

# Debian 12 packages the game needs to build, run and test. Sourced by
# scripts/play and scripts/test.
SINO_BUILD_PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libpng-dev libjpeg62-turbo-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libthai-dev fonts-dejavu-core fonts-wqy-microhei fonts-vlgothic fonts-lexi-gulim fonts-cwtex-heib fonts-thai-tlwg"
SINO_TEST_PACKAGES="clang-format libgtest-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth desktop-file-utils"
# The fuzz targets (scripts/fuzz, and a short run in scripts/test): clang
# with its sanitizer and libFuzzer runtimes, and the picture decoders
# (libjpeg, libpng) the picture_decode target holds the header reader to.
SINO_FUZZ_PACKAGES="clang libclang-rt-14-dev libjpeg62-turbo-dev libpng-dev"
# What scripts/package needs beyond the build: dpkg-shlibdeps (dpkg-dev) and
# file for the computed dependencies, desktop-file-validate for the entry.
SINO_PACKAGE_PACKAGES="dpkg-dev file desktop-file-utils"

# Installs what is missing when run as root; otherwise prints the exact
# command and stops.
sino_install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "These packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

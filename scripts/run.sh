#!/usr/bin/env bash
# Builds the suite and runs the demo host or the tests.
#   scripts/run.sh demo    build, then run the demo host
#   scripts/run.sh tests   build, then run every test
# Installs missing Debian packages first (needs root or sudo). The build is
# checked: -O1 with AddressSanitizer and UndefinedBehaviorSanitizer, cached by
# ccache so that a fresh clone reuses earlier objects.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
what=${1:-tests}

packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

export CCACHE_BASEDIR="$top"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/tarvo-ccache}"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=time_macros
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
build="$top/build"
werror=OFF; [ -n "${CI:-}" ] && werror=ON

t0=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DTARVO_SANITIZE=ON -DTARVO_WERROR=$werror >/dev/null
t1=$(date +%s)
cmake --build "$build"
t2=$(date +%s)
echo "configure: $((t1 - t0)) s, build: $((t2 - t1)) s"

case "$what" in
  demo)
    "$build/examples/tarvo_demo"
    ;;
  tests)
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    t3=$(date +%s)
    echo "tests: $((t3 - t2)) s"
    ;;
  *)
    echo "usage: $0 demo|tests" >&2
    exit 2
    ;;
esac

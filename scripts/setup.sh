#!/usr/bin/env bash
# Shared set-up of ./play and ./test: installs what is missing from Debian,
# then configures and builds. Sourced, not run.
# shellcheck disable=SC2034  # the package lists are read by the scripts that source this one

TAVRO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# What the game needs to build and run; the tests and benchmarks need more.
TAVRO_GAME_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic)
TAVRO_TEST_PACKAGES=(libgtest-dev)
TAVRO_BENCH_PACKAGES=(libbenchmark-dev)

# tavro_missing_packages PACKAGE...
tavro_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

# tavro_install_packages PACKAGE...: installs those that are missing.
tavro_install_packages() {
  local missing
  missing=$(tavro_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These Debian packages are missing. Install them as root, then run this again:"
      echo "  apt-get update && apt-get install -y $missing"
      exit 1
    fi
  fi
  $sudo apt-get update -qq || exit 1
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || exit 1
}

# tavro_build DIR TARGET [cmake options...]: TARGET "all" builds everything
# the options switch on. The build's progress goes to standard output.
tavro_build() {
  local dir="$1" target="$2"; shift 2
  cmake -S "$TAVRO_ROOT" -B "$TAVRO_ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
  cmake --build "$TAVRO_ROOT/$dir" --target "$target" -j "$(nproc)" || return 1
}

# tavro_private_runtime_dir: Qt wants a runtime folder of the user's own and
# warns without one (as root there is none); gives it a private one that is
# removed when the script ends.
tavro_private_runtime_dir() {
  [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && return 0
  XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/tavro-runtime.XXXXXX")" || return 1
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  TAVRO_RUNTIME_DIR_MADE="$XDG_RUNTIME_DIR"
  trap 'rm -rf "$TAVRO_RUNTIME_DIR_MADE"' EXIT
}

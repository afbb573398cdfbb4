# What the scripts share: packages, the build, Wine and a virtual display. Source it; don't run it.
set -euo pipefail

unset CDPATH
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$root/build

export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# Installs those of the named Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Installs the tools and configures the build. Arguments go to CMake.
configure() {
  install_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest \
    wine wine64 fonts-liberation xvfb x11-utils xdotool imagemagick
  [[ -f $build_dir/build.ninja ]] ||
    set -- -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release "$@"
  (($# == 0)) || cmake -S "$root" -B "$build_dir" --log-level=WARNING "$@"
}

# Builds the named targets.
build() {
  configure
  cmake --build "$build_dir" --target "$@"
}

# Its output goes to a file: Wine's services would hold a pipe open for as long as they run.
boot_wine() {
  wine wineboot "$@" >"$WINEPREFIX/boot.log" 2>&1 || { cat "$WINEPREFIX/boot.log" >&2; exit 1; }
}

# Makes the Wine prefix, unless an earlier run finished doing so. Argument: Y if a window manager
# is there to manage the windows. Without one, Wine would wait for it for seconds at a time.
make_prefix() {
  [[ ! -e $WINEPREFIX/.ready ]] || return 0
  echo "Making a Wine prefix in $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  boot_wine --init
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null
  # Wine has no Consolas, and its proportional stand-in would spoil the centring.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Consolas /d 'Liberation Mono' /f >/dev/null
  wineserver --wait
  touch "$WINEPREFIX/.ready"
}

# A prefix serves one display at a time, so the user's display and the virtual one have one each.
use_own_display() {
  export WINEPREFIX=$root/.wine/desktop
  make_prefix Y
}

# Starts a virtual display and Wine on it; both end with the script. Arguments: the left and top
# of the work area, to stand for a taskbar.
use_virtual_display() {
  local left=${1:-0} top=${2:-0} width=1100 height=820 number
  export WINEPREFIX=$root/.wine/virtual
  mkdir -p "$WINEPREFIX"
  exec 9>"$WINEPREFIX/.lock"
  flock --nonblock 9 || { echo "Waiting for another run to let go of $WINEPREFIX/.lock"; flock 9; }

  exec 8< <(exec Xvfb -displayfd 1 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset)
  xvfb=$!
  trap stop_virtual_display EXIT
  read -r -u 8 number
  export DISPLAY=:$number
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA \
    "$left,$top,$((width - left)),$((height - top))"

  make_prefix N
  # Kept running, or every program would pay for starting Wine's own services.
  wineserver --persistent
  boot_wine
}

stop_virtual_display() {
  wineserver --kill || true
  wineserver --wait
  kill "$xvfb" && wait "$xvfb" || true
}

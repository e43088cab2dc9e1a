# Shared by the project's commands. Source it; it moves to the project's root.
set -euo pipefail
caller_directory=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format python3
    libcairo2-dev libpango1.0-dev librsvg2-dev libicu-dev libplist-dev libsdl2-dev libfmt-dev
    libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-inter fonts-noto-core
    xvfb xauth xdotool imagemagick
)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -n "${CORVELUI_HAVE_PACKAGES:-}" ] && return
        echo "This is not a Debian system. Install what these Debian packages provide," >&2
        echo "then run again with CORVELUI_HAVE_PACKAGES=1: ${packages[*]}" >&2
        exit 1
    fi

    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (or install sudo), then run again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"} >&2
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    # GLib's own allocator hides its blocks from the sanitizers.
    G_SLICE=always-malloc \
        LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        TSAN_OPTIONS=ignore_noninstrumented_modules=1:detect_deadlocks=0:halt_on_error=1 \
        ctest --test-dir "build/$preset" --parallel "${JOBS:-$(nproc)}" --output-on-failure \
        --no-tests=error "$@"
}

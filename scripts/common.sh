# Shared by run.sh and test.sh: install what is missing, then configure and build.

# What building and running the two programs needs, and what the tests and benchmarks
# add to it.
QM_RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-dejavu-core libdxflib-dev)
QM_TEST_PACKAGES=("${QM_RUN_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev)

qm_missing_packages() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    echo "${missing[@]}"
}

# Installs the listed packages that are not installed yet; apt-get update runs once, only when needed.
qm_install() {
    local missing
    missing=$(qm_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        # Only apt-get runs through sudo; the build stays the user's own.
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "Missing packages. Run this, then start again:" >&2
            echo "    sudo apt-get install -y $missing" >&2
            return 1
        fi
    fi
    echo "Installing: $missing"
    $sudo apt-get update -q || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing || return 1
}

# qm_configure DIR [cmake options...]
qm_configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
}

# qm_build DIR [cmake options...]: configures and builds everything configured.
qm_build() {
    local dir=$1
    qm_configure "$@" || return 1
    cmake --build "$dir" || return 1
}

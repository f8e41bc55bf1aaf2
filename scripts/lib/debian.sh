# Shared by the set-up and build scripts (sourced, not run). The caller defines
# die() and note() first; this file sets HOME when the environment lacks it,
# DEPS_ROOT (the dependency cache: UMBRAFELL_DEPS or ~/.cache/umbrafell-deps)
# and SRC (the unpacked Debian source packages under it).

if [[ -z "${HOME:-}" ]]; then
    HOME="$(getent passwd "$(id -u)" | cut -d: -f6)"
fi
DEPS_ROOT="${UMBRAFELL_DEPS:-$HOME/.cache/umbrafell-deps}"
SRC="$DEPS_ROOT/work/src"

# Prints the packages of the list that are not installed.
missing_packages() {
    local pkg status
    for pkg in "$@"; do
        status="$(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null || true)"
        [[ "$status" == ii* ]] || echo "$pkg"
    done
}

# Installs the packages given with apt-get (through sudo when not root), then
# checks that every one of them is there; stops the script when it cannot.
install_packages() {
    (($#)) || return 0
    local sudo=()
    note "installing missing packages: $*"
    if [[ "$(id -u)" -ne 0 ]]; then
        command -v sudo >/dev/null || die "not root and no sudo: install these packages first: $*"
        sudo=(sudo)
    fi
    local lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "${lock[@]}" update \
        || die "apt-get update failed"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y "${lock[@]}" \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
        install --no-install-recommends "$@" \
        || die "apt-get install failed for: $*"
    local still
    mapfile -t still < <(missing_packages "$@")
    ((${#still[@]} == 0)) || die "packages still missing after install: ${still[*]}"
}

# Sets WINE to the 64-bit Wine loader (empty when Wine is not installed) and
# exports the Wine prefix under the dependency cache: 64-bit, quiet, and with
# no Mono or Gecko download prompts (the game needs neither).
wine_environment() {
    WINE=/usr/lib/wine/wine64
    [[ -x "$WINE" ]] || WINE="$(command -v wine64 || command -v wine || true)"
    export WINEPREFIX="$DEPS_ROOT/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

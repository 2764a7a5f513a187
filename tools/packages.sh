# shellcheck shell=bash
# Sourced by ./play and ./check.

# Prints the packages that packages.txt lists under the given section.
packages_in() {
    awk -v wanted="[$1]" '/^\[/ { section = $0; next } section == wanted && /^[a-z0-9]/' packages.txt
}

# Installs those packages of the given sections that this machine lacks.
install_packages() {
    local missing=() section package
    for section in "$@"; do
        for package in $(packages_in "$section"); do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# Installs the Debian packages the build needs, but only those that are missing.
# Sourced by scripts/run and scripts/test.
belegwerk_pakete_installieren() {
    local pakete=(cmake g++ ninja-build qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libqt6sql6-sqlite
                  qt6-translations-l10n
                  libgtest-dev libbenchmark-dev ccache "$@")
    local fehlend=()
    for p in "${pakete[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    if [ ${#fehlend[@]} -gt 0 ]; then
        echo "Installiere: ${fehlend[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${fehlend[@]}"
    fi
}

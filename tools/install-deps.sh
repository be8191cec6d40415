#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent:
# packages already present are skipped, and apt-get update runs only when
# something must be installed.
set -euo pipefail

packages=(
    cmake ninja-build g++ binutils ccache pkg-config lld
    qtbase5-dev qttools5-dev-tools qttranslations5-l10n qtscript5-dev qtwebengine5-dev
    libdfp-dev zlib1g-dev libhpdf-dev libpng-dev libicu-dev libfreetype-dev
    poppler-utils qpdf fonts-liberation2 groff-base locales
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libxml2-utils python3 w3c-sgml-lib libzip-dev texlive-latex-base
    xvfb xauth xdotool clang libclang-rt-14-dev
    qtdeclarative5-dev qttools5-dev qml-module-qtquick2 qml-module-qtquick-window2 libboost-dev
    e2fsprogs
    libqt5xmlpatterns5-dev nodejs
    curl openssl libfontconfig-dev
    ca-certificates
    chromium
    qtbase5-dev-tools qml-module-qtquick-controls2
    fonts-dejavu-core fonts-ipafont-gothic gnumeric cm-super-minimal
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests collate text as en_US.UTF-8 does; a fresh machine has only C.UTF-8.
# de_DE.UTF-8 gives the widget tests a system locale whose decimal point is a
# comma; the others are the locales dates and numbers are checked under.
generate=0
for loc in en_US de_DE fr_CH it_IT ja_JP ar_EG; do
    if ! locale -a 2>/dev/null | grep -qix "${loc}\.utf-\?8"; then
        echo "Enabling the ${loc}.UTF-8 locale"
        if grep -q "^# *${loc}.UTF-8 UTF-8" /etc/locale.gen; then
            "${sudo[@]}" sed -i "s/^# *\(${loc}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        elif ! grep -q "^${loc}.UTF-8 UTF-8" /etc/locale.gen; then
            echo "${loc}.UTF-8 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
        generate=1
    fi
done
if [ "$generate" = 1 ]; then
    "${sudo[@]}" locale-gen
fi

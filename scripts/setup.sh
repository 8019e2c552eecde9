#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Installs what building, testing and running Spettro need, from Debian's or Ubuntu's packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  locales fontconfig fonts-liberation2
  desktop-file-utils appstream man-db python3 xvfb poppler-utils
)

bash "$(dirname "$0")/install_missing.sh" "${packages[@]}"

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

# The number conversions are tested under an Italian locale, where the decimal separator is ",".
if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
  if [ -f /etc/locale.gen ]; then
    "${as_root[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  fi
  "${as_root[@]}" localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
#
# Installs the package that scripts/package.sh left in dist/ with apt, as a user would, and
# checks what it gives: the files a desktop needs, valid, and a program that starts and shows
# its parameter window on a virtual X screen. The package stays installed.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
deb="$(ls dist/spettro_*.deb)"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "./$deb" desktop-file-utils appstream man-db x11-utils xvfb

id=org.example.Spettro
echo "== installed files"
dpkg -L spettro
for file in /usr/bin/spettro /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/spettro.1.gz \
  /usr/share/man/it/man1/spettro.1.gz; do
  test -e "$file" || { echo "missing: $file" >&2; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
  test -e "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" || {
    echo "missing: the ${size}x${size} icon" >&2
    exit 1
  }
done

echo "== desktop-file-validate"
desktop-file-validate /usr/share/applications/$id.desktop
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/$id.metainfo.xml
echo "== man --warnings"
for page in /usr/share/man/man1/spettro.1.gz /usr/share/man/it/man1/spettro.1.gz; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    exit 1
  fi
done

echo "== the installed program starts"
# The parameter window (Form1) is titled with the program's name; it must appear on the screen.
xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' bash -c '
  /usr/bin/spettro & program=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q "\"Spettro Segnale\""; then
      xwininfo -root -tree | grep "\"Spettro Segnale\""
      kill "$program"
      exit 0
    fi
    if ! kill -0 "$program" 2>/dev/null; then break; fi
    sleep 0.2
  done
  echo "the installed program showed no parameter window" >&2
  kill "$program" 2>/dev/null || true
  exit 1
'
echo "== all checks passed"

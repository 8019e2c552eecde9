#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Draws the README's pictures, in Italian and in English, of the three windows (square-wave
# preset, harmonic 1, computed and drawn, then the harmonics table, and the graph window again
# with its graduated axes) into docs/, on a virtual X screen at 96 dots per inch. An optional
# argument names the build folder to use instead of the default preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ "$#" -gt 0 ]; then
  build=$1
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" --target spettro_screenshots
else
  build=build
  cmake --preset default
  cmake --build --preset default --target spettro_screenshots
fi
for language in "" en; do
  xvfb-run --auto-servernum --server-args='-screen 0 1600x1200x24 -dpi 96' \
    "$build/tools/spettro_screenshots" docs $language
done

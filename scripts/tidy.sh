#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Runs clang-tidy-14 with the root .clang-tidy over every source of the program, its tests,
# benchmarks and tools as the default preset compiles them, and over the fuzz targets as the
# fuzz preset does; any finding fails. Only the configure steps are needed, not a build. Extra
# arguments go to run-clang-tidy-14 (e.g. -fix).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_missing.sh clang-tidy-14
cmake --preset default >/dev/null
cmake --preset fuzz >/dev/null
# The sources of the tree, not those that the build generates.
ours="^$PWD/(?!build)"
run-clang-tidy-14 -p build -quiet -j "$(nproc)" "$@" "$ours"
run-clang-tidy-14 -p build-fuzz -quiet -j "$(nproc)" "$@" "^$PWD/fuzz/"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
#
# Configures and builds the program as a packager does with -DBUILD_TESTING=OFF, in
# build-without-tests/, with every test-only package hidden from CMake, and fails when the
# configure step still looked for one of them or for the validators. Extra arguments go to the
# configure step (the test command adds -DSPETTRO_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-without-tests
rm -rf "$build"
# Unoptimised: the step proves what configuring and building need, and compiles fastest so.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON \
  "$@"
# A program that CMake searched for leaves its entry in the cache, found or not.
looked_for="$(grep -E '^(DESKTOP_FILE_VALIDATE|APPSTREAMCLI|MAN|GTest_DIR|benchmark_DIR|Qt6Test_DIR)[:=]' \
  "$build/CMakeCache.txt" || true)"
if [ -n "$looked_for" ]; then
  echo "configuring with -DBUILD_TESTING=OFF still looked for test-only tools:" >&2
  echo "$looked_for" >&2
  exit 1
fi
cmake --build "$build"
test -x "$build/app/spettro"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Sets up the machine, builds everything and runs the whole test suite headless: in the normal
# build, then under AddressSanitizer and UndefinedBehaviorSanitizer, then the suites labelled
# threads under ThreadSanitizer; then it builds the program alone, without anything the tests
# need, and runs each fuzz target for a short while. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
werror=-DSPETTRO_WARNINGS_AS_ERRORS=ON
# As many tests at once as this process may use cores (nproc follows taskset); every test keeps
# to files and windows of its own.
jobs="$(nproc)"
for preset in default debug tsan; do
  cmake --preset "$preset" "$werror"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$jobs"
done
bash scripts/build_without_tests.sh "$werror"
# The fuzz script configures its build again; the cache keeps the option.
cmake --preset fuzz "$werror"
bash scripts/fuzz.sh 10

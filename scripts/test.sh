#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite headless: in the normal
# build, then under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a
# short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
bash scripts/fuzz.sh 20

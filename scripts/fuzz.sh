#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Builds the libFuzzer targets with clang and runs each one for a bounded time:
#   bash scripts/fuzz.sh [seconds per target, 60 unless given]
# A crash or a failed property stops the script with the input saved under build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz

for target in number_from_text number_patterns check_field session_file; do
  # What a run learns goes to build-fuzz/corpus; the seeds in fuzz/corpus are only read.
  corpus="build-fuzz/corpus/$target"
  artifacts="build-fuzz/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  dictionary=()
  if [ "$target" != number_patterns ] && [ "$target" != session_file ]; then
    dictionary=(-dict=fuzz/number.dict)
  fi
  echo "== $target: $seconds s"
  "build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 "${dictionary[@]}" -artifact_prefix="$artifacts" \
    "$corpus" "fuzz/corpus/$target"
done

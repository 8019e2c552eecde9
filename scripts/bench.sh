#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Sets up the machine, builds the benchmarks and runs them on two cores, the smallest machine
# Spettro is meant for. Extra arguments go to Google Benchmark (e.g. --benchmark_filter=Narrow).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --target spettro_bench floor_bench platform_bench graphs_bench commands_bench export_bench theory_bench
taskset -c 0,1 ./build/bench/spettro_bench "$@"
taskset -c 0,1 ./build/bench/floor_bench "$@"
taskset -c 0,1 ./build/bench/platform_bench "$@"
taskset -c 0,1 ./build/bench/graphs_bench "$@"
taskset -c 0,1 ./build/bench/commands_bench "$@"
taskset -c 0,1 ./build/bench/export_bench "$@"
taskset -c 0,1 ./build/bench/theory_bench "$@"

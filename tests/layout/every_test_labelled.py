#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
"""Fails naming every test of a build that has no label or no timeout of its own.

    python3 every_test_labelled.py CTEST BUILD_DIR

The label runs (ctest -L, the thread-sanitized preset's filter) would silently leave out a test
without labels, and a test without a timeout would let one that hangs hold up CI.
"""

import json
import subprocess
import sys


def unlabelled_tests(ctest, build_dir):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir, check=True,
                             capture_output=True, text=True).stdout
    faults = []
    for test in json.loads(listing)["tests"]:
        properties = {entry["name"] for entry in test.get("properties", [])}
        missing = [name for name in ("LABELS", "TIMEOUT") if name not in properties]
        if missing:
            faults.append(f"{test['name']}: no {' and no '.join(missing)}")
    return faults


def main(arguments):
    ctest, build_dir = arguments
    faults = unlabelled_tests(ctest, build_dir)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("label and time them with spettro_discover_tests or spettro_label_tests "
              "(tests/CMakeLists.txt)", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
"""Fails naming every source text without a finished English translation.

    python3 translations_complete.py LUPDATE SOURCE_DIR [--update]

It runs lupdate over the rooms on a copy of translations/spettro_en.ts: a text that lupdate
finds new, or one that it no longer finds, is a fault, as is any entry of the committed file
left unfinished. With --update it writes lupdate's result to the committed file instead, for
the translator to finish the entries it marks.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout"))
from room_order import ROOMS  # noqa: E402

TS_FILE = os.path.join("translations", "spettro_en.ts")
LUPDATE_OPTIONS = ["-locations", "none", "-source-language", "it_IT", "-target-language", "en_GB",
                   "-silent"]


def run_lupdate(lupdate, source_dir, ts_path, *extra):
    folders = [os.path.join(source_dir, room) for room in ROOMS]
    subprocess.run([lupdate, *LUPDATE_OPTIONS, *extra, *folders, "-ts", ts_path], check=True)


def unfinished_entries(ts_path):
    faults = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            state = translation.get("type")
            source = message.findtext("source")
            if state in ("vanished", "obsolete"):
                faults.append(f"{name}: \"{source}\" is no longer in the sources")
            elif state == "unfinished" or not (translation.text or "").strip():
                faults.append(f"{name}: \"{source}\" has no finished translation")
    return faults


def main(arguments):
    lupdate, source_dir = arguments[:2]
    committed = os.path.join(source_dir, TS_FILE)
    if "--update" in arguments[2:]:
        run_lupdate(lupdate, source_dir, committed, "-no-obsolete")
        return 0
    faults = [f"{TS_FILE}: {fault}" for fault in unfinished_entries(committed)]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "spettro_en.ts")
        shutil.copyfile(committed, copy)
        run_lupdate(lupdate, source_dir, copy)
        faults += [f"lupdate: {fault}" for fault in unfinished_entries(copy)]
    for fault in sorted(set(faults)):
        print(fault, file=sys.stderr)
    if faults:
        print(f"run: python3 {sys.argv[0]} {lupdate} {source_dir} --update, then translate",
              file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

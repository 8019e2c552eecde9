#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
"""Fails when a room of the program reaches a room that is not below it.

    python3 room_order.py SOURCE_DIR [--links FILE] [--qt-include-dir DIR]

It reads the '#include "room/..."' lines of every source in the rooms and names the file, the
line and the include of each one that goes up or sideways. With --links (the file that
tests/layout/CMakeLists.txt writes: one line per link, "folder target linked-folder
linked-target") it checks the libraries' links against the same table. With --qt-include-dir
(the folder that holds QtCore/, QtGui/ and QtWidgets/) it also fails on a Qt Widgets header in
a room that draws on any surface.
"""

import argparse
import pathlib
import re
import sys

# Each room, bottom to top, with the rooms below it that it may include and link.
ROOMS = {
    "engine": [],
    "platform": [],
    "plot": ["engine", "platform"],
    "commands": ["engine", "platform", "plot"],
    "help": ["platform"],
    "harmonics": ["engine", "platform", "commands", "help"],
    "exports": ["engine", "platform", "plot", "commands"],
    "session": ["engine", "platform"],
    "graphs": ["engine", "platform", "plot", "commands", "help", "harmonics", "exports",
               "session"],
    "entry": ["engine", "platform", "plot", "commands", "help", "harmonics", "exports", "session",
              "graphs"],
    "app": ["engine", "platform", "plot", "commands", "help", "harmonics", "exports", "session",
            "graphs", "entry"],
}
# Single headers of a room that the table does not let a room reach, which it may include all
# the same, each with the library that holds it: the picture box's raster shares the analysis's
# threads.
SINGLE_HEADERS = {"platform": {"engine/worker_pool.h": "worker_pool"}}
# The rooms that draw on any surface, and so include nothing of Qt Widgets.
WITHOUT_WIDGETS = ["plot"]
# The folders that may reach every room.
NOT_ROOMS = ["tests", "tools", "bench", "fuzz"]

SOURCE_SUFFIXES = (".h", ".cpp")
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"(?P<room>[^"/]+)/[^"]*"')
ANGLED_INCLUDE = re.compile(r"^\s*#\s*include\s*<(?P<header>[^>]+)>")


def relation(room, other):
    """How a room that the table does not let `room` reach stands to it."""
    return "above" if room in ROOMS.get(other, []) else "beside"


def allowed_text(room):
    below = ROOMS[room]
    return ", ".join(f"{name}/" for name in [room] + below)


def sources_of(source_dir, room):
    folder = source_dir / room
    return sorted(path for path in folder.rglob("*") if path.suffix in SOURCE_SUFFIXES)


def widgets_only_headers(qt_include_dir):
    """The headers of Qt Widgets that neither Qt GUI nor Qt Core also gives."""
    def names(module):
        folder = qt_include_dir / module
        if not folder.is_dir():
            return set()
        return {path.name for path in folder.iterdir() if path.is_file()}
    return (names("QtWidgets") - names("QtGui") - names("QtCore")) | {"QtWidgets"}


def include_faults(source_dir, widgets_headers):
    faults = []
    for room in ROOMS:
        reachable = set(ROOMS[room]) | {room}
        singles = SINGLE_HEADERS.get(room, {})
        for path in sources_of(source_dir, room):
            shown = path.relative_to(source_dir)
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                quoted = QUOTED_INCLUDE.match(line)
                if quoted:
                    other = quoted["room"]
                    header = line.split('"')[1]
                    if other in ROOMS and other not in reachable and header not in singles:
                        faults.append(
                            f"{shown}:{number}: {room}/ includes \"{header}\" of {other}/, which "
                            f"is {relation(room, other)} it; {room}/ may include "
                            f"{allowed_text(room)}")
                angled = ANGLED_INCLUDE.match(line)
                if angled and room in WITHOUT_WIDGETS:
                    header = angled["header"]
                    name = header.removeprefix("QtWidgets/")
                    if header.startswith("QtWidgets/") or name in widgets_headers:
                        faults.append(
                            f"{shown}:{number}: {room}/ includes <{header}> of Qt Widgets; "
                            f"{room}/ draws on any surface and uses no widget")
    return faults


def folder_room(source_dir, folder):
    """The top folder of the source tree that holds `folder`; None for the tree itself."""
    parts = pathlib.Path(folder).resolve().relative_to(source_dir).parts
    return parts[0] if parts else None


def link_faults(source_dir, links_file):
    faults = []
    unlisted = set()
    for line in links_file.read_text(encoding="utf-8").splitlines():
        folder, target, linked_folder, linked_target = line.split()
        room = folder_room(source_dir, folder)
        other = folder_room(source_dir, linked_folder)
        if room is None or room in NOT_ROOMS:
            continue
        if room not in ROOMS:
            unlisted.add(room)
            continue
        if other not in ROOMS or other == room or other in ROOMS[room]:
            continue
        if linked_target in SINGLE_HEADERS.get(room, {}).values():
            continue
        faults.append(
            f"{room}/CMakeLists.txt: {target} links {linked_target} of {other}/, which is "
            f"{relation(room, other)} it; {room}/ may link {allowed_text(room)}")
    for room in sorted(unlisted):
        faults.append(
            f"{room}/CMakeLists.txt: the folder {room}/ is not in the table of rooms of "
            f"tests/layout/room_order.py; add it there with the rooms it may reach")
    return faults


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source_dir", type=pathlib.Path)
    parser.add_argument("--links", type=pathlib.Path)
    parser.add_argument("--qt-include-dir", type=pathlib.Path)
    options = parser.parse_args(arguments)
    source_dir = options.source_dir.resolve()
    widgets_headers = (widgets_only_headers(options.qt_include_dir)
                       if options.qt_include_dir else set())
    faults = include_faults(source_dir, widgets_headers)
    if options.links:
        faults += link_faults(source_dir, options.links)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
"""The room check on small planted trees: it names what goes up or sideways, and only that."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import room_order  # noqa: E402


def run_check(files, links=None, qt_headers=None):
    """Runs the check over a tree of the files given; gives its status and what it wrote."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder).resolve()
        source = root / "source"
        for name, text in files.items():
            path = source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        arguments = [str(source)]
        if links is not None:
            lines = "".join(f"{source / a} {b} {source / c} {d}\n" for a, b, c, d in links)
            (root / "links.txt").write_text(lines, encoding="utf-8")
            arguments += ["--links", str(root / "links.txt")]
        if qt_headers is not None:
            for module, names in qt_headers.items():
                (root / "qt" / module).mkdir(parents=True)
                for name in names:
                    (root / "qt" / module / name).write_text("", encoding="utf-8")
            arguments += ["--qt-include-dir", str(root / "qt")]
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = room_order.main(arguments)
        return status, errors.getvalue()


QT = {
    "QtCore": ["QString"],
    "QtGui": ["QPainter", "qaction.h"],
    "QtWidgets": ["QWidget", "QApplication", "qaction.h"],
}


class IncludeDirection(unittest.TestCase):
    def test_names_the_file_line_and_include_that_goes_up_or_sideways(self):
        cases = [
            ("engine/analysis.cpp", '#include "graphs/form2.h"',
             'engine/analysis.cpp:2: engine/ includes "graphs/form2.h" of graphs/, which is above'),
            ("exports/csv_export.cpp", '#include "graphs/plot_exports.h"',
             'of graphs/, which is above it; exports/ may include exports/, engine/, platform/, '
             'plot/, commands/'),
            ("exports/csv_export.cpp", '#include "help/help_window.h"',
             "of help/, which is beside it"),
            ("help/help_window.cpp", '  #  include "harmonics/form3.h"', "which is above it"),
            ("platform/picturebox.cpp", '#include "engine/analysis.h"', "of engine/"),
            ("plot/sub/drawn.h", '#include "commands/commit.h"', "plot/sub/drawn.h:2:"),
        ]
        for path, include, expected in cases:
            with self.subTest(path=path, include=include):
                status, errors = run_check({path: f"// one line before\n{include}\n"})
                self.assertEqual(status, 1)
                self.assertIn(expected, errors)
                self.assertEqual(len(errors.splitlines()), 1)

    def test_passes_what_the_table_allows(self):
        status, errors = run_check({
            "engine/analysis.cpp": '#include "engine/analysis.h"\n#include <vector>\n',
            "platform/lineraster.cpp": '#include "engine/worker_pool.h"\n',
            "plot/drawn_plot.h": '#include "platform/overlay_line.h"\n#include <QPainter>\n'
                                 '#include <qaction.h>\n',
            "graphs/form2.cpp": '#include "exports/csv_export.h"\n#include "help/help_action.h"\n',
            "app/main.cpp": '#include "entry/form1.h"\n#include "tests/helper.h"\n',
            "tests/graphs/form2_test.cpp": '#include "app/startup.h"\n',
        }, qt_headers=QT)
        self.assertEqual((status, errors), (0, ""))

    def test_the_plot_includes_no_widget(self):
        for include in ["<QWidget>", "<QtWidgets/QPainter>", "<QtWidgets>", "<QApplication>"]:
            with self.subTest(include=include):
                status, errors = run_check({"plot/plot_painting.cpp": f"#include {include}\n"},
                                           qt_headers=QT)
                self.assertEqual(status, 1)
                self.assertIn(f"plot/plot_painting.cpp:1: plot/ includes {include[:-1]}", errors)

    def test_other_rooms_may_include_widgets(self):
        status, errors = run_check({"graphs/form2.cpp": "#include <QWidget>\n"}, qt_headers=QT)
        self.assertEqual((status, errors), (0, ""))


class LinkDirection(unittest.TestCase):
    def test_names_the_library_that_links_up_or_sideways(self):
        cases = [
            (("commands", "commands", "graphs", "graphs"),
             "commands/CMakeLists.txt: commands links graphs of graphs/, which is above it"),
            (("exports", "exports", "harmonics", "harmonics"), "which is beside it"),
            (("platform", "platform", "engine", "engine"), "platform links engine of engine/"),
            (("axes", "axes", "plot", "plot"), "the folder axes/ is not in the table of rooms"),
        ]
        for link, expected in cases:
            with self.subTest(link=link):
                status, errors = run_check({}, links=[link])
                self.assertEqual(status, 1)
                self.assertIn(expected, errors)

    def test_passes_what_the_table_allows(self):
        status, errors = run_check({}, links=[
            ("platform", "platform", "engine", "worker_pool"),
            ("engine", "engine", "engine", "worker_pool"),
            ("graphs", "graphs", "exports", "exports"),
            ("app", "spettro", "entry", "entry"),
            ("tests/graphs", "graphs_tests", "graphs", "graphs"),
            ("plot", "plot", "tests/support", "test_support"),
        ])
        self.assertEqual((status, errors), (0, ""))


if __name__ == "__main__":
    unittest.main()

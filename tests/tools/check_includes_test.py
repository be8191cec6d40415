#!/usr/bin/env python3
"""Runs tools/check_includes.py over small trees made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "check_includes.py")


def run_on(files):
    """Writes {path: [included paths]} into a temporary root; returns (exit status, output)."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write("".join(f'#include "{i}"\n' for i in includes))
        done = subprocess.run([sys.executable, SCRIPT, "--root", root],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckIncludes(unittest.TestCase):
    CASES = [
        # (name, tree, expected exit status, text the output must hold)
        ("include down the order", {
            "base/table/riga.h": ["base/services/servizio.h"],
            "base/services/servizio.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("include up the order", {
            "base/services/servizio.cpp": ["base/table/riga.h"],
            "base/table/riga.h": [],
        }, 1, "base/services/servizio.cpp: base/table/riga.h"),
        ("upper ui folder", {
            "ui/dialog/dlgx.cpp": ["ui/docwindow/finestra.h"],
            "ui/docwindow/finestra.h": [],
        }, 1, "ui/dialog/dlgx.cpp: ui/docwindow/finestra.h"),
        ("ui root is not in the table", {
            "ui/vecchio.cpp": ["ui/mainwindow/principale.h"],
            "ui/dialog/dlgx.cpp": ["ui/vecchio.h"],
            "ui/mainwindow/principale.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("folders inside korapp in their order, the HTML editor above them", {
            "ui/korapp/accounting/conta.cpp": ["ui/korapp/apps/app.h"],
            "ui/htmleditor/ed.cpp": ["ui/korapp/accounting/conta.h"],
            "ui/korapp/apps/app.h": [],
            "ui/korapp/accounting/conta.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("korapp's apps below its accounting windows", {
            "ui/korapp/apps/app.cpp": ["ui/korapp/accounting/conta.h"],
            "ui/korapp/accounting/conta.h": [],
        }, 1, "ui/korapp/apps/app.cpp: ui/korapp/accounting/conta.h"),
        ("the self-tests on top", {
            "testunit/runner.cpp": ["ui/htmleditor/ed.h", "base/services/servizio.h"],
            "ui/htmleditor/ed.h": [],
            "base/services/servizio.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("nothing includes the self-tests", {
            "ui/dialog/dlgx.cpp": ["testunit/runner.h"],
            "testunit/runner.h": [],
        }, 1, "ui/dialog/dlgx.cpp: testunit/runner.h"),
        ("circle inside one folder is listed only", {
            "base/table/a.h": ["base/table/b.h"],
            "base/table/b_parte.cpp": ["base/table/a.h"],
            "base/table/b.h": [],
        }, 0, "circle of 2 classes (3 files), inside base/table"),
        ("the design loop", {
            "base/table/kdtabdati.cpp": ["base/document/korcartella.h"],
            "base/table/kdtabdati.h": [],
            "base/document/korcartella.h": ["base/table/kdtabdati.h"],
        }, 0, "the allowed loop, across base/document, base/table"),
        ("another loop between folders", {
            "base/table/kdtabdati.cpp": ["base/document/korcartella.h"],
            "base/table/kdtabdati.h": [],
            "base/table/vista.cpp": ["base/document/korcartella.h"],
            "base/table/vista.h": [],
            "base/document/korcartella.h": ["base/table/kdtabdati.h", "base/table/vista.h"],
        }, 1, "NOT ALLOWED: across base/document, base/table"),
    ]

    def test_cases(self):
        for name, tree, status, text in self.CASES:
            with self.subTest(name):
                got, output = run_on(tree)
                self.assertEqual(got, status, output)
                self.assertIn(text, output)


if __name__ == "__main__":
    unittest.main()

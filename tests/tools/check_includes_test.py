#!/usr/bin/env python3
"""Runs tools/check_includes.py over small trees made for each case."""

import contextlib
import importlib.machinery
import io
import os
import subprocess
import sys
import tempfile
import types
import unittest
from unittest import mock

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "check_includes.py")


def write_tree(root, files):
    """Writes {path: [included paths]} into root."""
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("".join(f'#include "{i}"\n' for i in includes))


def run_on(files):
    """Writes {path: [included paths]} into a temporary root; returns (exit status, output)."""
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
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
        ("the accounting base includes an application above it", {
            "korapp/contbase/conta.cpp": ["korapp/doppiaba/doppia.h"],
            "korapp/doppiaba/doppia.h": ["korapp/contbase/conta.h"],
            "korapp/contbase/conta.h": [],
        }, 1, "korapp/contbase/conta.cpp: korapp/doppiaba/doppia.h"),
        ("subfolders of one folder include each other", {
            "korapp/contbase/report/a.cpp": ["korapp/contbase/selection/b.h"],
            "korapp/contbase/selection/b.cpp": ["korapp/contbase/report/a.h"],
            "korapp/contbase/report/a.h": [],
            "korapp/contbase/selection/b.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("folders on one level do not include each other", {
            "korapp/xbrl/x.cpp": ["korapp/reportivaitalia/iva.h"],
            "korapp/reportivaitalia/iva.h": [],
        }, 1, "korapp/xbrl/x.cpp: korapp/reportivaitalia/iva.h"),
        ("the companions' new folders at the old one's level", {
            "korapp/companions/flex/flex.cpp": ["korapp/doppiaba/doppia.h"],
            "korapp/invoices/fattura.h": ["korapp/companions/flex/flex.h"],
            "korapp/contbase/conta.cpp": ["korapp/companions/addressbook/rubrica.h"],
            "korapp/doppiaba/doppia.h": [],
            "korapp/companions/flex/flex.h": [],
            "korapp/companions/addressbook/rubrica.h": [],
        }, 1, "korapp/contbase/conta.cpp: korapp/companions/addressbook/rubrica.h ("
              "korapp/companions is not below korapp/contbase)"),
        ("the accounting base does not include the invoices", {
            "korapp/contbase/operations/contbase_fatture.cpp": [
                "korapp/invoices/customers/clientifornitoridati.h"],
            "korapp/invoices/customers/clientifornitoridati.h": [],
        }, 1, "korapp/contbase/operations/contbase_fatture.cpp: "
              "korapp/invoices/customers/clientifornitoridati.h"),
        ("the self-tests include the program", {
            "testunit/fixtures/gen.cpp": ["app/korvelmain.h"],
            "app/korvelmain.h": [],
        }, 1, "testunit/fixtures/gen.cpp: app/korvelmain.h (app is not below testunit)"),
        ("top-level folders on one level do not include each other", {
            "report/pagina.cpp": ["cloud/cloudbase.h"],
            "cloud/cloudbase.h": [],
        }, 1, "report/pagina.cpp: cloud/cloudbase.h (cloud is not below report)"),
        ("the program and the tools above the libraries", {
            "app/main.cpp": ["testunit/runner.h", "ui/mainwindow/principale.h"],
            "devtools/gen.cpp": ["app/korvelmain.h", "korapp/contbase/conta.h"],
            "system/valore.cpp": ["platform/locale.h"],
            "testunit/runner.h": [],
            "ui/mainwindow/principale.h": [],
            "app/korvelmain.h": [],
            "korapp/contbase/conta.h": [],
            "platform/locale.h": [],
        }, 0, "includes pointing up the folder order: 0"),
        ("the system types do not include the documents", {
            "system/valore.cpp": ["base/document/korcartella.h"],
            "base/document/korcartella.h": [],
        }, 1, "system/valore.cpp: base/document/korcartella.h (base is not below system)"),
        ("circle inside one folder is listed only", {
            "base/table/a.h": ["base/table/b.h"],
            "base/table/b_parte.cpp": ["base/table/a.h"],
            "base/table/b.h": [],
        }, 0, "circle of 2 classes (3 files), inside base/table"),
        ("the tables do not include the documents", {
            "base/table/kdtabdati.cpp": ["base/document/korcartella.h"],
            "base/table/kdtabdati.h": [],
            "base/document/korcartella.h": ["base/table/kdtabdati.h"],
        }, 1, "base/table/kdtabdati.cpp: base/document/korcartella.h "
              "(base/document is not below base/table)"),
        ("the services do not include the HTTP server", {
            "base/services/waittool.cpp": ["base/httpserver/httpserver.h"],
            "base/httpserver/httpserver.h": ["base/services/waittool.h"],
            "base/services/waittool.h": [],
        }, 1, "base/services/waittool.cpp: base/httpserver/httpserver.h "
              "(base/httpserver is not below base/services)"),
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


class PendingUp(unittest.TestCase):
    """The table of includes still to be turned around, filled in for the run."""

    def run_pending(self, files, pending):
        caricatore = importlib.machinery.SourceFileLoader("check_includes", str(SCRIPT))
        module = types.ModuleType(caricatore.name)
        module.__file__ = str(SCRIPT)
        caricatore.exec_module(module)
        module.PENDING_UP = set(pending)
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            output = io.StringIO()
            with mock.patch.object(sys, "argv", ["check_includes.py", "--root", root]), \
                    contextlib.redirect_stdout(output):
                status = module.main()
        return status, output.getvalue()

    UP = {
        "korapp/contbase/contbase_fatture.cpp": [
            "korapp/invoices/customers/clientifornitoridati.h"],
        "korapp/invoices/customers/clientifornitoridati.h": [],
    }

    def test_entry_holds_when_its_file_moves(self):
        moved = {"korapp/contbase/operations/contbase_fatture.cpp":
                 self.UP["korapp/contbase/contbase_fatture.cpp"],
                 "korapp/invoices/customers/clientifornitoridati.h": []}
        for files in (self.UP, moved):
            with self.subTest(sorted(files)[0]):
                status, output = self.run_pending(
                    files, {("contbase_fatture.cpp", "clientifornitoridati.h")})
                self.assertEqual(status, 0, output)
                self.assertIn("1 still to be turned around", output)

    def test_stale_entry_is_listed(self):
        status, output = self.run_pending(
            self.UP, {("contbase_fatture.cpp", "clientifornitoridati.h"),
                      ("vecchio.cpp", "sparito.h")})
        self.assertEqual(status, 0, output)
        self.assertIn("entries of PENDING_UP that match no include: 1", output)
        self.assertIn("vecchio.cpp: sparito.h", output)


if __name__ == "__main__":
    unittest.main()

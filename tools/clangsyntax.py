#!/usr/bin/env python3
"""Checks with clang, syntax and semantics only, the sources that the
libFuzzer targets compile: every library source of a build's
compile_commands.json (tests, benchmarks and the program's main left out)
and the fuzz targets themselves, with the flags of that build less the
compiler's own precompiled header. Keeps the clang build open without a
second full build.

    tools/clangsyntax.py BUILD_DIR [-j N]
"""
import argparse
import json
import os
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

LIBRARIES = ("platform", "system", "qtrelated", "base", "report", "korapp", "cloud", "ui")


def arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def syntax_command(args, source, clang):
    out = [clang]
    skip = 0
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip -= 1
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
            continue
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = 1
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch") or a == source:
            continue
        out.append(a)
    return out + ["-fsyntax-only", "-Wno-unknown-warning-option", source]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--clang", default="clang++")
    # The test command builds the fuzz targets with clang, which compiles every
    # library but ui and the targets' own sources: it checks only the rest.
    parser.add_argument("--libraries", default=",".join(LIBRARIES),
                        help="comma-separated top folders to check")
    parser.add_argument("--no-fuzz-sources", action="store_true",
                        help="leave out the fuzz targets' own sources")
    options = parser.parse_args()
    libraries = tuple(options.libraries.split(","))
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(options.build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)

    commands = []
    template = None
    for e in entries:
        source = os.path.normpath(os.path.join(e["directory"], e["file"]))
        rel = os.path.relpath(source, root)
        if rel.startswith(os.path.relpath(build, root) + os.sep):
            # Generated sources (moc, resources) of a library.
            part = os.path.relpath(source, build).split(os.sep)[0]
        else:
            part = rel.split(os.sep)[0]
        if part not in libraries:
            continue
        args = arguments(e)
        commands.append((rel, e["directory"], syntax_command(args, source, options.clang)))
        if template is None and rel.startswith("korapp" + os.sep) and not rel.endswith("mocs_compilation.cpp"):
            template = (e["directory"], args, source)
    if not commands or (template is None and not options.no_fuzz_sources):
        print("clangsyntax: no library sources in", build, file=sys.stderr)
        return 1
    fuzz = os.path.join(root, "tests", "fuzz")
    for name in ([] if options.no_fuzz_sources else sorted(os.listdir(fuzz))):
        if name.endswith(".cpp"):
            source = os.path.join(fuzz, name)
            args = [a if a != template[2] else source for a in template[1]]
            commands.append((os.path.relpath(source, root), template[0],
                             syntax_command(args, source, options.clang)))

    def run(item):
        rel, directory, command = item
        p = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True)
        return rel, p.returncode, p.stdout

    start = time.monotonic()
    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, options.j)) as pool:
        for rel, code, output in pool.map(run, commands):
            if code != 0:
                failed += 1
                print("clangsyntax: FAILED", rel)
                print(output)
    print("clangsyntax: %d sources, %d failed, %.0f s" % (len(commands), failed, time.monotonic() - start))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

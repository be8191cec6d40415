#!/usr/bin/env python3
"""Checks the include structure of the tree.

1. Builds the class-level include graph of base/ (a class is its .h with the .cpp and _*.cpp
   files of the same folder) and prints every strongly connected component of more than one
   class. A component joining classes of different folders is a fault; circles inside one
   folder are listed only.
2. Lists every include between two folders of one library (base/, korapp/, ui/, cloud/) whose
   target folder does not lie below the including file's folder in that library's
   FOLDER_ORDER. Files in folders missing from the table are skipped.
3. Lists every include of another top-level folder that does not lie below the including
   file's one in TOP_ORDER.

The includes of PENDING_UP are still to be turned around. Exits with status 1 when anything
else is found.

Usage: check_includes.py [--root DIR]
"""

import argparse
import os
import re
import sys

# The top-level folders, bottom first: a file may include only its own top folder and those
# listed before it. Folders on one line share a level and may not include each other. tests/,
# bench/ and the fuzz targets sit above all of them and are not checked.
TOP_ORDER = [
    ["platform"],
    ["system"],
    ["qtrelated"],
    ["base"],
    ["report", "cloud"],
    ["korapp"],
    ["ui"],
    ["testunit"],
    ["app"],
    # Developer tools and program generators over the program's files, above all they use.
    ["devtools"],
]

# The folders of each library, bottom first: a folder may include only itself, its subfolders
# and folders listed before it. Folders on one line share a level and may not include each
# other. Files in folders missing from a table (a library's root, for one) are skipped.
FOLDER_ORDER = {
    "base": [
        ["base/services"],
        ["base/httpserver"],
        ["base/table"],
        ["base/document"],
        ["base/file"],
        ["base/model"],
        ["base/convert"],
        ["base/portal"],
        ["base/program"],
        ["base/reportstyle"],
        ["base/reportview"],
    ],
    "cloud": [
        # The connectors' base classes, and the Google connectors on them.
        ["cloud"],
        ["cloud/google"],
    ],
    "korapp": [
        ["korapp/datev"],
        ["korapp/cambi"],
        # The base of every accounting application.
        ["korapp/contbase"],
        ["korapp/doppiaba"],
        # The companion applications.
        ["korapp/companions"],
        ["korapp/invoices"],
        ["korapp/xbrl", "korapp/resocontoivach", "korapp/reportivaitalia"],
        ["korapp/filtri"],
        ["korapp/httpserver"],
    ],
    "ui": [
        ["ui/korvelplugins"],
        ["ui/dialog"],
        ["ui/boxes"],
        ["ui/structure"],
        ["ui/settings"],
        ["ui/export"],
        ["ui/viewers"],
        ["ui/preview"],
        ["ui/tablepage"],
        ["ui/docwindow"],
        ["ui/panes"],
        ["ui/mainwindow"],
        ["ui/korapp/apps"],
        ["ui/korapp/reportpages"],
        ["ui/korapp/reportdialogs"],
        ["ui/korapp/resocontoivach"],
        ["ui/korapp/reportivaitalia"],
        ["ui/korapp/companions"],
        ["ui/korapp/invoices"],
        ["ui/korapp/xbrl"],
        ["ui/korapp/customerprints"],
        ["ui/korapp/accounting"],
        # The HTML editor module links the application windows' library.
        ["ui/htmleditor"],
        # The sign-in page on the web engine, a library of its own.
        ["ui/cloud"],
    ],
}

# Includes up an order that are still to be turned around, by file names (including file,
# included file), so that an entry holds while either file moves to another folder. Grouped by
# the folders they join. An entry may only be taken out, never added; none is left.
PENDING_UP = set()

SCANNED_TOPS = tuple(top for row in TOP_ORDER for top in row)
SOURCE_EXTS = (".h", ".cpp")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def source_files(root):
    for top in SCANNED_TOPS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXTS):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def includes_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return INCLUDE_RE.findall(text)


def class_of(path, present):
    """The class a file belongs to: 'dir/stem' of its header, so that x.h, x.cpp and x_part.cpp
    (or x_p.h) count as one; a file whose stem has no such header is a class of its own."""
    folder, name = path.rsplit("/", 1)
    stem = name.rsplit(".", 1)[0]
    parts = stem.split("_")
    for n in range(len(parts) - 1, 0, -1):
        prefix = "_".join(parts[:n])
        if f"{folder}/{prefix}.h" in present:
            return f"{folder}/{prefix}"
    return f"{folder}/{stem}"


def strongly_connected(nodes, edges):
    """Tarjan's algorithm, iterative."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return result


def name_of(path):
    return path.rsplit("/", 1)[-1]


def folder_rank(path, ranks):
    """Rank of the deepest table folder holding path, or None."""
    parts = path.split("/")[:-1]
    while parts:
        key = "/".join(parts)
        if key in ranks:
            return key, ranks[key]
        parts.pop()
    return None, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    args = parser.parse_args()
    root = args.root

    files = list(source_files(root))
    present = set(files)
    incs = {f: includes_of(root, f) for f in files}
    faults = 0

    # 1. Class-level circles of base/.
    base_files = [f for f in files if f.startswith("base/")]
    edges, members = {}, {}
    for f in base_files:
        c = class_of(f, present)
        members.setdefault(c, []).append(f)
        for target in incs[f]:
            if target in present and target.startswith("base/"):
                t = class_of(target, present)
                if t != c:
                    edges.setdefault(c, set()).add(t)

    def folder_of(c):
        return c.rsplit("/", 1)[0]

    components = [c for c in strongly_connected(sorted(members), edges) if len(c) > 1]
    # No circle may join classes of different folders.
    crossing = [c for c in components if len({folder_of(x) for x in c}) > 1]
    print(f"base/: {len(members)} classes, "
          f"{len(components)} include circle(s) of more than one class")
    for comp in components:
        folders = sorted({folder_of(c) for c in comp})
        nfiles = sum(len(members[c]) for c in comp)
        if len(folders) == 1:
            verdict = f"inside {folders[0]}"
        else:
            verdict = "NOT ALLOWED: across " + ", ".join(folders)
        print(f"  circle of {len(comp)} classes ({nfiles} files), {verdict}:")
        for c in comp:
            print(f"    {c}")
    faults += len(crossing)

    # Sources named after a class whose header lies in another folder: an implementation part
    # kept above the header's folder, with the includes it needs there. Listed only.
    headers = {}
    for f in base_files:
        if f.endswith(".h"):
            headers.setdefault(f.rsplit("/", 1)[1][:-2], []).append(f.rsplit("/", 1)[0])
    parts = []
    for c in sorted(members):
        folder, stem = c.rsplit("/", 1)
        owner = stem.split("_")[0]
        if stem != owner and f"{folder}/{owner}.h" not in present and owner in headers:
            parts.append(f"  {', '.join(sorted(members[c]))} "
                         f"(header in {', '.join(headers[owner])})")
    print(f"sources of a class kept outside its header's folder: {len(parts)}")
    for line in parts:
        print(line)

    # 2. Includes pointing up the order of a library's folders, and 3. of the top-level
    # folders. Folders on one level may not include each other either.
    top_ranks = {top: level for level, row in enumerate(TOP_ORDER) for top in row}
    ranks = {folder: level for rows in FOLDER_ORDER.values()
             for level, row in enumerate(rows) for folder in row}
    pending = set(PENDING_UP)
    upward, pending_used = [], set()
    for f in files:
        top = f.split("/", 1)[0]
        folder, rank = folder_rank(f, ranks)
        for target in incs[f]:
            ttop = target.split("/", 1)[0]
            if "/" not in target or ttop not in top_ranks:
                continue
            if ttop != top:
                if top_ranks[ttop] >= top_ranks[top]:
                    upward.append((f, target, top, ttop))
                continue
            tfolder, trank = folder_rank(target, ranks)
            if rank is None or trank is None or tfolder == folder:
                continue
            if trank >= rank:
                upward.append((f, target, folder, tfolder))
    bad = []
    for u in upward:
        key = (name_of(u[0]), name_of(u[1]))
        if key in pending:
            pending_used.add(key)
            continue
        bad.append(u)
    print(f"includes pointing up the folder order: {len(upward)}, "
          f"{len(upward) - len(bad)} still to be turned around")
    for f, target, folder, tfolder in bad:
        print(f"  {f}: {target} ({tfolder} is not below {folder})")
    faults += len(bad)
    # An entry that no longer matches is listed so that it can be taken out.
    stale = sorted(pending - pending_used)
    if stale:
        print(f"entries of PENDING_UP that match no include: {len(stale)}")
        for f, t in stale:
            print(f"  {f}: {t}")

    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

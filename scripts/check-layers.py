#!/usr/bin/env python3
"""Keeps the layers of the source tree.

Two checks over every #include "folder/file.h" of the sources:

- Each folder includes only the folders its row of LAYERS allows: lower layers, never one above it
  and never one beside it (the window folders do not include each other).
- No circle of modules inside a folder: a module is a header and the source file of its name, and
  module A needs module B when a file of A includes B's header. Two modules that need each other are one module split in the wrong place, or share a piece
  that belongs in a module of its own.

Prints every finding with its file and line, and exits 1 when there is one.
"""
import os
import re
import sys

# The one table of layers: what each folder may include besides itself. Qt and the standard library
# are not listed; a folder that is not here may not be included by any folder that is.
LAYERS = {
    "engine": [],
    "archive": [],
    "widgets": [],
    "core": ["engine", "widgets"],
    "printing": ["widgets"],
    "views": ["core", "engine", "widgets"],
    "labels": ["views", "core", "engine", "widgets"],
    "records": ["views", "core", "engine", "widgets"],
    "reports": ["printing", "views", "core", "engine", "widgets"],
    "charts": ["printing", "views", "core", "engine", "widgets"],
    "exchange": ["views", "core", "engine", "widgets"],
    "reminders": ["views", "core", "engine", "widgets"],
    "maintenance": ["views", "core", "engine", "archive", "widgets"],
    "app": ["labels", "records", "reports", "charts", "exchange", "reminders", "maintenance",
            "printing", "views", "core", "engine", "archive", "widgets"],
    "tools": ["reports", "charts", "exchange", "printing", "views", "core", "engine", "archive",
              "widgets"],
}

# Headers that are not the project's own folders: the build's generated header.
OUTSIDE = {"rovantaVersion.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".cpp", ".h")


def sources(root, folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def check_layers(root):
    findings = []
    for folder, allowed in LAYERS.items():
        for path in sources(root, folder):
            for number, target in includes(path):
                if target in OUTSIDE or "/" not in target:
                    continue
                top = target.split("/", 1)[0]
                if top == folder or top in allowed:
                    continue
                where = os.path.relpath(path, root)
                if top in LAYERS and folder in LAYERS[top]:
                    kind = "up a layer"
                elif top in LAYERS:
                    kind = "sideways"
                else:
                    kind = "outside the layers"
                findings.append(f"{where}:{number}: includes \"{target}\": {kind} "
                                f"({folder} may include {', '.join(allowed) or 'no other folder'})")
    return findings


def module_of(path):
    """The module a file belongs to: a header and the source file of the same name. A source file
    with no header of its own name (one of several that implement a header) is a module of its own
    that needs that header."""
    return os.path.splitext(path)[0]


def check_circles(root):
    findings = []
    for folder in LAYERS:
        files = list(sources(root, folder))
        headers = {f for f in files if f.endswith(".h")}
        needs = {}
        for path in files:
            mine = module_of(path)
            for _, target in includes(path):
                header = os.path.join(root, target)
                if header not in headers:
                    continue
                theirs = os.path.splitext(header)[0]
                if theirs != mine:
                    needs.setdefault(mine, set()).add(theirs)
        # Every circle found by a walk from each module; each reported once, from its least name.
        reported = set()
        for start in sorted(needs):
            stack = [(start, [start])]
            while stack:
                node, trail = stack.pop()
                for nxt in sorted(needs.get(node, ())):
                    if nxt == start:
                        circle = trail
                        key = frozenset(circle)
                        if key not in reported and min(circle) == start:
                            reported.add(key)
                            names = " -> ".join(os.path.relpath(m, root) for m in circle + [start])
                            findings.append(f"circle of modules: {names}")
                    elif nxt not in trail and nxt > start:
                        stack.append((nxt, trail + [nxt]))
    return findings


if __name__ == "__main__":
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    found = check_layers(root) + check_circles(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} finding(s)")
        sys.exit(1)
    print("layers kept; no circle of modules")

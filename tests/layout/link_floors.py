#!/usr/bin/env python3
"""The link side of the folder stack: every symbol a folder's static library leaves undefined
must be defined in that library, in a library it may call (a lower floor's; for a ui library
also its own folder's core library and the lower ui libraries), or outside the tree (the C++
library, Qt, the system). A static library links even when it calls up the stack, so this
reads the libraries themselves.

  link_floors.py FLOORS_FILE LIBRARY_DIR   checks libqbx_<folder>[_ui].a of every folder
  link_floors.py --self-test               checks the check on a small made-up tree
"""
import concurrent.futures
import os
import subprocess
import sys


def read_floors(text):
    """{folder: floor} from the lines of floors.txt."""
    floors = {}
    for line in text.splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        for folder in words[1:]:
            floors[folder] = int(words[0])
    return floors


def may_call(caller, callee):
    """Whether library caller = (folder, floor, ui) may use a symbol of library callee."""
    folder, floor, ui = caller
    to_folder, to_floor, to_ui = callee
    if to_folder == folder:
        return ui or not to_ui
    if to_ui and not ui:
        return False
    return to_floor < floor


def violations(libraries):
    """libraries: {(folder, floor, ui): (defined, undefined)} as sets of symbol names. Returns
    (caller, symbol, callees) for each undefined symbol that only libraries the caller may not
    call define."""
    defined_by = {}
    for lib, (defined, _) in libraries.items():
        for symbol in defined:
            defined_by.setdefault(symbol, []).append(lib)
    found = []
    for lib, (defined, undefined) in sorted(libraries.items()):
        for symbol in sorted(undefined - defined):
            owners = defined_by.get(symbol)
            if owners and not any(may_call(lib, owner) for owner in owners):
                found.append((lib, symbol, sorted(owners)))
    return found


def read_archive(path):
    """(defined, undefined) external symbols of a static library, through nm."""
    out = subprocess.run(["nm", "-g", "-P", "--no-sort", path], check=True, capture_output=True,
                         text=True, errors="replace").stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 2 or parts[0].endswith(":"):
            continue  # an archive member's heading
        (undefined if parts[1] in ("U", "w", "v") else defined).add(parts[0])
    return defined, undefined


def name_of(lib):
    folder, floor, ui = lib
    return "qbx_%s%s (floor %d)" % (folder, "_ui" if ui else "", floor)


def demangle(symbols):
    try:
        return subprocess.run(["c++filt"], input="\n".join(symbols), check=True, capture_output=True,
                              text=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        return symbols


def check_tree(floors_file, library_dir):
    with open(floors_file, encoding="utf-8") as f:
        floors = read_floors(f.read())
    paths = {}
    for folder, floor in floors.items():
        for ui in (False, True):
            path = os.path.join(library_dir, "libqbx_%s%s.a" % (folder, "_ui" if ui else ""))
            if os.path.exists(path):
                paths[(folder, floor, ui)] = path
    # One nm per library, side by side: the big libraries take seconds each.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        libraries = dict(zip(paths, pool.map(read_archive, paths.values())))
    if not libraries:
        print("no library of the floors in " + library_dir)
        return 1
    found = violations(libraries)
    for (lib, symbol, owners), text in zip(found, demangle([f[1] for f in found])):
        print("%s uses %s of %s" % (name_of(lib), text, ", ".join(name_of(o) for o in owners)))
    return 1 if found else 0


def self_test():
    """A made-up tree: dupe (floor 5) calls view (floor 11), and a core library calls a ui one."""
    libs = {
        ("platform", 1, False): ({"Clock", "Inline"}, set()),
        ("dupe", 5, False): ({"Cache", "Inline"}, {"Clock", "Frame", "strlen"}),
        ("dupe", 5, True): ({"DupeDialog"}, {"Cache", "Frame", "QWidget", "Inline"}),
        ("station", 5, False): ({"Line"}, {"DupeDialog"}),
        ("view", 11, False): ({"Frame"}, {"Cache", "Clock"}),
    }
    got = [(lib[0], lib[2], symbol) for lib, symbol, _ in violations(libs)]
    want = [("dupe", False, "Frame"), ("dupe", True, "Frame"), ("station", False, "DupeDialog")]
    if got != want:
        print("violations: %s, expected %s" % (got, want))
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(check_tree(sys.argv[1], sys.argv[2]))

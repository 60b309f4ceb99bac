#!/usr/bin/env python3
"""Prints where a test run's time went: each phase, the slowest compile units and the slowest
test cases, and how many test cases ran.

Usage: ci-times.py PHASES BUILD_DIR [BUILD_DIR ...]
  PHASES     the file scripts/test.sh writes: one line "name start end" (seconds) per phase
  BUILD_DIR  a build folder: its .ninja_log (compile units) and test-results/*.xml (the
             GoogleTest report of every test shard)

Missing files are skipped: the report says what it could read, never fails the run.
"""

import glob
import os
import sys
import xml.etree.ElementTree as ET

TOP = 10


def minutes(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 60:d} min {seconds % 60:02d} s"


def phases(path):
    rows = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3:
                    rows.append((parts[0], float(parts[2]) - float(parts[1])))
    except OSError:
        return
    print("Phases:")
    for name, seconds in rows:
        print(f"  {name:<14} {minutes(seconds):>12}")
    print(f"  {'total':<14} {minutes(sum(s for _, s in rows)):>12}")


def compile_units(build):
    """The last build step of each output in .ninja_log (the log keeps older builds too)."""
    steps = {}
    seen = {}  # one step with several outputs (moc) is logged once per output: count it once
    try:
        with open(os.path.join(build, ".ninja_log"), encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("#"):
                    continue
                parts = line.rstrip("\n").split("\t")
                if len(parts) >= 5:
                    step = (parts[0], parts[1], parts[4])
                    if step in seen:
                        steps.pop(seen[step], None)
                    seen[step] = parts[3]
                    steps[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    except (OSError, ValueError):
        return
    if not steps:
        return
    objects = {k: v for k, v in steps.items() if k.endswith(".o")}
    links = {k: v for k, v in steps.items() if not k.endswith(".o")}
    print(f"{build}: {len(objects)} compile units, {sum(objects.values()):.0f} s of compiler time; "
          f"other steps (links, moc) {sum(links.values()):.0f} s")
    for name, seconds in sorted(steps.items(), key=lambda kv: -kv[1])[:TOP]:
        print(f"  {seconds:8.1f} s  {name}")


def test_cases(build):
    files = sorted(glob.glob(os.path.join(build, "test-results", "*.xml")))
    if not files:
        return
    cases = []
    failed = []
    skipped = 0
    for path in files:
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError):
            print(f"  (no readable report: {path})")
            continue
        for case in root.iter("testcase"):
            if case.get("status", "run") != "run":
                continue
            name = f"{case.get('classname', '')}.{case.get('name', '')}"
            if case.get("result") == "skipped" or case.find("skipped") is not None:
                skipped += 1
            if case.find("failure") is not None:
                failed.append(name)
            cases.append((float(case.get("time", "0") or 0), name))
    total = sum(t for t, _ in cases)
    print(f"{build}: {len(cases)} test cases ran in {len(files)} shards "
          f"({len(failed)} failed, {skipped} skipped), {total:.0f} s in the test bodies")
    for seconds, name in sorted(cases, key=lambda c: -c[0])[:TOP]:
        print(f"  {seconds:8.1f} s  {name}")
    for name in failed:
        print(f"  FAILED: {name}")


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 0
    print("==== Where the time went ====")
    phases(argv[1])
    for build in argv[2:]:
        compile_units(build)
        test_cases(build)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Times loading and saving the same data files three ways and prints the ratios.

1. Aurelo's storage (storage_tool load / save: CsvStorage, all nine files).
2. Python's csv module: reading the nine files and converting the number
   columns, then writing them back.
3. A straightforward C++ reader (simple_csv_reader): split cells, convert
   numbers with std::from_chars.

Every measurement is one fresh process doing one load or one save, so no
tool profits from a warm heap or cache of its own; the tools take turns
(interleaved) in each of the rounds, and the table shows the median of the
rounds, wall-clock and CPU time.

Usage: bench/compare.py --build BUILD_DIR [--sizes 10000 100000 1000000] [--repeat 5] [--work DIR]
"""

import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Column conversions per file: i integer, f double, o optional double, s text.
LAYOUTS = {
    "networth": "isssfsis",
    "income": "isssfs",
    "expense": "isssfs",
    "goals": "isffssi",
    "ef": "isffs",
    "settings": "ss",
    "planned": "sf",
    "accounts": "isosssoss",
    "transfer_rules": "iiifis",
}


def opt_float(text):
    return float(text) if text else None


CONVERT = {"i": int, "f": float, "o": opt_float, "s": str}


def suffix_in(folder):
    for name in os.listdir(folder):
        if name.startswith("networth_") and name.endswith(".csv"):
            return name[8:-4]
    raise SystemExit(f"no data set in {folder}")


def python_load(folder):
    suffix = suffix_in(folder)
    data = {}
    for base, layout in LAYOUTS.items():
        converters = [CONVERT[c] for c in layout]
        rows = []
        with open(os.path.join(folder, base + suffix + ".csv"), newline="", encoding="utf-8") as f:
            reader = csv.reader(f)
            header = next(reader, None)
            for row in reader:
                if row and row[0]:
                    rows.append([conv(cell) for conv, cell in zip(converters, row)])
        data[base] = (header, rows)
    return data


def python_save(data, folder, suffix):
    os.makedirs(folder, exist_ok=True)
    for base, (header, rows) in data.items():
        with open(os.path.join(folder, base + suffix + ".csv"), "w", newline="", encoding="utf-8") as f:
            writer = csv.writer(f, lineterminator="\n")
            writer.writerow(header)
            writer.writerows([["" if v is None else v for v in row] for row in rows])


def timed(work):
    """Wall-clock and CPU seconds of one call of `work` in this process."""
    start, cpu_start = time.perf_counter(), time.process_time()
    work()
    return {"seconds": str(time.perf_counter() - start), "cpu": str(time.process_time() - cpu_start)}


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def run_tool(args):
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return {k: v for k, v in (part.split("=", 1) for part in out.split())}


def python_child(mode, folder, out):
    """One Python load (or load and save) in this fresh process; prints the timing of the step asked for."""
    if mode == "load":
        result = timed(lambda: python_load(folder))
    else:
        data = python_load(folder)
        result = timed(lambda: python_save(data, out, suffix_in(folder)))
    print(" ".join(f"{k}={v}" for k, v in result.items()))


def main():
    if len(sys.argv) >= 4 and sys.argv[1] in ("--python-load", "--python-save"):
        python_child(sys.argv[1][len("--python-"):], sys.argv[2], sys.argv[3])
        return
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="build folder holding bench/storage_tool")
    parser.add_argument("--sizes", type=int, nargs="+", default=[10000, 100000, 1000000])
    parser.add_argument("--repeat", type=int, default=5, help="rounds; each tool runs once per round")
    parser.add_argument("--work", help="folder for the data files (default: a temporary folder)")
    args = parser.parse_args()

    tool = os.path.join(args.build, "bench", "storage_tool")
    simple = os.path.join(args.build, "bench", "simple_csv_reader")
    for program in (tool, simple):
        if not os.access(program, os.X_OK):
            raise SystemExit(f"{program} is missing: build the targets storage_tool and simple_csv_reader")

    work = args.work or tempfile.mkdtemp(prefix="aurelo-compare-")
    me = os.path.abspath(__file__)
    rows = []
    try:
        for size in args.sizes:
            folder = os.path.join(work, f"data-{size}")
            if not os.path.isdir(folder):
                run_tool([tool, "generate", str(size), folder])
            megabytes = sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder)) / 1e6
            commands = {
                "load": [tool, "load", folder, "1"],
                "save": [tool, "save", folder, os.path.join(work, f"ours-{size}"), "1"],
                "simple": [simple, folder, "1"],
                "py_load": [sys.executable, me, "--python-load", folder, "-"],
                "py_save": [sys.executable, me, "--python-save", folder, os.path.join(work, f"py-{size}")],
            }
            runs = {name: [] for name in commands}
            for _ in range(args.repeat):
                for name, command in commands.items():
                    runs[name].append(run_tool(command))
            row = {"size": size, "mb": megabytes}
            for name, results in runs.items():
                row[name] = (median(float(r["seconds"]) for r in results), median(float(r["cpu"]) for r in results))
                if "peak_mb" in results[0]:
                    row[name + "_peak"] = median(float(r["peak_mb"]) for r in results)
            rows.append(row)
            print(f"done: {size} entries", file=sys.stderr)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)

    print(f"median of {args.repeat} rounds, each run in a fresh process, tools interleaved; wall-clock seconds, "
          "CPU seconds in brackets; peak = peak resident memory of the storage_tool process (MB)")
    print("save includes the sync and rename of every file and the commit record; Python's writer does neither.")
    header = (f"{'entries':>9} {'MB':>6} | {'load':>15} {'peak':>5} | {'save':>15} {'peak':>5} | {'simple C++':>15} | "
              f"{'Python load':>15} {'Python save':>15} | {'py/load':>13} {'py/save':>13} {'simple/load':>13}")
    print(header)

    def pair(values):
        return f"{values[0]:7.3f} ({values[1]:5.3f})"

    def ratio(a, b):
        return f"{a[0] / b[0]:5.1f}x ({a[1] / b[1]:4.1f}x)"

    for r in rows:
        print(f"{r['size']:>9} {r['mb']:>6.1f} | {pair(r['load'])} {r['load_peak']:>5.0f} | {pair(r['save'])} "
              f"{r['save_peak']:>5.0f} | {pair(r['simple'])} | {pair(r['py_load'])} {pair(r['py_save'])} | "
              f"{ratio(r['py_load'], r['load'])} {ratio(r['py_save'], r['save'])} {ratio(r['simple'], r['load'])}")

if __name__ == "__main__":
    main()

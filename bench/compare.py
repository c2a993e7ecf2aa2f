#!/usr/bin/env python3
"""Times loading and saving the same data files three ways and prints the ratios.

1. Aurelo's storage (storage_tool load / save: CsvStorage, all nine files).
2. Python's csv module: reading the nine files and converting the number
   columns, then writing them back.
3. A straightforward C++ reader (simple_csv_reader): split cells, convert
   numbers with std::from_chars.

Usage: bench/compare.py --build BUILD_DIR [--sizes 10000 100000 1000000] [--repeat 3] [--work DIR]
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


def best_of(repeat, work):
    best = float("inf")
    result = None
    for _ in range(repeat):
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
    return best, result


def run_tool(args):
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return {k: v for k, v in (part.split("=", 1) for part in out.split())}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="build folder holding bench/storage_tool")
    parser.add_argument("--sizes", type=int, nargs="+", default=[10000, 100000, 1000000])
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--work", help="folder for the data files (default: a temporary folder)")
    args = parser.parse_args()

    tool = os.path.join(args.build, "bench", "storage_tool")
    simple = os.path.join(args.build, "bench", "simple_csv_reader")
    for program in (tool, simple):
        if not os.access(program, os.X_OK):
            raise SystemExit(f"{program} is missing: build the targets storage_tool and simple_csv_reader")

    work = args.work or tempfile.mkdtemp(prefix="aurelo-compare-")
    rows = []
    try:
        for size in args.sizes:
            folder = os.path.join(work, f"data-{size}")
            if not os.path.isdir(folder):
                run_tool([tool, "generate", str(size), folder])
            megabytes = sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder)) / 1e6

            ours_load = run_tool([tool, "load", folder, str(args.repeat)])
            ours_save = run_tool([tool, "save", folder, os.path.join(work, f"ours-{size}"), str(args.repeat)])
            simple_load = run_tool([simple, folder, str(args.repeat)])
            py_load, data = best_of(args.repeat, lambda: python_load(folder))
            py_save, _ = best_of(
                args.repeat, lambda: python_save(data, os.path.join(work, f"py-{size}"), suffix_in(folder)))
            del data

            rows.append((size, megabytes, float(ours_load["seconds"]), float(ours_load["peak_mb"]),
                         float(ours_save["seconds"]), float(ours_save["peak_mb"]), float(simple_load["seconds"]),
                         py_load, py_save))
            print(f"done: {size} entries", file=sys.stderr)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)

    print(f"best of {args.repeat} runs, seconds; peak = peak resident memory of the process (MB)")
    print(f"{'entries':>9} {'files MB':>8} | {'load':>7} {'peak':>6} {'save':>7} {'peak':>6} | "
          f"{'simple C++':>10} | {'py load':>8} {'py save':>8} | {'py/load':>7} {'py/save':>7} {'simple/load':>11}")
    for size, mb, load, load_peak, save, save_peak, simple_s, py_l, py_s in rows:
        print(f"{size:>9} {mb:>8.1f} | {load:>7.3f} {load_peak:>6.0f} {save:>7.3f} {save_peak:>6.0f} | "
              f"{simple_s:>10.3f} | {py_l:>8.3f} {py_s:>8.3f} | {py_l / load:>6.1f}x {py_s / save:>6.1f}x "
              f"{simple_s / load:>10.2f}x")


if __name__ == "__main__":
    main()

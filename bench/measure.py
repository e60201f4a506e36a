#!/usr/bin/env python3
"""Times two commands in interleaved runs (A, B, A, B, ...) and prints the
median wall seconds, CPU seconds (user + system) and peak resident kilobytes
of each, as one line: "wall_a cpu_a kb_a wall_b cpu_b kb_b".

    bench/measure.py RUNS OUT_A CMD_A OUT_B CMD_B

OUT_x is the file that receives the command's standard output ("-" for
none); CMD_x is the command, split on blanks. Both run in the current
folder; a failing run stops the measurement."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PEAK = os.path.join(tempfile.gettempdir(), "bench-peak-%d" % os.getpid())


def run_once(out, cmd):
    # The peak memory comes from GNU time: a child of this (much larger)
    # process would inherit its peak through the fork.
    sink = open(os.devnull if out == "-" else out, "wb")
    start = time.perf_counter()
    proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", PEAK] + cmd, stdout=sink,
                            stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    sink.close()
    if proc.returncode != 0:
        sys.exit("failed (%d): %s" % (proc.returncode, " ".join(cmd)))
    with open(PEAK) as f:
        kb = int(f.read().split()[-1])
    return wall, usage.ru_utime + usage.ru_stime, kb


def main():
    runs = int(sys.argv[1])
    a_out, a_cmd, b_out, b_cmd = sys.argv[2], sys.argv[3].split(), sys.argv[4], sys.argv[5].split()
    results = {"a": [], "b": []}
    for _ in range(runs):
        results["a"].append(run_once(a_out, a_cmd))
        results["b"].append(run_once(b_out, b_cmd))
    fields = []
    for key in ("a", "b"):
        wall, cpu, kb = zip(*results[key])
        fields += ["%.4f" % statistics.median(wall), "%.4f" % statistics.median(cpu),
                   "%d" % statistics.median(kb)]
    print(" ".join(fields))
    os.unlink(PEAK)


main()

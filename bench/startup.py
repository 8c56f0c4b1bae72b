#!/usr/bin/env python3
"""Start-up of the program against the one-label window, on the current platform.

    startup.py <program> <baseline> <plugin folder> <runs>

Runs the two alternately, each until its first frame (the zvfirstframe plugin
ends it there), and prints one line per program: the median and middle half
of the time from launch to first frame, and the median peak resident size.
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(executable, env):
    started = time.monotonic_ns()
    process = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = process.stdout.read().decode()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    frame = [int(line.split()[1]) for line in output.splitlines() if line.startswith("first_frame_ns ")]
    if process.returncode != 0 or not frame:
        sys.exit(f"{executable} ended without a first frame (exit {process.returncode})")
    return (frame[0] - started) / 1e6, usage.ru_maxrss / 1024  # ms, MiB


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return statistics.median(values), q[0], q[2]


def main():
    program, baseline, plugins, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    env = dict(os.environ, QT_PLUGIN_PATH=plugins, QT_QPA_GENERIC_PLUGINS="zvfirstframe")
    samples = {program: ([], []), baseline: ([], [])}
    for executable in (program, baseline):  # warm the caches; the program records its first start
        run_once(executable, env)
    for _ in range(runs):
        for executable in (program, baseline):
            ms, mib = run_once(executable, env)
            samples[executable][0].append(ms)
            samples[executable][1].append(mib)
    for name, executable in (("program", program), ("baseline", baseline)):
        times, sizes = samples[executable]
        median, low, high = quartiles(times)
        print(f"{name} ms {median:.1f} low {low:.1f} high {high:.1f} "
              f"rss_mib {statistics.median(sizes):.2f} rss_low {min(sizes):.2f} rss_high {max(sizes):.2f}")


main()

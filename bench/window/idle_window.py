#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Processor time and peak memory of idle windows, measured side by side.

usage: xvfb-run -a python3 bench/window/idle_window.py [--warmup S] [--seconds S] [--runs N]
           [--cwd DIR] NAME=PROGRAM [NAME=PROGRAM ...]

Starts every PROGRAM at once (in DIR, which must hold data/ for the game), waits --warmup
seconds (the game reaches its idle title in about 3 s), then measures for --seconds: the share
of one core that each process used (the time on the processor of all its threads, from
/proc/PID/task/*/schedstat, in nanoseconds) and its peak resident memory (VmHWM) at the end.
One line per program, each one's memory also as a ratio to the first program's. With --runs,
the programs are started afresh for every run, and a last block gives each one's lowest,
median and highest figures over the runs: runs on a shared machine disagree by a few hundredths
of a per cent, so old and new are best compared side by side, in the same runs."""
import argparse, glob, os, statistics, subprocess, sys, time


def cpu_ns(pid):
    total = 0
    for f in glob.glob('/proc/%d/task/*/schedstat' % pid):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended in between
    return total


def peak_rss_kb(pid):
    for line in open('/proc/%d/status' % pid):
        if line.startswith('VmHWM:'):
            return int(line.split()[1])
    return 0


def measure(a, named, env):
    """One run: every program's (name, share of a core in %, peak RSS in KB)."""
    procs = [(name, subprocess.Popen([prog], cwd=a.cwd, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)) for name, prog in named]
    time.sleep(a.warmup)
    start = {name: cpu_ns(pr.pid) for name, pr in procs}
    t0 = time.monotonic()
    time.sleep(a.seconds)
    wall = time.monotonic() - t0
    results = []
    for name, pr in procs:
        used = cpu_ns(pr.pid) - start[name]
        results.append((name, 100.0 * used / (wall * 1e9), peak_rss_kb(pr.pid)))
    for _, pr in procs:
        pr.terminate()
        pr.wait()
    return results


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--warmup', type=float, default=5)
    p.add_argument('--seconds', type=float, default=60)
    p.add_argument('--runs', type=int, default=1)
    p.add_argument('--cwd', default='.')
    p.add_argument('programs', nargs='+', metavar='NAME=PROGRAM')
    a = p.parse_args()
    if not os.environ.get('DISPLAY'):
        sys.exit('idle_window.py: no DISPLAY (run it under xvfb-run -a)')
    named = [x.split('=', 1) for x in a.programs]
    env = dict(os.environ, QT_QPA_PLATFORM='xcb')
    runs = []
    for run in range(a.runs):
        results = measure(a, named, env)
        runs.append(results)
        if a.runs > 1:
            print('run %d' % (run + 1))
        base_rss = results[0][2] or 1
        for name, cpu, rss in results:
            print('%-12s cpu %.3f %% of a core   peak RSS %d KB (%.2fx %s)' %
                  (name, cpu, rss, rss / base_rss, results[0][0]))
        sys.stdout.flush()
    if a.runs < 2:
        return
    print('over %d runs (lowest / median / highest)' % a.runs)
    for i, (name, _) in enumerate(named):
        cpus = sorted(r[i][1] for r in runs)
        ratios = sorted(r[i][2] / (r[0][2] or 1) for r in runs)
        print('%-12s cpu %.3f / %.3f / %.3f %%   peak RSS %.3f / %.3f / %.3fx %s' %
              (name, cpus[0], statistics.median(cpus), cpus[-1], ratios[0],
               statistics.median(ratios), ratios[-1], named[0][0]))


main()

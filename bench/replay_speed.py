#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How many times faster than real time replays run, and each handler's worst time.

usage: python3 bench/replay_speed.py [--runs N] [--cwd DIR] [--seed N] --replay REPLAY [--replay ...]
           NAME=PROGRAM ...

Runs every REPLAY with every PROGRAM (in DIR, which must hold data/) N times, in turn, and prints
for each: the virtual time the replay covers (the sum of its waits), the median wall time of
the whole process and of the replay alone (less the median of an empty replay's run, which is
the start-up), both as multiples of real time; then, from --timings, every timer's worst tick as
a share of its interval and every event kind's p99 and worst time."""
import argparse, json, os, statistics, subprocess, tempfile, time


def virtual_ms(path):
    total = 0
    for line in open(path):
        w = line.split()
        if len(w) == 2 and w[0] == 'wait':
            total += int(w[1])
    return total


def run(prog, replay, cwd, seed, timings=False):
    args = [prog, '--replay', replay, '--seed', str(seed)] + (['--timings'] if timings else [])
    t0 = time.monotonic()
    p = subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    wall = time.monotonic() - t0
    report = None
    for line in p.stderr.decode('utf-8', 'replace').splitlines():
        if line.startswith('timings '):
            report = json.loads(line[8:])
    return wall, report


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--runs', type=int, default=5)
    p.add_argument('--cwd', default='.')
    p.add_argument('--seed', type=int, default=20261218)
    p.add_argument('--replay', action='append', required=True)
    p.add_argument('programs', nargs='+', metavar='NAME=PROGRAM')
    a = p.parse_args()
    programs = [x.split('=', 1) for x in a.programs]
    replays = [os.path.abspath(r) for r in a.replay]
    empty = tempfile.NamedTemporaryFile('w', suffix='.replay', delete=False)
    empty.write('wait 0\n')
    empty.close()
    start = {name: statistics.median(run(prog, empty.name, a.cwd, a.seed)[0] for _ in range(a.runs))
             for name, prog in programs}
    for replay in replays:
        v = virtual_ms(replay) / 1000.0
        print('%s: %.1f s of game time' % (os.path.basename(replay), v))
        for name, prog in programs:
            walls = [run(prog, replay, a.cwd, a.seed)[0] for _ in range(a.runs)]
            wall = statistics.median(walls)
            inner = max(wall - start[name], 1e-6)
            print('  %-8s process %.3f s = %6.0fx real time; replay alone %.3f s = %6.0fx'
                  ' (start-up %.3f s)' % (name, wall, v / wall, inner, v / inner, start[name]))
            _, report = run(prog, replay, a.cwd, a.seed, timings=True)
            if not report:
                continue
            for key, t in sorted(report['timers'].items()):
                print('    %-14s %5d ticks  p50 %7.1f us  p99 %8.1f us  max %8.1f us = %5.2f %% of %d ms'
                      % (key, t['count'], t['p50_us'], t['p99_us'], t['max_us'],
                         t['max_us'] / 10.0 / t['interval_ms'], t['interval_ms']))
            for key, e in report['events'].items():
                if e['count']:
                    print('    %-14s %5d events p50 %7.1f us  p99 %8.1f us  max %8.1f us'
                          % (key, e['count'], e['p50_us'], e['p99_us'], e['max_us']))
    os.unlink(empty.name)


main()

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How many times faster than real time replays run, and each handler's worst time.

usage: python3 bench/replay_speed.py [--runs N] [--cwd DIR] [--seed N] --replay REPLAY [--replay ...]
           NAME=PROGRAM ...

Runs every REPLAY with every PROGRAM (in DIR, which must hold data/) N times, the programs taking
turns run by run, so that a change in the machine's load falls on all of them alike, and prints
for each: the virtual time the replay covers (the sum of its waits), the median wall time of
the whole process and of the replay alone (less the median of an empty replay's run, which is
the start-up), both as multiples of real time; then, from --timings (--timing-runs runs each, in
turn too), every timer's worst tick as a share of its interval and every event kind's p99 and
worst time: the medians over those runs, and the worst of all runs in brackets."""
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


def in_turn(programs, runs, once):
    """once(prog) for every program, runs times, the programs taking turns; the results by name."""
    results = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, prog in programs:
            results[name].append(once(prog))
    return results


def merged(reports, group):
    """Every entry of reports[i][group]: the medians of its figures, and the worst max."""
    out = {}
    for key in reports[0][group]:
        runs = [r[group][key] for r in reports if key in r[group]]
        entry = {f: statistics.median(x[f] for x in runs)
                 for f in ('count', 'p50_us', 'p99_us', 'max_us')}
        entry['worst_us'] = max(x['max_us'] for x in runs)
        entry['interval_ms'] = runs[0].get('interval_ms', 0)
        out[key] = entry
    return out


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--runs', type=int, default=5)
    p.add_argument('--timing-runs', type=int, default=3)
    p.add_argument('--cwd', default='.')
    p.add_argument('--seed', type=int, default=20261218)
    p.add_argument('--replay', action='append', required=True)
    p.add_argument('programs', nargs='+', metavar='NAME=PROGRAM')
    a = p.parse_args()
    # Programs named by a relative path are found from here, not from DIR.
    programs = [(name, os.path.abspath(prog) if os.sep in prog else prog)
                for name, prog in (x.split('=', 1) for x in a.programs)]
    replays = [os.path.abspath(r) for r in a.replay]
    empty = tempfile.NamedTemporaryFile('w', suffix='.replay', delete=False)
    empty.write('wait 0\n')
    empty.close()
    starts = in_turn(programs, a.runs, lambda prog: run(prog, empty.name, a.cwd, a.seed)[0])
    start = {name: statistics.median(w) for name, w in starts.items()}
    for replay in replays:
        v = virtual_ms(replay) / 1000.0
        print('%s: %.1f s of game time' % (os.path.basename(replay), v))
        walls = in_turn(programs, a.runs, lambda prog: run(prog, replay, a.cwd, a.seed)[0])
        reports = in_turn(programs, a.timing_runs,
                          lambda prog: run(prog, replay, a.cwd, a.seed, timings=True)[1])
        for name, _ in programs:
            wall = statistics.median(walls[name])
            inner = max(wall - start[name], 1e-6)
            print('  %-8s process %.3f s = %6.0fx real time; replay alone %.3f s = %6.0fx'
                  ' (start-up %.3f s)' % (name, wall, v / wall, inner, v / inner, start[name]))
            got = [r for r in reports[name] if r]
            if not got:
                continue
            for key, t in sorted(merged(got, 'timers').items()):
                print('    %-14s %5d ticks  p50 %7.1f us  p99 %8.1f us  max %8.1f us = %5.2f %% of %d ms'
                      ' (worst %.1f us)'
                      % (key, t['count'], t['p50_us'], t['p99_us'], t['max_us'],
                         t['max_us'] / 10.0 / t['interval_ms'], t['interval_ms'], t['worst_us']))
            for key, e in merged(got, 'events').items():
                if e['count']:
                    print('    %-14s %5d events p50 %7.1f us  p99 %8.1f us  max %8.1f us'
                          ' (worst %.1f us)'
                          % (key, e['count'], e['p50_us'], e['p99_us'], e['max_us'], e['worst_us']))
    os.unlink(empty.name)


main()

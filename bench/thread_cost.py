#!/usr/bin/env python3
"""Runs the list, event, editor, report and census benchmarks in a process that has started a
thread and in one that has not (STIRPOLA_BENCH_THREADS=1 / 0), alternated round by round on one
processor, and prints the medians of their CPU times and the ratio.
usage: bench/thread_cost.py BENCH_DIR [ROUNDS [CPU]]"""
import json, os, statistics, subprocess, sys

bench = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
cpu = sys.argv[3] if len(sys.argv) > 3 else '0'
programs = [('record_list_bench', []),
            ('events_bench', ['--benchmark_filter=WholeFile|EveryPerson']),
            ('editors_bench', []),
            ('record_reports_bench', ['--benchmark_filter=RPT25|RPT26|RPT28|RPT29']),
            ('record_census_bench', [])]
times = {}
for r in range(rounds):
    for prog, args in programs:
        for threads in (('0', '1') if r % 2 == 0 else ('1', '0')):
            env = dict(os.environ, STIRPOLA_BENCH_THREADS=threads)
            out = subprocess.run(['taskset', '-c', cpu, os.path.join(bench, prog),
                                  '--benchmark_format=json'] + args,
                                 env=env, capture_output=True, text=True)
            if out.returncode != 0:
                sys.exit(f'{prog} failed: {out.stderr[-500:]}')
            for b in json.loads(out.stdout)['benchmarks']:
                times.setdefault((b['name'], threads), []).append(b['cpu_time'])
    print(f'round {r + 1} of {rounds} done', file=sys.stderr, flush=True)
for name in sorted({n for n, _ in times}):
    a, b = times.get((name, '0'), []), times.get((name, '1'), [])
    if not a or not b or statistics.median(a) <= 0:
        continue
    ma, mb = statistics.median(a), statistics.median(b)
    print(f'{name:55s} {ma:12.4g} {mb:12.4g} {mb / ma:6.2f}')

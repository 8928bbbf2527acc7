#!/usr/bin/env python3
"""Where a ninja build spent its time, from the build folder's .ninja_log.

    build-summary.py [--before <copy of .ninja_log>] [--top <n>] <build folder>

Prints the job-seconds per kind of job (library, test, fuzz, bench and program objects, moc,
rcc, links, archives, other custom commands), for one run also its span and how many jobs ran at
once on average, the critical path through the build graph (when ninja and build.ninja are at
hand) and the most expensive jobs. With --before only the
jobs that are not in the earlier copy of the log count, so that a run of the test command shows
what it built itself; without it every output counts once, with its latest entry.

Kinds are told by the paths CMake gives the outputs: objects lie in CMakeFiles/<target>.dir/,
AUTOMOC and AUTORCC write into <target>_autogen/, programs link into bin/. Targets named
test_*, kolvex_test*, fuzz_*, kolvex_fuzz*, bench_* are test, fuzz and bench targets; a target
whose lib<target>.a is in the log is a library, any other a program.
"""

import argparse
import os
import re
import subprocess
import sys

KINDS = ["library objects", "test objects", "fuzz objects", "bench objects", "program objects",
         "moc", "moc objects", "rcc", "rcc objects", "links", "archives", "other"]

_TARGET_DIR = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")
_AUTOGEN = re.compile(r"(?:^|/)[^/]+_autogen/")


def read_log(path):
    """The entries of a ninja log (version 5) as (start ms, end ms, output, command hash), in
    file order. A missing file has no entries."""
    entries = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("#"):
                    continue
                fields = line.rstrip("\n").split("\t")
                if len(fields) != 5:
                    continue
                try:
                    start, end = int(fields[0]), int(fields[1])
                except ValueError:
                    continue
                entries.append((start, end, fields[3], fields[4]))
    except FileNotFoundError:
        pass
    return entries


def jobs_of(entries, before=()):
    """The jobs of the log: one per command run (an edge with several outputs writes one line per
    output), each output with its latest entry, entries also found in `before` left out. Returns
    (start ms, end ms, [outputs]) in log order."""
    old = set(before)
    latest = {}
    for e in entries:
        latest[e[2]] = e
    jobs = {}
    for e in entries:
        if latest[e[2]] is not e or e in old:
            continue
        jobs.setdefault((e[0], e[1], e[3]), []).append(e[2])
    return [(k[0], k[1], outs) for k, outs in jobs.items()]


def span_of(jobs):
    """Seconds from the first start to the last end when the jobs are of one ninja run (each run
    writes its jobs as they end and counts from its own start), otherwise None."""
    ends = [j[1] for j in jobs]
    if not jobs or any(b < a for a, b in zip(ends, ends[1:])):
        return None
    return (max(ends) - min(j[0] for j in jobs)) / 1000.0


def _primary(outputs, build_dir):
    """The output a job is named by: the first one written relative to the build folder."""
    prefix = os.path.abspath(build_dir) + os.sep
    for o in outputs:
        if not os.path.isabs(o):
            return o
    o = outputs[0]
    return o[len(prefix):] if o.startswith(prefix) else o


def _target_kind(target, libraries):
    if target.startswith(("test_", "kolvex_test")):
        return "test"
    if target.startswith(("fuzz_", "kolvex_fuzz")):
        return "fuzz"
    if target.startswith("bench_"):
        return "bench"
    return "library" if target in libraries else "program"


def kind_of(output, libraries):
    """The kind of the job that wrote `output` (a path relative to the build folder)."""
    name = output.rsplit("/", 1)[-1]
    if output.endswith(".o"):
        if name.startswith("qrc_"):
            return "rcc objects"
        if _AUTOGEN.search(output) and (name.startswith("mocs_compilation") or name.startswith("moc_")):
            return "moc objects"
        m = _TARGET_DIR.search(output)
        if m:
            return _target_kind(m.group(1), libraries) + " objects"
        return "other"
    if output.endswith(".a"):
        return "archives"
    if name.startswith("qrc_") and name.endswith(".cpp"):
        return "rcc"
    if _AUTOGEN.search(output):
        return "moc"
    if output.startswith("bin/") or re.search(r"\.so(\.[0-9]+)*$", output):
        return "links"
    return "other"


def libraries_in(entries):
    """Targets whose static library is in the log."""
    libs = set()
    for e in entries:
        name = e[2].rsplit("/", 1)[-1]
        if name.startswith("lib") and name.endswith(".a"):
            libs.add(name[3:-2])
    return libs


def _graph(build_dir):
    """The build graph as {output: [inputs]} from `ninja -t graph`, or None without ninja or
    build.ninja. -n keeps ninja from opening its logs for writing."""
    if not os.path.exists(os.path.join(build_dir, "build.ninja")):
        return None
    try:
        dot = subprocess.run(["ninja", "-n", "-C", build_dir, "-t", "graph"], check=True,
                             capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    label = {}
    edge_nodes = set()
    edge_in = {}
    edge_out = {}
    simple = []
    node_re = re.compile(r'^"([^"]+)" \[label="([^"]*)"(, shape=ellipse)?\]$')
    arrow_re = re.compile(r'^"([^"]+)" -> "([^"]+)"( \[(.*)\])?$')
    for line in dot.splitlines():
        m = node_re.match(line)
        if m:
            if m.group(3):
                edge_nodes.add(m.group(1))
            else:
                label[m.group(1)] = m.group(2)
            continue
        m = arrow_re.match(line)
        if not m:
            continue
        a, b, attrs = m.group(1), m.group(2), m.group(4) or ""
        if "arrowhead=none" in attrs:
            edge_in.setdefault(b, []).append(a)
        elif a in edge_nodes or attrs == "":
            edge_out.setdefault(a, []).append(b)
        else:
            simple.append((a, b))
    inputs = {}
    for a, b in simple:
        inputs[label[b]] = [label[a]]
    for e, outs in edge_out.items():
        ins = [label[i] for i in edge_in.get(e, []) if i in label]
        for o in outs:
            if o in label:
                inputs[label[o]] = ins
    return inputs


def critical_path(inputs, seconds):
    """The longest chain of jobs through the graph {output: [inputs]} with the job times
    {output: seconds}: (total seconds, [(seconds, output)...] in build order)."""
    finish = {}
    via = {}
    for root in inputs:
        stack = [(root, False)]
        while stack:
            node, expanded = stack.pop()
            if node in finish:
                continue
            preds = inputs.get(node, [])
            if not expanded:
                stack.append((node, True))
                stack.extend((p, False) for p in preds if p not in finish)
                continue
            best, best_pred = 0.0, None
            for p in preds:
                if finish.get(p, 0.0) > best:
                    best, best_pred = finish[p], p
            finish[node] = best + seconds.get(node, 0.0)
            via[node] = best_pred
    if not finish:
        return 0.0, []
    end = max(finish, key=lambda n: finish[n])
    total = finish[end]
    steps = []
    node = end
    while node is not None:
        if seconds.get(node, 0.0) > 0:
            steps.append((seconds[node], node))
        node = via.get(node)
    steps.reverse()
    return total, steps


def collect(build_dir, before=None):
    """What the log holds: {"jobs", "seconds", "kinds": {kind: (jobs, seconds)}, "span": seconds
    of the run or None, "outputs": [(seconds, output)] most expensive first, "critical":
    (seconds, steps) or None}."""
    entries = read_log(os.path.join(build_dir, ".ninja_log"))
    jobs = jobs_of(entries, read_log(before) if before else ())
    libraries = libraries_in(entries)
    kinds = {}
    named = []
    seconds = {}
    for start, end, outs in jobs:
        secs = (end - start) / 1000.0
        name = _primary(outs, build_dir)
        n, s = kinds.get(kind_of(name, libraries), (0, 0.0))
        kinds[kind_of(name, libraries)] = (n + 1, s + secs)
        named.append((secs, name))
        for o in outs:
            seconds[o] = secs
    named.sort(key=lambda x: (-x[0], x[1]))
    inputs = _graph(build_dir) if jobs else None
    return {"jobs": len(jobs), "seconds": sum(s for s, _ in named), "kinds": kinds,
            "span": span_of(jobs), "outputs": named,
            "critical": critical_path(inputs, seconds) if inputs else None}


def summary(build_dir, before=None, top=20):
    """The summary's lines."""
    c = collect(build_dir, before)
    if not c["jobs"]:
        return ["Build log: nothing was built."]
    total = c["seconds"]
    lines = [f"Build log: {c['jobs']} jobs, {total:.1f} job-seconds"]
    if c["span"]:
        lines[0] += f" in {c['span']:.1f} s (on average {total / c['span']:.2f} jobs at once)"
    lines.append(f"  {'kind':<17}{'jobs':>6}{'job-s':>10}{'share':>8}")
    for k in KINDS:
        if k in c["kinds"]:
            n, s = c["kinds"][k]
            lines.append(f"  {k:<17}{n:>6}{s:>10.1f}{100.0 * s / total if total else 0.0:>7.1f}%")
    if c["critical"]:
        length, steps = c["critical"]
        lines.append(f"Critical path: {length:.1f} s in {len(steps)} jobs")
        lines.extend(f"  {s:8.1f}  {o}" for s, o in steps)
    lines.append("Most expensive jobs (seconds):")
    lines.extend(f"  {s:8.1f}  {o}" for s, o in c["outputs"][:top])
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description="Job-seconds of a ninja build, from .ninja_log.")
    parser.add_argument("build_dir")
    parser.add_argument("--before", help="an earlier copy of the log: count only newer jobs")
    parser.add_argument("--top", type=int, default=20, help="most expensive jobs to list")
    args = parser.parse_args(argv)
    print("\n".join(summary(args.build_dir, args.before, args.top)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

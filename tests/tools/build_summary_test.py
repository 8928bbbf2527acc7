"""tools/build-summary.py over a small build folder: a .ninja_log and its build.ninja."""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(SOURCE, "tools", "build-summary.py")
FIXTURE = os.path.join(os.environ.get("KOLVEX_TEST_DATA", os.path.join(SOURCE, "tests", "data")),
                       "tools", "build-summary")

found = importlib.util.spec_from_file_location("build_summary", SCRIPT)
build_summary = importlib.util.module_from_spec(found)
found.loader.exec_module(build_summary)


class BuildSummaryTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        shutil.copy(os.path.join(FIXTURE, "ninja_log"), os.path.join(self.dir, ".ninja_log"))
        shutil.copy(os.path.join(FIXTURE, "build.ninja"), self.dir)

    def test_job_seconds_per_kind(self):
        c = build_summary.collect(self.dir)
        # Four lines of the moc step are one job; the first run's test batch (99 s) was built
        # again and counts with its latest time.
        self.assertEqual(c["jobs"], 17)
        self.assertAlmostEqual(c["seconds"], 53.4)
        expected = {
            "library objects": (2, 14.0), "test objects": (2, 23.0), "fuzz objects": (1, 5.0),
            "bench objects": (1, 2.0), "program objects": (1, 3.0), "moc": (2, 0.8),
            "moc objects": (1, 1.0), "rcc": (1, 0.2), "rcc objects": (1, 2.0), "links": (2, 1.9),
            "archives": (2, 0.3), "other": (1, 0.2),
        }
        self.assertEqual(set(c["kinds"]), set(expected))
        for kind, (jobs, seconds) in expected.items():
            with self.subTest(kind=kind):
                self.assertEqual(c["kinds"][kind][0], jobs)
                self.assertAlmostEqual(c["kinds"][kind][1], seconds)
        self.assertEqual(c["outputs"][0], (20.0, "tests/CMakeFiles/test_a.dir/kolvex_unity/test_a_0.cpp.o"))
        self.assertEqual([s for s, _ in c["outputs"]], sorted((s for s, _ in c["outputs"]), reverse=True))

    def test_critical_path_follows_order_only_dependencies(self):
        length, steps = build_summary.collect(self.dir)["critical"]
        self.assertAlmostEqual(length, 32.5)
        self.assertEqual([o for _, o in steps], [
            "core/kolvex_a_autogen/timestamp",
            "core/CMakeFiles/kolvex_a.dir/kolvex_unity/kolvex_a_0.cpp.o",
            "core/libkolvex_a.a",
            "tests/test_a_autogen/timestamp",
            "tests/CMakeFiles/test_a.dir/kolvex_unity/test_a_0.cpp.o",
            "bin/test_a",
        ])

    def test_before_counts_only_later_jobs(self):
        log = os.path.join(self.dir, ".ninja_log")
        before = os.path.join(self.dir, "before")
        with open(log) as f:
            lines = f.readlines()
        # Everything up to the library's second batch was built before.
        cut = next(i for i, l in enumerate(lines) if "kolvex_a_1.cpp.o" in l)
        with open(before, "w") as f:
            f.writelines(lines[:cut])
        c = build_summary.collect(self.dir, before)
        self.assertEqual(c["jobs"], 10)
        self.assertAlmostEqual(c["seconds"], 4 + 1 + 5 + 2 + 10 + 0.2 + 0.3 + 3 + 20 + 1.5)
        self.assertAlmostEqual(c["span"], 32.5 - 0.5)
        # The moc step of the library was built before: the path starts with its first batch.
        self.assertAlmostEqual(c["critical"][0], 32.0)
        shutil.copy(log, before)
        self.assertEqual(build_summary.summary(self.dir, before), ["Build log: nothing was built."])

    def test_span_only_of_one_run(self):
        # The first run's entry is superseded, so every job counted is of the second run.
        self.assertAlmostEqual(build_summary.collect(self.dir)["span"], 32.5)
        # A third run relinks the test program: its times count from that run's start.
        with open(os.path.join(self.dir, ".ninja_log"), "a") as f:
            f.write("0\t1200\t300\tbin/test_a\t1212121212121212\n")
        c = build_summary.collect(self.dir)
        self.assertIsNone(c["span"])
        self.assertAlmostEqual(c["seconds"], 53.4 - 1.5 + 1.2)

    def test_without_build_graph_no_critical_path(self):
        os.remove(os.path.join(self.dir, "build.ninja"))
        c = build_summary.collect(self.dir)
        self.assertIsNone(c["critical"])
        self.assertEqual(c["jobs"], 17)
        os.remove(os.path.join(self.dir, ".ninja_log"))
        self.assertEqual(build_summary.summary(self.dir), ["Build log: nothing was built."])

    def test_kind_of_paths(self):
        libraries = {"kolvex_core"}
        cases = [
            ("core/CMakeFiles/kolvex_core.dir/a.cpp.o", "library objects"),
            ("app/CMakeFiles/kolvex.dir/main.cpp.o", "program objects"),
            ("tests/CMakeFiles/kolvex_testsupport.dir/support/T.cpp.o", "test objects"),
            ("fuzz/CMakeFiles/kolvex_fuzz_replay.dir/r.cpp.o", "fuzz objects"),
            ("ui/CMakeFiles/kolvex_ui.dir/kolvex_ui_autogen/ABC/moc_Grid.cpp.o", "moc objects"),
            ("tools/CMakeFiles/m.dir/__/generated/messages/qrc_kolvex_messages.cpp.o", "rcc objects"),
            ("generated/messages/qrc_kolvex_messages.cpp", "rcc"),
            ("ui/kolvex_ui_autogen/timestamp", "moc"),
            ("lib/libplugin.so.1", "links"),
            ("bin/kolvex", "links"),
            ("tests/libkolvex_testmain.a", "archives"),
            ("KOLVEX.INI", "other"),
            ("loose.o", "other"),
        ]
        for path, kind in cases:
            with self.subTest(path=path):
                self.assertEqual(build_summary.kind_of(path, libraries), kind)

    def test_command_line(self):
        out = subprocess.run([sys.executable, SCRIPT, "--top", "2", self.dir], check=True,
                             capture_output=True, text=True).stdout.splitlines()
        self.assertEqual(out[0], "Build log: 17 jobs, 53.4 job-seconds in 32.5 s (on average 1.64 jobs at once)")
        self.assertIn("  test objects          2      23.0   43.1%", out)
        self.assertIn("Critical path: 32.5 s in 6 jobs", out)
        top = out[out.index("Most expensive jobs (seconds):") + 1:]
        self.assertEqual([l.split()[1] for l in top], [
            "tests/CMakeFiles/test_a.dir/kolvex_unity/test_a_0.cpp.o",
            "core/CMakeFiles/kolvex_a.dir/kolvex_unity/kolvex_a_0.cpp.o",
        ])


if __name__ == "__main__":
    unittest.main()

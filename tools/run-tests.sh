#!/bin/sh
# Installs what is missing, configures, builds and runs every test.
#
# The suite is built once with clang (when present) under AddressSanitizer, LeakSanitizer and
# UBSan, with the fuzz targets as libFuzzer binaries; without clang it uses the default
# compiler and the fuzz targets replay their corpus. Build folder: build-test (KOLVEX_TEST_BUILD).
# The end of the log lists the slowest tests and where the build's time went.
# A temporary PostgreSQL server serves the database tests (tools/pg-test-server.sh).
# KOLVEX_JOBS sets the build and test jobs; KOLVEX_FUZZ_BUDGET the seconds of libFuzzer runs
# for all fuzz targets together (default 180). ccache, when installed, is shared with every
# other clone of the sources (cmake/KolvexHelpers.cmake); its size limit is raised to 8 GB
# when set lower, so the test build and a Release build both fit.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
build=${KOLVEX_TEST_BUILD:-"$here/build-test"}
jobs=${KOLVEX_JOBS:-$(nproc)}
if command -v ccache >/dev/null 2>&1; then
  limit=$(ccache -k max_size 2>/dev/null | awk '
    /^[0-9.]+[KMGT]i?B?$/ { n = $0 + 0; u = substr($0, match($0, /[KMGT]/), 1)
      f = (u == "K") ? 1 / 1048576 : (u == "M") ? 1 / 1024 : (u == "T") ? 1024 : 1; print n * f; next }
    /^[0-9.]+$/ { print ($0 + 0) / 1073741824; next } { print 0 }')
  if awk -v l="${limit:-0}" 'BEGIN { exit !(l > 0 && l < 8) }'; then ccache -M 8G >/dev/null; fi
fi
if command -v clang++ >/dev/null 2>&1 && [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; then
  set -- -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKOLVEX_FUZZ=ON
else
  set --
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DKOLVEX_SANITIZE=ON -DKOLVEX_FUZZ_BUDGET_SECONDS="${KOLVEX_FUZZ_BUDGET:-180}" "$@"
# The build log as it was, so that the summary at the end shows what this build ran.
if [ -f "$build/.ninja_log" ]; then cp "$build/.ninja_log" "$build/ninja_log.before"; else : >"$build/ninja_log.before"; fi
kolvex_build_start=$(date +%s)
cmake --build "$build" -j "$jobs"
echo "Build: $(( $(date +%s) - kolvex_build_start )) s"
# The tests' temporary files (SQLite databases among them) lie in memory where /dev/shm has room.
kolvex_test_tmp=""
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 2097152 ]; then
  kolvex_test_tmp=$(mktemp -d /dev/shm/kolvex-tests.XXXXXX)
  chmod 755 "$kolvex_test_tmp"
  export TMPDIR="$kolvex_test_tmp"
fi
# The database tests run against a PostgreSQL server of their own, stopped on exit.
. "$here/tools/pg-test-server.sh"
kolvex_test_cleanup() { kolvex_pg_stop; [ -z "$kolvex_test_tmp" ] || rm -rf "$kolvex_test_tmp"; }
trap kolvex_test_cleanup EXIT
kolvex_pg_start
trap kolvex_test_cleanup EXIT
cd "$build"
# The slowest tests close the log, so that a test that grows slow shows in every run.
status=0
rm -f ctest-status
kolvex_test_start=$(date +%s)
{ ctest --output-on-failure -j "$jobs" || echo $? >ctest-status; } | tee ctest-output.log
[ -f ctest-status ] && status=$(cat ctest-status) && rm -f ctest-status
echo "Tests: $(( $(date +%s) - kolvex_test_start )) s"
echo "Slowest tests (seconds):"
sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' ctest-output.log | sort -rn | head -n 10
# Where the build's time went (tools/build-summary.py).
if command -v python3 >/dev/null 2>&1; then
  python3 "$here/tools/build-summary.py" --before ninja_log.before "$build" || true
fi
exit "$status"

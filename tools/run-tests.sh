#!/bin/sh
# Installs what is missing, configures, builds and runs every test.
#
# The suite is built once with clang (when present) under AddressSanitizer, LeakSanitizer and
# UBSan, with the fuzz targets as libFuzzer binaries; without clang it uses the default
# compiler and the fuzz targets replay their corpus. Build folder: build-test (KOLVEX_TEST_BUILD).
# A temporary PostgreSQL server serves the database tests (tools/pg-test-server.sh).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
build=${KOLVEX_TEST_BUILD:-"$here/build-test"}
jobs=${KOLVEX_JOBS:-$(nproc)}
if command -v clang++ >/dev/null 2>&1 && [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; then
  set -- -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKOLVEX_FUZZ=ON
else
  set --
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DKOLVEX_SANITIZE=ON "$@"
cmake --build "$build" -j "$jobs"
# The database tests run against a PostgreSQL server of their own, stopped on exit.
. "$here/tools/pg-test-server.sh"
kolvex_pg_start
cd "$build"
ctest --output-on-failure -j "$jobs"

#!/bin/sh
# Installs what is missing, builds the program (build/) and starts it. Arguments go to the program.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOLVEX_BUILD_TESTS=OFF -DKOLVEX_BUILD_BENCH=OFF
cmake --build "$here/build" --target kolvex
exec "$here/build/bin/kolvex" "$@"

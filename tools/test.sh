#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=${JOBS:-$(nproc)}
# Release: the same -O3 code as the program's build, without debug
# information, which would take tens of gigabytes over all test binaries.
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVEL_BUILD_TESTS=ON -DKORVEL_BUILD_BENCH=ON
cmake --build build-tests -j "$jobs"
# The fuzz build below compiles every library but ui with clang; clang's
# syntax check over ui keeps the rest of the tree open to it.
python3 tools/clangsyntax.py build-tests -j "$jobs" --libraries ui --no-fuzz-sources
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure -j "$jobs" --timeout 300
# The fuzz targets, built by clang with the sanitizers, each run once over its
# seeds: a target that stops on one of its own seeds fails the suite. One pass
# over a few seeds needs no optimiser and no debug information, which would
# make this second build of the libraries cost as much as the first.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DKORVEL_BUILD_FUZZ=ON -DKORVEL_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target korvel_fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

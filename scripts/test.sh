#!/usr/bin/env bash
# Sets up, builds (default preset) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "test: configuring (preset default)"
cmake --preset default >/dev/null
echo "test: building"
cmake --build --preset default
echo "test: running the tests"
ctest --preset default

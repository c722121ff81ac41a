#!/usr/bin/env bash
# Benchmarks our generator and the npm package @blex41/word-search on the same job and prints
# both medians, p99s, success rates and the ratio. The package goes into a temporary folder.
# Usage: bench/peer/run.sh [BUILD_DIR] [PUZZLES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
puzzles="${2:-1000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target lexmoor_bench -j8 >/dev/null
LEXMOOR_BENCH_WORDS_OUT="$work/words.txt" "$build/lexmoor_bench" --benchmark_filter=generatePuzzles \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json
[ -s "$work/words.txt" ] || { echo "no word list was written" >&2; exit 1; }

(cd "$work" && npm init -y >/dev/null && npm install --silent --no-audit --no-fund @blex41/word-search >/dev/null)
NODE_PATH="$work/node_modules" node "$root/bench/peer/peer-driver.js" "$work/words.txt" "$work/ours.json" "$puzzles"

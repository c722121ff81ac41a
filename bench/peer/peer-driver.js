// Runs the npm peer on the same job as our generator benchmark and prints both side by side.
// Usage: node peer-driver.js WORDS_FILE OURS_JSON [PUZZLES]
"use strict";
const fs = require("fs");
const WordSearch = require("@blex41/word-search");

const [wordsFile, oursFile, puzzlesArg] = process.argv.slice(2);
const words = fs.readFileSync(wordsFile, "utf8").split("\n").filter(Boolean);
const puzzles = Number(puzzlesArg || 1000);
const wanted = 15;
const maxTries = 1000;

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// All eight directions, retried until every word is placed: time per finished puzzle.
function runPeer(rows) {
  const make = () => new WordSearch({ cols: 10, rows, dictionary: words, maxWords: wanted });
  for (let i = 0; i < 50; i++) make(); // let the JIT settle first
  const millis = [];
  let firstTry = 0;
  let finished = 0;
  for (let i = 0; i < puzzles; i++) {
    const start = process.hrtime.bigint();
    let tries = 0;
    let ws;
    do {
      ws = make();
      tries++;
    } while (ws.words.length < wanted && tries < maxTries);
    millis.push(Number(process.hrtime.bigint() - start) / 1e6);
    if (tries === 1 && ws.words.length === wanted) firstTry++;
    if (ws.words.length === wanted) finished++;
  }
  millis.sort((a, b) => a - b);
  return {
    median: quantile(millis, 0.5),
    p99: quantile(millis, 0.99),
    firstTry: firstTry / puzzles,
    finished: finished / puzzles,
  };
}

const ours = {};
for (const b of JSON.parse(fs.readFileSync(oursFile, "utf8")).benchmarks) {
  const grid = /grid10x(\d+)/.exec(b.name);
  if (grid && !b.error_occurred) ours[grid[1]] = b;
}

const f = (v, digits = 3) => (v === undefined ? "n/a" : v.toFixed(digits));
console.log(`word list: ${words.length} words; ${puzzles} puzzles per grid; difficulty "2" (all eight directions)`);
for (const rows of [10, 9]) {
  const peer = runPeer(rows);
  const our = ours[rows];
  console.log(`\n10 x ${rows}`);
  console.log(`  ours: median ${f(our && our.median_ms)} ms, p99 ${f(our && our.p99_ms)} ms, ` +
              `fifteen placed ${f(our && our.full_share * 100, 1)} %`);
  console.log(`  peer: median ${f(peer.median)} ms, p99 ${f(peer.p99)} ms per finished puzzle, ` +
              `fifteen on first try ${f(peer.firstTry * 100, 1)} %, finished ${f(peer.finished * 100, 1)} %`);
  if (our) {
    console.log(`  ratio ours / peer: median ${f(our.median_ms / peer.median)}, p99 ${f(our.p99_ms / peer.p99)}` +
                ` (peer / ours: ${f(peer.median / our.median_ms, 1)}x at the median)`);
  }
}

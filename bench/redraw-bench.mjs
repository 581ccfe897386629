// Runs an emscripten benchmark program (one .js file, -sSINGLE_FILE=1) under node and prints its
// figures; with --json the program's JSON lines are passed on unchanged for other scripts.
//   node bench/redraw-bench.mjs build-wasm/spektron_bench_kern.js [runs] [--json]
// Reusable for any module built the same way: the program measures itself with steady_clock
// (performance.now() in the engine), so node's start-up and compilation are not counted.
import { spawnSync } from 'node:child_process';

const [programm, ...rest] = process.argv.slice(2);
if (!programm) {
  console.error('usage: node bench/redraw-bench.mjs <program.js> [runs] [--json]');
  process.exit(2);
}
const lauf = spawnSync(process.execPath, [programm, ...rest], { encoding: 'utf8' });
process.stdout.write(lauf.stdout);
process.stderr.write(lauf.stderr);
process.exit(lauf.status ?? 1);

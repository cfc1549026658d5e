// Runs the page's test files as `node --test --test-concurrency=3 FILE...` does, within a
// bound of its own, well under ctest's timeout: the test processes learn when it runs out
// (GEOMOVIES_SUITE_DEADLINE), and a test still running then fails, naming the calls into the
// engine it was waiting on, while those after it do not start (everywhere.mjs). A run that
// outlasts the bound all the same (a test process whose own loop is stuck) is ended a
// minute later, saying so, rather than by ctest without a word.
//   node suite.mjs --bound=SECONDS FILE...
import { spawn } from 'node:child_process';

const kGraceMs = 60000;

const args = process.argv.slice(2);
const boundArg = args.find((arg) => arg.startsWith('--bound='));
const bound = Number(boundArg?.slice('--bound='.length));
const files = args.filter((arg) => !arg.startsWith('--'));
if (!(bound > 0) || files.length === 0) {
  console.error('usage: node suite.mjs --bound=SECONDS FILE...');
  process.exit(2);
}

const start = Date.now();
// In a process group of its own, so that the backstop ends the test processes and whatever
// they started with it.
// A test process ends once its tests have, even should a test that ran out of time have
// left something running.
const run = spawn(process.execPath, ['--test', '--test-concurrency=3', '--test-force-exit', ...files], {
  stdio: 'inherit', detached: true, env: { ...process.env, GEOMOVIES_SUITE_DEADLINE: String(start + bound * 1000) },
});
const end = (signal) => {
  try {
    process.kill(-run.pid, signal);
  } catch {
    // Already gone.
  }
};
const backstop = setTimeout(() => {
  console.log(`# the suite had not ended ${kGraceMs / 1000} s after its bound of ${bound} s: ended now`);
  end('SIGKILL');
}, bound * 1000 + kGraceMs);
for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => end(signal));
run.on('exit', (code, signal) => {
  clearTimeout(backstop);
  console.log(`# the suite took ${Math.round((Date.now() - start) / 1000)} s of its bound of ${bound} s`);
  process.exit(code ?? 1);
});

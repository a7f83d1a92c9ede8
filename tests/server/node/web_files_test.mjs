// The page's files checked where they are written (src/server/web): the
// HTML and CSS by the Nu Html Checker (vnu, on Debian's Java), the script by
// ESLint; and the page as the server fills it in, for a few answers, by vnu
// again.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { nodeDir, require, startServer } from './server.mjs';

const program = process.argv[2];
const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'src', 'server', 'web');

// vnu's messages on `files`, errors, warnings and notes alike.
async function vnu(files) {
  const jar = path.join(nodeDir, 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');
  const run = await promisify(execFile)('/usr/bin/java', ['-jar', jar, '--format', 'json', '--also-check-css', ...files], {
    maxBuffer: 16 * 1024 * 1024,
  }).catch((failure) => failure);
  return JSON.parse(run.stderr).messages.map((m) => `${m.type} ${path.basename(m.url ?? '')}:${m.lastLine}: ${m.message}`);
}

test('the page, its style and its script as written pass vnu and ESLint', async () => {
  // Slots in attribute values ("{{dil}}" for lang) are no values yet: the
  // pages the server fills in are checked below.
  const slotValue = /“[^”]*\{\{[a-z_/]+\}\}[^”]*”/;
  const written = await vnu([path.join(web, 'index.html'), path.join(web, 'stil.css')]);
  assert.deepEqual(written.filter((message) => !slotValue.test(message)), []);

  // A classic script (no modules), in the browsers the page is for.
  const { ESLint } = require('eslint');
  const js = require('@eslint/js');
  const globals = require('globals');
  const eslint = new ESLint({
    cwd: web,
    overrideConfigFile: true,
    overrideConfig: [
      js.configs.recommended,
      {
        languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: globals.browser },
        rules: { eqeqeq: 'error', 'no-implicit-globals': 'error', strict: ['error', 'global'] },
      },
    ],
  });
  const [result] = await eslint.lintFiles([path.join(web, 'sorgu.js')]);
  const problems = result.messages.map((m) => `${m.line}:${m.column} ${m.ruleId}: ${m.message}`);
  assert.deepEqual(problems, []);
  console.log('# vnu: index.html and stil.css without a message; eslint: sorgu.js without a problem');
});

test('the page as the server fills it in passes vnu', async (t) => {
  const { server, base } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const folder = await mkdtemp(path.join(os.tmpdir(), 'korvalin-page-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  const asked = ['', '?plaka=34+gma+12', '?plaka=gma+12', '?plaka=06+abc+123', '?plaka=34+tzg+12', '?plaka=%3Cb%3E%22%27%26',
    '?plaka=%FF'];
  // Each in Turkish and in English, chosen by the header and by name.
  const pages = asked.flatMap((query) => [
    [query, {}],
    [query, { 'Accept-Language': 'en' }],
    [(query ? query + '&' : '?') + 'dil=en', {}],
  ]);
  const files = [];
  for (const [i, [query, headers]] of pages.entries()) {
    const answer = await fetch(new URL(query, base), { headers });
    assert.match(answer.headers.get('Content-Type'), /^text\/html/, query);
    files.push(path.join(folder, `sayfa-${i}.html`));
    await writeFile(files.at(-1), await answer.text());
  }
  files.push(path.join(folder, 'stil.css'));
  await writeFile(files.at(-1), await (await fetch(new URL('stil.css', base))).text());
  assert.deepEqual(await vnu(files), []);
});

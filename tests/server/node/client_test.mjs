// A client generated from the API document the server serves, as its users
// would generate one: types by openapi-typescript, calls by openapi-fetch
// (client.ts). It must type-check with tsc --strict, and then call every
// operation of the server and find each answer as it should be: from the
// document in Turkish and from the one in English.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { nodeDir, startServer } from './server.mjs';

const program = process.argv[2];
const here = path.dirname(fileURLToPath(import.meta.url));

for (const language of ['tr', 'en'])
test(`a client generated from the document in ${language} type-checks and calls every operation`, async (t) => {
  const { server, base } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const asked = await fetch(new URL('api/v1/openapi.json', base), { headers: { 'Accept-Language': language } });
  assert.equal(asked.headers.get('Content-Language'), language);
  const document = await asked.json();

  // Beside the packages, so that the client finds openapi-fetch as an
  // installed package, and tsc its types.
  const folder = await mkdtemp(path.join(nodeDir, 'client-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  await writeFile(path.join(folder, 'openapi.json'), JSON.stringify(document));
  const run = (script, args) =>
    promisify(execFile)(process.execPath, [path.join(nodeDir, 'node_modules', ...script), ...args], { cwd: folder }).catch(
      (failure) => failure,
    );
  const generated = await run(['openapi-typescript', 'bin', 'cli.js'], ['openapi.json', '--output', 'api.d.ts']);
  assert.equal(generated.code ?? 0, 0, `openapi-typescript:\n${generated.stdout}${generated.stderr}`);
  await writeFile(path.join(folder, 'package.json'), JSON.stringify({ type: 'module' }));
  await copyFile(path.join(here, 'client.ts'), path.join(folder, 'client.ts'));

  const compiled = await run(
    ['typescript', 'bin', 'tsc'],
    ['--strict', '--noUnusedLocals', '--target', 'es2022', '--module', 'nodenext', '--lib', 'es2022,dom', 'client.ts'],
  );
  assert.equal(compiled.code ?? 0, 0, `tsc --strict:\n${compiled.stdout}${compiled.stderr}`);

  const client = await import(pathToFileURL(path.join(folder, 'client.js')));
  const called = await client.run(base.replace(/\/$/, ''));
  console.log(`# ${language}: tsc --strict: no error; the client called ${called.length} times: ${called.join('; ')}`);
  const methods = new Set(called.map((line) => line.split(' ')[0]));
  assert.deepEqual([...methods].sort(), ['GET', 'HEAD', 'OPTIONS', 'POST']);
});

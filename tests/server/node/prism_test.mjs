// Prism, a proxy that checks requests and answers against an OpenAPI
// document, in front of korvalin-sunucu with the document it serves. Each
// request of the table goes through it: what the document allows reaches the
// server and comes back with no violation and the status the server gives
// when asked directly; what the document rules out Prism refuses itself, and
// the server refuses too. So in each language: the document asked for in
// it, and every request asking for it.
//
// HEAD is left to openapi_test.mjs: Prism 5.14 reads the empty body of a
// HEAD answer whose type is JSON as JSON, and fails.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { test } from 'node:test';

import { nodeDir, startServer } from './server.mjs';

const program = process.argv[2];
const text = { 'Content-Type': 'text/plain' };
const twoPlates = '34 GMA 12\n06 ABC 123\n';

// Each request, the status it gets, and who gives it: the server (through
// Prism, checked) or Prism (refused as the document says).
const cases = [
  { what: 'a plate', target: '/api/v1/plaka?q=34%20GMA%2012', status: 200 },
  { what: 'a plate typed in lower case', target: '/api/v1/plaka?q=34%20gma%2012', status: 200 },
  { what: 'an empty q', target: '/api/v1/plaka?q=', status: 200 },
  { what: 'another province', target: '/api/v1/plaka?q=06%20ABC%20123', status: 200 },
  { what: 'not a plate', target: '/api/v1/plaka?q=merhaba', status: 200 },
  { what: 'no q', target: '/api/v1/plaka', status: 400 },
  { what: 'the plate with its validator', target: '/api/v1/plaka?q=34%20GMA%2012', validator: true, status: 304 },
  { what: 'a batch', method: 'POST', target: '/api/v1/plakalar', headers: text, body: twoPlates, status: 200 },
  { what: 'a batch in CR LF lines', method: 'POST', target: '/api/v1/plakalar', headers: text, body: '34 GMA 12\r\n\r\n', status: 200 },
  { what: "a batch as curl's form type", method: 'POST', target: '/api/v1/plakalar', headers: { 'Content-Type': 'application/x-www-form-urlencoded' }, body: twoPlates, status: 200 },
  { what: 'an empty batch', method: 'POST', target: '/api/v1/plakalar', headers: text, body: '', status: 200 },
  { what: 'a batch without a body', method: 'POST', target: '/api/v1/plakalar', status: 200 },
  { what: 'a batch as one JSON array', method: 'POST', target: '/api/v1/plakalar', headers: { ...text, Accept: 'application/json' }, body: twoPlates, status: 200, type: 'application/json' },
  { what: 'an empty batch as one JSON array', method: 'POST', target: '/api/v1/plakalar', headers: { ...text, Accept: 'application/json' }, body: '', status: 200, type: 'application/json' },
  { what: 'a batch asked as x-ndjson', method: 'POST', target: '/api/v1/plakalar', headers: { ...text, Accept: 'application/x-ndjson' }, body: twoPlates, status: 200, type: 'application/jsonl' },
  { what: 'a batch of 10,000 lines', method: 'POST', target: '/api/v1/plakalar', headers: text, body: '34 GMA 12\n'.repeat(10000), status: 200 },
  { what: 'a batch of 10,001 lines', method: 'POST', target: '/api/v1/plakalar', headers: text, body: 'x\n'.repeat(10001), status: 413 },
  { what: 'an office', target: '/api/v1/buro?ad=kad%C4%B1k%C3%B6y', status: 200 },
  { what: 'no such office', target: '/api/v1/buro?ad=yok', status: 404 },
  { what: 'the offices', target: '/api/v1/burolar', status: 200 },
  { what: 'the offices with their validator', target: '/api/v1/burolar', validator: true, status: 304 },
  { what: 'the document', target: '/api/v1/openapi.json', status: 200 },
  { what: 'health', target: '/saglik', status: 200 },
  ...['/api/v1/plaka', '/api/v1/plakalar', '/api/v1/buro', '/api/v1/burolar', '/api/v1/openapi.json', '/saglik'].map(
    (target) => ({ what: `OPTIONS ${target}`, method: 'OPTIONS', target, status: 204 }),
  ),
  // Ruled out by the document.
  { what: 'a batch as JSON', method: 'POST', target: '/api/v1/plakalar', headers: { 'Content-Type': 'application/json' }, body: '["34 GMA 12"]', status: 422, by: 'prism' },
  { what: 'a batch over 1 MiB', method: 'POST', target: '/api/v1/plakalar', headers: text, body: 'A'.repeat(1024 * 1024 + 1), status: 422, by: 'prism' },
  { what: 'an office without its name', target: '/api/v1/buro', status: 422, by: 'prism' },
  { what: 'a method the address lacks', method: 'DELETE', target: '/saglik', status: 405, by: 'prism' },
  { what: 'GET on the batch', target: '/api/v1/plakalar', status: 405, by: 'prism' },
  { what: 'an address the document lacks', target: '/yok', status: 404, by: 'prism' },
];

async function startPrism(t, document, upstream) {
  const folder = await mkdtemp(path.join(os.tmpdir(), 'korvalin-prism-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  const file = path.join(folder, 'openapi.json');
  await writeFile(file, document);
  const cli = path.join(nodeDir, 'node_modules', '@stoplight', 'prism-cli', 'dist', 'index.js');
  // --cors=false: the server's own CORS headers pass as they are.
  const prism = spawn(process.execPath, [cli, 'proxy', '--errors', '--cors=false', '-p', '0', file, upstream], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  t.after(() => prism.kill('SIGTERM'));
  const log = [];
  const lines = readline.createInterface({ input: prism.stdout });
  const base = await new Promise((resolve, reject) => {
    lines.on('line', (line) => {
      log.push(line);
      const listening = line.match(/Prism is listening on (http:\/\/\S+)/);
      if (listening) resolve(`${listening[1]}/`);
    });
    prism.once('exit', (code) => reject(new Error(`prism ended with ${code}: ${log.join('\n')}`)));
  });
  return { base, log };
}

async function send(base, c, etag, language) {
  const headers = { 'Accept-Language': language, ...(c.headers ?? {}) };
  if (c.validator) headers['If-None-Match'] = etag;
  const answer = await fetch(new URL(c.target.slice(1), base), { method: c.method ?? 'GET', headers, body: c.body });
  return { answer, body: await answer.text() };
}

for (const language of ['tr', 'en'])
test(`Prism in front of the server finds no violation, in ${language}`, async (t) => {
  const { server, base: direct } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const asked = await fetch(new URL('api/v1/openapi.json', direct), { headers: { 'Accept-Language': language } });
  assert.equal(asked.headers.get('Content-Language'), language);
  const document = await asked.text();
  const { base, log } = await startPrism(t, document, direct);
  const etag = (await fetch(new URL('api/v1/burolar', direct), { headers: { 'Accept-Language': language } })).headers.get(
    'ETag',
  );

  const results = { server: 0, prism: 0 };
  for (const c of cases) {
    const through = await send(base, c, etag, language);
    const itself = await send(direct, c, etag, language);
    const type = through.answer.headers.get('Content-Type') ?? '';
    const label = `${c.what}: ${through.answer.status} ${type} ${through.body.slice(0, 300)}`;
    assert.equal(through.answer.status, c.status, label);
    assert.equal(through.answer.headers.get('sl-violations'), null, label);
    if (c.by === 'prism') {
      assert.match(type, /^application\/problem\+json/, label);
      assert.ok(itself.answer.status >= 400, `${c.what}: the server answered ${itself.answer.status}`);
    } else {
      assert.doesNotMatch(type, /problem\+json/, label);
      assert.equal(itself.answer.status, c.status, c.what);
      if (c.type) assert.equal(type.split(';')[0], c.type, label);
    }
    ++results[c.by ?? 'server'];
  }
  const violations = log.filter((line) => /violation/i.test(line));
  assert.deepEqual(violations, []);
  console.log(`# ${language}: ${cases.length} requests through Prism: ${results.server} answered by the server with no violation, ${results.prism} refused by Prism as the document says`);
});

// The API document served at /api/v1/openapi.json validates as OpenAPI 3.1,
// passes Redocly's linter without a warning, declares every status the server
// can send, and every address it names answers with a status it declares.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { test } from 'node:test';
import { promisify } from 'node:util';

const nodeDir = process.env.KORVALIN_NODE_DIR;
const require = createRequire(path.join(nodeDir, 'node_modules', 'x.js'));
const program = process.argv[2];

// Statuses any request may get, whatever its address: a request the server
// cannot read (400, 408, 413, 414, 431), a method the address does not take
// (405) or that no address takes (501), a fault (500), no room (503).
const anyRequest = ['400', '405', '408', '413', '414', '431', '500', '501', '503'];

async function startServer() {
  const server = spawn(program, ['--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: server.stdout });
  const line = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    server.once('exit', (code) => reject(new Error(`korvalin-sunucu ended with ${code}`)));
  });
  const base = line.match(/http:\/\/[^ ]+\//)[0];
  return { server, base };
}

function resolve(document, object) {
  if (!object?.$ref) return object;
  return object.$ref
    .slice(2)
    .split('/')
    .reduce((node, key) => node[key], document);
}

function* operations(document) {
  for (const [address, item] of Object.entries(document.paths))
    for (const [method, operation] of Object.entries(item)) yield { address, method, operation };
}

// Whether the document declares `status` for `method` at `address`; a method
// the address has no operation for is answered the same for all of them
// (405, 501), so each must declare it.
function declares(document, address, method, status) {
  const item = document.paths[address];
  const operation = item[method === 'head' ? 'get' : method];
  const among = operation ? [operation] : Object.values(item);
  return among.every((one) => String(status) in one.responses);
}

test('openapi.json is a valid OpenAPI 3.1 document', async (t) => {
  const { server, base } = await startServer();
  t.after(() => server.kill('SIGTERM'));

  const response = await fetch(new URL('api/v1/openapi.json', base));
  assert.equal(response.status, 200);
  const document = await response.json();
  assert.equal(document.openapi, '3.1.0');

  // The addresses first: validating takes seconds, and a connection idle
  // that long is closed by the server. Each answer's status must be one
  // the document declares there.
  const asked = [];
  const ask = async (address, init = {}, query = '') => {
    const answer = await fetch(new URL(address.slice(1) + query, base), init);
    await answer.arrayBuffer();
    const method = (init.method ?? 'GET').toLowerCase();
    asked.push(`${method} ${address}${query}: ${answer.status}`);
    assert.ok(declares(document, address, method, answer.status), `${method} ${address}${query} answered ${answer.status}`);
    return answer;
  };
  for (const { address, method } of operations(document)) {
    if (method === 'get') {
      const query = address.endsWith('/plaka') ? '?q=34%20GMA%2012' : address.endsWith('/buro') ? '?ad=kad%C4%B1k%C3%B6y' : '';
      const answer = await ask(address, {}, query);
      assert.equal(answer.status, 200, address);
      // Asked again with its ETag, where it has one.
      const etag = answer.headers.get('ETag');
      if (etag) await ask(address, { headers: { 'If-None-Match': etag } }, query);
    }
    await ask(address, { method: 'DELETE' });
  }
  await ask('/api/v1/plaka');
  await ask('/api/v1/buro', {}, '?ad=yok');
  await ask('/api/v1/plakalar', { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: '34 GMA 12\n' });
  await ask('/api/v1/plakalar', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '["34 GMA 12"]' });
  await ask('/api/v1/plakalar', { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: 'x\n'.repeat(10001) });
  console.log(`# statuses seen: ${asked.join('; ')}`);

  // What every operation must declare, wherever the server may send it.
  for (const { address, method, operation } of operations(document)) {
    const where = `${method} ${address}`;
    for (const status of anyRequest) assert.ok(status in operation.responses, `${where} lacks ${status}`);
    for (const [status, reference] of Object.entries(operation.responses)) {
      const answer = resolve(document, reference);
      if (Number(status) >= 400)
        assert.equal(answer.content?.['application/json']?.schema?.$ref, '#/components/schemas/Error', `${where} ${status}`);
    }
    // An answer that can be asked for again with its ETag says so both ways.
    const conditional = (operation.parameters ?? []).some((p) => resolve(document, p).name === 'If-None-Match');
    assert.equal('304' in operation.responses, conditional, `${where}: 304 and If-None-Match`);
    assert.equal('ETag' in (operation.responses['200'].headers ?? {}), conditional, `${where}: ETag on 200`);
  }

  const { Validator } = await import(require.resolve('@seriousme/openapi-schema-validator'));
  const validator = new Validator();
  const result = await validator.validate(document);
  assert.equal(validator.version, '3.1');
  assert.equal(result.valid, true, JSON.stringify(result.errors, null, 2));
});

test('openapi.json passes Redocly lint with no error and no warning', async (t) => {
  const { server, base } = await startServer();
  t.after(() => server.kill('SIGTERM'));
  const document = await (await fetch(new URL('api/v1/openapi.json', base))).text();

  // In a folder of its own, so that no redocly.yaml of elsewhere applies:
  // the built-in recommended rules, all of them.
  const folder = await mkdtemp(path.join(os.tmpdir(), 'korvalin-openapi-'));
  t.after(() => rm(folder, { recursive: true, force: true }));
  await writeFile(path.join(folder, 'openapi.json'), document);
  const cli = path.join(nodeDir, 'node_modules', '@redocly', 'cli', 'bin', 'cli.js');
  const lint = await promisify(execFile)(
    process.execPath,
    [cli, 'lint', '--extends', 'recommended', '--format', 'json', 'openapi.json'],
    {
      cwd: folder,
      // No usage reports or update checks: the linter reaches no network.
      env: { ...process.env, REDOCLY_TELEMETRY: 'off', REDOCLY_SUPPRESS_UPDATE_NOTICE: 'true' },
    },
  ).catch((failure) => failure);
  const report = JSON.parse(lint.stdout);
  console.log(`# redocly lint: ${JSON.stringify(report.totals)}`);
  const problems = report.problems.map((p) => `${p.severity} ${p.ruleId}: ${p.message} at ${p.location?.[0]?.pointer}`);
  assert.deepEqual(problems, []);
  assert.equal(report.totals.errors + report.totals.warnings, 0);
  assert.equal(lint.code ?? 0, 0, lint.stderr);
});

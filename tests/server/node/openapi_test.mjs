// The API document served at /api/v1/openapi.json: every example it gives is
// sent and answered as it says; every answer's status is one it declares; a
// method an address lacks gets 405 with the methods it lists; it validates
// as OpenAPI 3.1 and passes Redocly's linter without a warning, in Turkish
// and in English alike.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { nodeDir, operations, require, resolve, startServer } from './server.mjs';

const program = process.argv[2];

// Statuses any request may get, whatever its address: a request the server
// cannot read (400, 408, 413, 414, 431, 505), a method or coding it does not
// know (501), no room (503).
const anyRequest = ['400', '408', '413', '414', '431', '501', '503', '505'];

// The requests an operation's examples make, each named as its example: the
// query parameter's examples or the text body's; one plain request when the
// operation has none.
function exampleRequests(operation) {
  const parameter = (operation.parameters ?? []).find((p) => p.examples);
  const body = operation.requestBody?.content?.['text/plain']?.examples;
  const named = parameter?.examples ?? body;
  if (!named) return [{ name: undefined, query: '' }];
  return Object.entries(named).map(([name, example]) => ({
    name,
    query: parameter ? `?${parameter.name}=${encodeURIComponent(example.value)}` : '',
    body: body ? example.value : undefined,
  }));
}

// The answers an operation's examples promise: name, status, media type, value.
function exampleAnswers(document, operation) {
  const answers = [];
  for (const [status, reference] of Object.entries(operation.responses))
    for (const [type, media] of Object.entries(resolve(document, reference).content ?? {}))
      for (const [name, example] of Object.entries(media.examples ?? {}))
        answers.push({ name, status: Number(status), type, value: example.value });
  return answers;
}

// Whether `actual` holds everything of `expected`: an example of a part.
function contains(actual, expected) {
  if (Array.isArray(expected))
    return Array.isArray(actual) && actual.length === expected.length && expected.every((e, i) => contains(actual[i], e));
  if (expected && typeof expected === 'object')
    return actual && typeof actual === 'object' && Object.entries(expected).every(([k, v]) => contains(actual[k], v));
  return actual === expected;
}

test('the document answers as it says', async (t) => {
  const { server, base } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const response = await fetch(new URL('api/v1/openapi.json', base));
  assert.equal(response.status, 200);
  const document = await response.json();
  assert.equal(document.openapi, '3.1.0');
  const health = await (await fetch(new URL('saglik', base))).json();
  assert.equal(document.info.version, health.version);

  // Every answer's status must be one the operation declares.
  const seen = [];
  const ask = async (address, method, init = {}, query = '') => {
    const answer = await fetch(new URL(address.slice(1) + query, base), { ...init, method: method.toUpperCase() });
    const text = await answer.text();
    seen.push(`${method} ${address}${query}: ${answer.status}`);
    const operation = document.paths[address][method];
    if (operation) assert.ok(String(answer.status) in operation.responses, `${method} ${address}${query} answered ${answer.status}`);
    return { answer, text };
  };

  let examples = 0;
  for (const { address, method, operation } of operations(document)) {
    const where = `${method} ${address}`;
    if (method === 'get' || method === 'post') {
      const answers = exampleAnswers(document, operation);
      assert.ok(answers.length > 0, `${where} has no example`);
      for (const request of exampleRequests(operation)) {
        const promised = answers.filter((a) => request.name === undefined || a.name === request.name);
        assert.ok(promised.length > 0, `${where}: example ${request.name} has no answer`);
        for (const { name, status, type, value } of promised) {
          const init = { headers: { Accept: type } };
          if (request.body !== undefined) {
            init.headers['Content-Type'] = 'text/plain';
            init.body = request.body;
          }
          const { answer, text } = await ask(address, method, init, request.query);
          const label = `${where} example ${name} as ${type}`;
          assert.equal(answer.status, status, label);
          assert.equal(answer.headers.get('Content-Type').split(';')[0], type, label);
          if (type === 'application/jsonl') assert.equal(text, value, label);
          else if (operation.operationId === 'openapi') assert.ok(contains(JSON.parse(text), value), label);
          else assert.deepEqual(JSON.parse(text), value, label);
          ++examples;
          // Asked again with its validator, where it has one.
          const etag = answer.headers.get('ETag');
          if (etag && '304' in operation.responses) {
            const again = await ask(address, method, { headers: { 'If-None-Match': etag } }, request.query);
            assert.equal(again.answer.status, 304, label);
          }
        }
      }
    } else if (method === 'head') {
      // GET's headers, no body.
      for (const request of exampleRequests(operation)) {
        const get = await fetch(new URL(address.slice(1) + request.query, base));
        await get.arrayBuffer();
        const { answer, text } = await ask(address, 'head', {}, request.query);
        assert.equal(answer.status, get.status, where);
        assert.equal(text, '', where);
        for (const name of ['Content-Type', 'Content-Length', 'ETag', 'Cache-Control'])
          assert.equal(answer.headers.get(name), get.headers.get(name), `${where} ${name}`);
      }
    } else {
      assert.equal(method, 'options');
      const { answer } = await ask(address, 'options');
      assert.equal(answer.status, 204, where);
      assert.equal(answer.headers.get('Allow'), operation.responses['204'].headers.Allow.schema.const, where);
    }
  }
  assert.ok(examples >= 10, `only ${examples} examples`);

  // A method the document lists nowhere at an address is refused with the
  // methods it lists there.
  for (const [address, item] of Object.entries(document.paths)) {
    const listed = Object.keys(item).map((m) => m.toUpperCase()).sort();
    for (const method of ['put', 'delete', 'patch', ...['get', 'post'].filter((m) => !(m in item))]) {
      const { answer } = await ask(address, method);
      assert.equal(answer.status, 405, `${method} ${address}`);
      assert.deepEqual(answer.headers.get('Allow').split(', ').sort(), listed, `${method} ${address}`);
    }
  }
  await ask('/api/v1/plaka', 'get');
  await ask('/api/v1/plaka', 'get', {}, '?q=%FF');
  await ask('/api/v1/plakalar', 'post', { headers: { 'Content-Type': 'application/json' }, body: '["34 GMA 12"]' });
  await ask('/api/v1/plakalar', 'post', { headers: { 'Content-Type': 'text/plain' }, body: 'x\n'.repeat(10001) });
  console.log(`# ${examples} examples; statuses seen: ${seen.join('; ')}`);
});

// The document in each language, as a client asking for it gets it.
async function fetchDocument(base, language) {
  const response = await fetch(new URL('api/v1/openapi.json', base), { headers: { 'Accept-Language': language } });
  assert.equal(response.headers.get('Content-Language'), language);
  return response.text();
}

for (const language of ['tr', 'en'])
test(`the document in ${language} is complete where every operation needs it`, async (t) => {
  const { server, base } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const document = JSON.parse(await fetchDocument(base, language));
  for (const { address, method, operation } of operations(document)) {
    const where = `${method} ${address}`;
    for (const status of anyRequest) assert.ok(status in operation.responses, `${where} lacks ${status}`);
    assert.ok(!('405' in operation.responses), `${where}: an operation's own method is never refused`);
    for (const [status, reference] of Object.entries(operation.responses)) {
      const answer = resolve(document, reference);
      if (method === 'head') assert.equal(answer.content, undefined, `${where} ${status}: HEAD has no body`);
      else if (Number(status) >= 400)
        assert.equal(answer.content?.['application/json']?.schema?.$ref, '#/components/schemas/Error', `${where} ${status}`);
    }
    // An answer that can be asked for again with its ETag says so both ways.
    const conditional = (operation.parameters ?? []).some((p) => resolve(document, p).name === 'If-None-Match');
    assert.equal('304' in operation.responses, conditional, `${where}: 304 and If-None-Match`);
    if (conditional) assert.ok('ETag' in operation.responses['200'].headers, `${where}: ETag on 200`);
  }

  const { Validator } = await import(require.resolve('@seriousme/openapi-schema-validator'));
  const validator = new Validator();
  const result = await validator.validate(document);
  assert.equal(validator.version, '3.1');
  assert.equal(result.valid, true, JSON.stringify(result.errors, null, 2));
});

for (const language of ['tr', 'en'])
test(`openapi.json in ${language} passes Redocly lint with no error and no warning`, async (t) => {
  const { server, base } = await startServer(program);
  t.after(() => server.kill('SIGTERM'));
  const document = await fetchDocument(base, language);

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

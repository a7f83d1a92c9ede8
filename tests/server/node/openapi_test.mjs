// The API document served at /api/v1/openapi.json validates as OpenAPI 3.1,
// and every address it names answers.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import readline from 'node:readline';
import { test } from 'node:test';

const require = createRequire(path.join(process.env.KORVALIN_NODE_DIR, 'node_modules', 'x.js'));
const program = process.argv[2];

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

test('openapi.json is a valid OpenAPI 3.1 document', async (t) => {
  const { server, base } = await startServer();
  t.after(() => server.kill('SIGTERM'));

  const response = await fetch(new URL('api/v1/openapi.json', base));
  assert.equal(response.status, 200);
  const document = await response.json();
  assert.equal(document.openapi, '3.1.0');

  // The addresses first: validating takes seconds, and a connection idle
  // that long is closed by the server.
  for (const address of Object.keys(document.paths)) {
    const methods = Object.keys(document.paths[address]);
    if (!methods.includes('get')) continue;
    const query = address.endsWith('/plaka') ? '?q=34%20GMA%2012' : address.endsWith('/buro') ? '?ad=kad%C4%B1k%C3%B6y' : '';
    const answer = await fetch(new URL(address.slice(1) + query, base));
    assert.notEqual(answer.status, 404, address);
    await answer.arrayBuffer();
  }
  const { Validator } = await import(require.resolve('@seriousme/openapi-schema-validator'));
  const validator = new Validator();
  const result = await validator.validate(document);
  assert.equal(validator.version, '3.1');
  assert.equal(result.valid, true, JSON.stringify(result.errors, null, 2));

});

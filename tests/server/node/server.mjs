// What the HTTP tests share: korvalin-sunucu on a free loopback port, and
// the npm packages installed by setup.sh (KORVALIN_NODE_DIR).
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import readline from 'node:readline';

export const nodeDir = process.env.KORVALIN_NODE_DIR;
export const require = createRequire(path.join(nodeDir, 'node_modules', 'x.js'));

// Starts PROGRAM --port 0 with `args`; resolves to the process and its base
// address ("http://127.0.0.1:PORT/") once it listens.
export async function startServer(program, args = []) {
  const server = spawn(program, ['--port', '0', ...args], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: server.stdout });
  const line = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    server.once('exit', (code) => reject(new Error(`korvalin-sunucu ended with ${code}`)));
  });
  const base = line.match(/http:\/\/[^ ]+\//)[0];
  return { server, base };
}

// The object `reference` points at ("#/components/responses/Busy"), or
// `object` itself when it is no reference.
export function resolve(document, object) {
  if (!object?.$ref) return object;
  return object.$ref
    .slice(2)
    .split('/')
    .reduce((node, key) => node[key], document);
}

// Every operation of the document: its address, method and object.
export function* operations(document) {
  for (const [address, item] of Object.entries(document.paths))
    for (const [method, operation] of Object.entries(item)) yield { address, method, operation };
}

// Starts `korvalin-sunucu --mcp` through the official MCP TypeScript SDK's
// client over stdio, lists the tools and calls each one.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';

const require = createRequire(path.join(process.env.KORVALIN_NODE_DIR, 'node_modules', 'x.js'));
const { Client } = require('@modelcontextprotocol/sdk/client/index.js');
const { StdioClientTransport } = require('@modelcontextprotocol/sdk/client/stdio.js');

const program = process.argv[2];

async function connect() {
  const client = new Client({ name: 'korvalin-test', version: '1.0.0' });
  const transport = new StdioClientTransport({ command: program, args: ['--mcp'], stderr: 'inherit' });
  await client.connect(transport);
  return client;
}

function answerOf(result) {
  assert.equal(result.content[0].type, 'text');
  return JSON.parse(result.content[0].text);
}

test('the official client talks to korvalin-sunucu --mcp', async (t) => {
  const client = await connect();
  t.after(() => client.close());

  assert.equal(client.getServerVersion().name, 'korvalin-sunucu');
  await client.ping();

  const { tools } = await client.listTools();
  assert.deepEqual(tools.map((tool) => tool.name).sort(), ['buro_serileri', 'il_adi', 'plaka_sorgula']);
  for (const tool of tools) {
    assert.equal(tool.inputSchema.type, 'object', tool.name);
    assert.equal(tool.inputSchema.required.length, 1, tool.name);
    // Turkish and English in every description.
    assert.match(tool.description, /[çğıöşüİ]/, tool.name);
    assert.match(tool.description, /\b(the|Tells|Lists)\b/, tool.name);
  }

  const plate = await client.callTool({ name: 'plaka_sorgula', arguments: { plaka: '34 gma 12' } });
  assert.equal(plate.isError, false);
  const answer = answerOf(plate);
  assert.equal(answer.district, 'KAĞITHANE');
  assert.equal(answer.status, 'found');
  assert.deepEqual(plate.structuredContent, answer);

  const office = await client.callTool({ name: 'buro_serileri', arguments: { buro: 'kadıköy' } });
  assert.equal(office.isError, false);
  assert.equal(answerOf(office).district, 'KADIKÖY');
  assert.ok(answerOf(office).series.length > 0);
  const unknownOffice = await client.callTool({ name: 'buro_serileri', arguments: { buro: 'kadikoyy' } });
  assert.equal(unknownOffice.isError, true);
  assert.match(unknownOffice.content[0].text, /KADIKÖY/);

  const province = await client.callTool({ name: 'il_adi', arguments: { kod: '06' } });
  assert.equal(province.isError, false);
  assert.equal(answerOf(province).province, 'ANKARA');
  const noProvince = await client.callTool({ name: 'il_adi', arguments: { kod: '99' } });
  assert.equal(noProvince.isError, true);

  // A call the server cannot serve is an error, and the session goes on.
  await assert.rejects(client.callTool({ name: 'yok', arguments: {} }), /Unknown tool|Bilinmeyen/);
  await assert.rejects(client.callTool({ name: 'plaka_sorgula', arguments: {} }), /plaka/);
  await client.ping();
});

// Starts `korvalin-sunucu --mcp` through the official MCP TypeScript SDK's
// client over stdio, at the newest protocol revision and at the older ones,
// lists the tools and calls each one. The client checks every structured
// answer against the tool's output schema.
//   node mcp_client_test.mjs PROGRAM            (KORVALIN_NODE_DIR set)
//   node mcp_client_test.mjs wine PROGRAM.exe   a runner, then the program
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';

const require = createRequire(path.join(process.env.KORVALIN_NODE_DIR, 'node_modules', 'x.js'));
const { Client } = require('@modelcontextprotocol/sdk/client/index.js');
const { StdioClientTransport } = require('@modelcontextprotocol/sdk/client/stdio.js');

// What starts the server: the program, or a runner and its arguments
// before the program; --mcp follows.
const [command, ...commandArgs] = process.argv.slice(2);
const newest = '2025-11-25';

// A stdio transport that keeps the revision the server agreed to (the client
// hands it over after initialize) and, when told to, asks for an older one
// than the client's own.
class VersionTransport extends StdioClientTransport {
  constructor(ask) {
    super({ command, args: [...commandArgs, '--mcp'], stderr: 'inherit' });
    this.ask = ask;
    this.protocolVersion = undefined;
  }

  setProtocolVersion(version) {
    this.protocolVersion = version;
  }

  send(message) {
    if (this.ask && message.method === 'initialize')
      message = { ...message, params: { ...message.params, protocolVersion: this.ask } };
    return super.send(message);
  }
}

async function connect(t, ask) {
  const client = new Client({ name: 'korvalin-test', version: '1.0.0' });
  const transport = new VersionTransport(ask);
  await client.connect(transport);
  t.after(() => client.close());
  return { client, transport };
}

function textOf(result) {
  assert.equal(result.content[0].type, 'text');
  return result.content[0].text;
}

// A call that works, from the first example of each argument.
function exampleArguments(tool) {
  return Object.fromEntries(
    Object.entries(tool.inputSchema.properties ?? {}).map(([name, property]) => [name, property.examples[0]]),
  );
}

test('the official client talks to korvalin-sunucu --mcp', async (t) => {
  const { client, transport } = await connect(t);
  assert.equal(transport.protocolVersion, newest);
  assert.equal(client.getServerVersion().name, 'korvalin-sunucu');
  await client.ping();

  const { tools } = await client.listTools();
  assert.deepEqual(tools.map((tool) => tool.name).sort(), ['buro_serileri', 'burolar', 'il_adi', 'plaka_sorgula']);
  for (const tool of tools) {
    assert.equal(tool.inputSchema.type, 'object', tool.name);
    // Turkish and English in every description.
    assert.match(tool.description, /[çğıöşüİ]/, tool.name);
    assert.match(tool.description, /\b(the|Tells|Lists)\b/, tool.name);
    assert.deepEqual(
      tool.annotations,
      { readOnlyHint: true, destructiveHint: false, idempotentHint: true, openWorldHint: false },
      tool.name,
    );
    assert.equal(tool.outputSchema?.type, 'object', tool.name);

    // callTool rejects a structured answer that its output schema does not
    // describe, and a missing one.
    const result = await client.callTool({ name: tool.name, arguments: exampleArguments(tool) });
    assert.equal(result.isError, false, tool.name);
    assert.deepEqual(result.structuredContent, JSON.parse(textOf(result)), tool.name);
  }

  const plate = await client.callTool({ name: 'plaka_sorgula', arguments: { plaka: '34 gma 12' } });
  assert.equal(plate.structuredContent.district, 'KAĞITHANE');
  assert.equal(plate.structuredContent.status, 'found');
  // Answers that find nothing still fit the schema (null office, key, province).
  const notAPlate = await client.callTool({ name: 'plaka_sorgula', arguments: { plaka: 'merhaba' } });
  assert.equal(notAPlate.structuredContent.status, 'not-a-plate');
  assert.equal(notAPlate.structuredContent.office, null);

  const offices = await client.callTool({ name: 'burolar', arguments: {} });
  const districts = offices.structuredContent.offices.map((office) => office.district);
  assert.ok(districts.includes('KADIKÖY'), districts.join());
  // Every office that burolar names is one that buro_serileri knows.
  const office = await client.callTool({ name: 'buro_serileri', arguments: { buro: districts.at(-1) } });
  assert.equal(office.isError, false);
  assert.equal(office.structuredContent.district, districts.at(-1));
  assert.ok(office.structuredContent.series.length > 0);
  const unknownOffice = await client.callTool({ name: 'buro_serileri', arguments: { buro: 'kadikoyy' } });
  assert.equal(unknownOffice.isError, true);
  assert.match(textOf(unknownOffice), /KADIKÖY/);

  const province = await client.callTool({ name: 'il_adi', arguments: { kod: '06' } });
  assert.equal(province.structuredContent.province, 'ANKARA');
  const noProvince = await client.callTool({ name: 'il_adi', arguments: { kod: '99' } });
  assert.equal(noProvince.isError, true);

  // Arguments that do not fit come back as the tool's answer, for the model
  // to read; a tool that does not exist is a protocol error.
  const missing = await client.callTool({ name: 'plaka_sorgula', arguments: {} });
  assert.equal(missing.isError, true);
  assert.match(textOf(missing), /"plaka"/);
  const mistyped = await client.callTool({ name: 'il_adi', arguments: { kod: 6 } });
  assert.equal(mistyped.isError, true);
  assert.match(textOf(mistyped), /must be a string/);
  await assert.rejects(client.callTool({ name: 'yok', arguments: {} }), /Unknown tool|Bilinmeyen/);
  await client.ping();
});

for (const version of ['2025-06-18', '2025-03-26', '2024-11-05']) {
  test(`a client that asks for revision ${version} gets it`, async (t) => {
    const { client, transport } = await connect(t, version);
    assert.equal(transport.protocolVersion, version);
    const { tools } = await client.listTools();
    assert.ok(tools.some((tool) => tool.name === 'plaka_sorgula'));
    const plate = await client.callTool({ name: 'plaka_sorgula', arguments: { plaka: '06 ABC 123' } });
    assert.equal(JSON.parse(textOf(plate)).province, 'ANKARA');
  });
}

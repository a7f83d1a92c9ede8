// The page through Lighthouse in Debian's chromium, in Turkish and in
// English, empty and with an answer: accessibility, best practices and SEO
// at 100 each, with the audits that fall short named.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { nodeDir, startServer } from './server.mjs';

const program = process.argv[2];
const modules = path.join(nodeDir, 'node_modules');
const { default: lighthouse } = await import(pathToFileURL(path.join(modules, 'lighthouse', 'core', 'index.js')));
const chromeLauncher = await import(pathToFileURL(path.join(modules, 'chrome-launcher', 'dist', 'index.js')));

const categories = ['accessibility', 'best-practices', 'seo'];

// The audits of `category` that did not pass, with what they found.
function shortfalls(result, category) {
  return result.categories[category].auditRefs
    .filter((ref) => ref.weight > 0 && result.audits[ref.id].score !== null && result.audits[ref.id].score < 1)
    .map((ref) => `${ref.id}: ${result.audits[ref.id].title}`);
}

// The browser's language, and the languages it asks pages for: a headless
// chromium takes those from --accept-lang, not from --lang.
const browsers = [
  ['tr', ['--lang=tr', '--accept-lang=tr,en-US,en']],
  ['en', ['--lang=en-US', '--accept-lang=en-US,en']],
];

for (const [language, languageFlags] of browsers) {
  test(`Lighthouse in ${language === 'tr' ? 'Turkish' : 'English'}`, async (t) => {
    const { server, base } = await startServer(program);
    const profile = await mkdtemp(path.join(os.tmpdir(), 'korvalin-lighthouse-'));
    const chrome = await chromeLauncher.launch({
      chromePath: '/usr/bin/chromium',
      userDataDir: profile,
      chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', ...languageFlags],
    });
    // The browser goes first: its profile is removed once it has stopped
    // writing there.
    t.after(async () => {
      await chrome.kill();
      await rm(profile, { recursive: true, force: true, maxRetries: 5 });
      server.kill('SIGTERM');
    });
    // The browser's language picks the page's; the page's address names
    // no language, as a reader's first visit does not. On a phone (as
    // Lighthouse has it by default) and on a desktop.
    // Last, the page its link to the other language opens.
    const other = language === 'tr' ? 'en' : 'tr';
    const runs = [
      ['', 'mobile', language],
      ['?plaka=34+gma+12', 'mobile', language],
      ['?plaka=34+tzg+12', 'mobile', language],
      ['?plaka=34+tzg+12', 'desktop', language],
      [`?dil=${other}&plaka=34%20gma%2012`, 'mobile', other],
    ];
    for (const [query, formFactor, shown] of runs) {
      const url = new URL(query, base).href;
      const settings = formFactor === 'desktop' ? { formFactor, screenEmulation: { disabled: true } } : {};
      const { lhr, artifacts } = await lighthouse(
        url,
        { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories },
        { extends: 'lighthouse:default', settings },
      );
      assert.equal(lhr.runtimeError, undefined, JSON.stringify(lhr.runtimeError));
      assert.match(artifacts.MainDocumentContent, new RegExp(`<html lang="${shown}">`), url);
      for (const category of categories)
        assert.deepEqual([category, lhr.categories[category].score, shortfalls(lhr, category)], [category, 1, []], url);
      const scores = categories.map((c) => `${c} ${lhr.categories[c].score * 100}`).join(', ');
      console.log(`# ${url} (${language} browser, ${shown} page, ${formFactor}): ${scores}`);
    }
  });
}

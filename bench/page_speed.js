// The page's size and speed: beamcalc.html's bytes (and gzipped, as a
// server would send it), how long headless Chromium takes to load it from
// its file until it can be used, and how long a keystroke takes to
// recompute a beam and redraw everything (the text, the JSON's values, the
// picture), for a case, girder beam's two spans and a beam of 10 spans
// under 40 loads, as typed and under load combinations with the live load
// placed span by span; and a run of the model alone through page_run. Medians
// of repeated runs, in milliseconds, written as a Markdown table.
//
//   node bench/page_speed.js [PAGE] [CHROMIUM]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {startBrowser, openPage} = require('../tests/page/devtools.js');

const pagePath = path.resolve(process.argv[2] || 'build/default/beamcalc.html');
const chromium = process.argv[3] || 'chromium';

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (value) => value.toFixed(value < 10 ? 2 : 0);

// Typing into a field `times` times, each keystroke a new value: the time
// of the page's whole answer to one, as the median of 5 rounds.
const keystrokes = (id, times) => `(() => {
  const input = document.getElementById('${id}');
  const rounds = [];
  for (let round = 0; round < 5; ++round) {
    const start = performance.now();
    for (let i = 0; i < ${times}; ++i) {
      input.value = String(30 + (i % 2));
      input.dispatchEvent(new Event('input'));
    }
    rounds.push((performance.now() - start) / ${times});
  }
  rounds.sort((a, b) => a - b);
  return rounds[2];
})()`;

async function main() {
  const bytes = fs.statSync(pagePath).size;
  const gzipped = zlib.gzipSync(fs.readFileSync(pagePath), {level: 9}).length;
  const b = startBrowser(chromium);
  const loads = [];
  for (let i = 0; i < 7; ++i) {
    const page = await openPage(b);
    await page.send('Page.enable');
    await page.send('Page.navigate', {url: 'file://' + pagePath});
    let ready;
    while (!(ready = await page.evaluate('document.documentElement.dataset.ready'))) {
      await new Promise((r) => setTimeout(r, 5));
    }
    loads.push(Number(ready));
    if (i < 6) await page.close();
    else b.last = page;
  }
  const page = b.last;
  const rows = [];
  rows.push(['a case (girder8), one keystroke', await page.evaluate(keystrokes('in-L', 50))]);
  rows.push(['girder8 --format=json alone, in page_run', await page.evaluate(`(() => {
    const args = 'girder8\\nL=10\\nP=10\\na=4\\nX=2\\nE=29000000\\nI=100\\n--format=json';
    const start = performance.now();
    for (let i = 0; i < 200; ++i) Module.ccall('page_run', 'string', ['string'], [args]);
    return (performance.now() - start) / 200;
  })()`)]);
  await page.evaluate("document.querySelector('input[name=mode][value=beam]').click()");
  rows.push(['girder beam, two spans, one keystroke', await page.evaluate(keystrokes('b-L', 50))]);
  // 10 spans of 10 ft under 40 point loads, built in the form.
  await page.evaluate(`(() => {
    const set = (id, text) => {
      const input = document.getElementById(id);
      input.value = text;
      input.dispatchEvent(new Event('input'));
    };
    const add = (what) => [...document.querySelectorAll('#form button')]
      .find((b) => b.textContent === 'Add ' + what).click();
    set('b-L', '100');
    for (let i = 3; i <= 10; ++i) { add('support'); set('sup' + i + '-x', String(10 * i)); }
    set('sup1-x', '10'); set('sup2-x', '20');
    for (let i = 0; i < 38; ++i) { add('load'); set('load' + (i + 2) + '-v1', '2'); set('load' + (i + 2) + '-x1', String(1 + 2.5 * i)); }
  })()`);
  rows.push(['girder beam, 10 spans, 40 loads, one keystroke', await page.evaluate(keystrokes('load5-v1', 20))]);
  // The same beam's loads half dead, half live, under the code's strength
  // combinations with the live load placed span by span.
  await page.evaluate(`(() => {
    const pick = (id, value) => {
      const select = document.getElementById(id);
      select.value = value;
      select.dispatchEvent(new Event('change'));
    };
    for (let i = 0; i < 40; ++i) pick('load' + i + '-type', i % 2 ? 'L' : 'D');
    pick('combos', 'lrfd');
    document.getElementById('pattern-L').click();
  })()`);
  rows.push(['the same with LRFD and L placed span by span, one keystroke', await page.evaluate(keystrokes('load5-v1', 20))]);
  b.browser.kill();
  console.log('| what | measure |');
  console.log('|---|---:|');
  console.log('| beamcalc.html | ' + bytes.toLocaleString('en') + ' bytes (' +
              gzipped.toLocaleString('en') + ' gzipped) |');
  console.log('| load from file until usable (median of 7) | ' + ms(median(loads)) + ' ms |');
  for (const [what, value] of rows) console.log('| ' + what + ' | ' + ms(value) + ' ms |');
}

main().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});

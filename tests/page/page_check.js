// The page, beamcalc.html, in headless Chromium: loaded from its file with
// the network off, it runs every case with its example and a few beams as
// a user types them (its #test mode), and what it shows must be what the
// programs write for the command line it shows, digit for digit; a bad value
// is told at its field with the program's message and changes nothing else;
// at 375 px nothing overflows and the diagrams are there (a screenshot is
// saved); the keyboard alone reaches and fills the form.
//
//   node page_check.js CHROMIUM PAGE PROGRAM_DIR SCREENSHOT
//
// Exit status 0 when all holds, 1 with each fault on standard error, 77
// (skipped) when Chromium cannot be started.
'use strict';

const {spawnSync} = require('child_process');
const {startBrowser, openPage} = require('./devtools.js');
const fs = require('fs');
const path = require('path');

const [chromium, pagePath, programDir, screenshot] = process.argv.slice(2);
const faults = [];
const fault = (text) => faults.push(text);

// A program's run: {status, out, err}.
function program(args) {
  const r = spawnSync(path.resolve(programDir, args[0]), args.slice(1), {encoding: 'utf8'});
  return {status: r.status, out: r.stdout, err: r.stderr};
}

// The number tokens of a JSON text, as written, in order.
function numbers(jsonText) {
  const tokens = [];
  const pattern = /"(?:[^"\\]|\\.)*"|-?\d[-+0-9.eE]*/g;
  let m;
  while ((m = pattern.exec(jsonText))) if (m[0][0] !== '"') tokens.push(m[0]);
  return tokens;
}

// The JSON of a run, with every number replaced by its token as written.
function parsedExactly(jsonText) {
  const tokens = numbers(jsonText);
  let i = 0;
  const marked = jsonText.replace(/"(?:[^"\\]|\\.)*"|-?\d[-+0-9.eE]*/g,
                                  (t) => (t[0] === '"' ? t : JSON.stringify(tokens[i++])));
  return JSON.parse(marked);
}

// The words of a command line as a POSIX shell reads the page's quoting:
// single quotes, and '\'' for a quote inside them.
function words(command) {
  const out = [];
  let word = null;
  for (let i = 0; i < command.length; ++i) {
    const c = command[i];
    if (c === ' ') {
      if (word !== null) out.push(word);
      word = null;
    } else if (c === "'") {
      const end = command.indexOf("'", i + 1);
      word = (word || '') + command.slice(i + 1, end);
      i = end;
    } else if (c === '\\') {
      word = (word || '') + command[++i];
    } else {
      word = (word || '') + c;
    }
  }
  if (word !== null) out.push(word);
  return out;
}
const messageOf = (err) => err.replace(/\n$/, '').replace(/^girder\d*: /, '');
// JSON with the members of every object in order, so that objects compare
// whatever order their members came in.
const canonical = (value) => JSON.stringify(value, (key, v) =>
  v && typeof v === 'object' && !Array.isArray(v)
    ? Object.fromEntries(Object.entries(v).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))) : v);
const same = (what, shown, expected) => {
  if (canonical(shown) !== canonical(expected)) {
    const cut = (value) => {
      const text = JSON.stringify(value);
      return text.length > 600 ? text.slice(0, 600) + '...' : text;
    };
    fault(what + ':\n  shown    ' + cut(shown) + '\n  expected ' + cut(expected));
  }
};

// What the page shows for a run against what its command line writes.
function holdToCommandLine(label, shown, isCase) {
  const args = words(shown.command);
  const text = program(args);
  const json = program(args.concat('--format=json'));
  const svg = program(args.filter((a) => !a.startsWith('--limit')).concat('--svg=-'));
  const doc = parsedExactly(json.out);
  const lines = text.out.replace(/\n$/, '').split('\n');
  const split = isCase ? lines.indexOf('') : -1;
  if (isCase) {
    same(label + ': the case lines', shown.case_lines, lines.slice(0, split).join('\n'));
    same(label + ': the results', shown.results,
         doc.results.map((r) => ({name: r.name, value: r.value === null ? 'undefined' : r.value})));
    same(label + ': the lines marked as not holding', shown.not_holding.length,
         doc.results.filter((r) => r.holds === false).length);
  }
  same(label + ': the general solution', shown.general, lines.slice(split + 1).join('\n'));
  const reactions = (beam) => beam.reactions.map((r) => [r.x, r.force, r.moment]);
  const extremes = (beam) => ['shear', 'moment', 'deflection'].filter((k) => beam.extremes[k]).map((k) => {
    const e = beam.extremes[k];
    return [k + ' (' + beam.units[k === 'shear' ? 'force' : k] + ')', e.max.value, e.max.x, e.min.value, e.min.x];
  });
  if (!doc.combinations) {
    same(label + ': the reactions', shown.reactions, reactions(doc.beam));
    same(label + ': the extremes', shown.extremes, extremes(doc.beam));
    same(label + ': no envelope', [shown.envelope, shown.combinations], [[], []]);
  } else {
    same(label + ': the combinations', shown.combinations, doc.combinations.map((c) => ({
      name: c.name, reactions: reactions(c.beam), extremes: extremes(c.beam)})));
    // Each row of the envelope: what, which end, value, x and side, the
    // combination, the spans loaded as the CSV writes them, the shear and
    // the moment there.
    const u = doc.beam.units;
    const rows = [];
    const rowsOf = (what, unit, extreme) => {
      for (const [end, word] of [['max', 'largest'], ['min', 'smallest']]) {
        const e = extreme[end];
        const loaded = Object.entries(e.loaded).map(([t, spans]) => t + ':' + (spans.join('+') || 'none')).join(' ');
        rows.push([what, word, e.value, unit, e.x + (e.side ? ' ' + e.side : ''), e.combination, loaded, e.shear, e.moment]);
      }
    };
    for (const r of doc.envelope.reactions) rowsOf('R at ' + r.x + (r.name ? ' (' + r.name + ')' : ''), u.force, r);
    for (const k of ['shear', 'moment', 'deflection']) rowsOf(k, u[k === 'shear' ? 'force' : k], doc.envelope[k]);
    same(label + ': the envelope', shown.envelope, rows);
    if (shown.envelope.length !== 2 * doc.beam.reactions.length + 6) fault(label + ': the envelope lacks rows');
  }
  same(label + ': the limits', shown.limits,
       (doc.limits || []).map((l) => (l.pass ? 'pass' : 'fail') + ' ' + l.limit + ': ' + l.verdict));
  if (shown.svg !== svg.out) fault(label + ': the picture differs from --svg=-');
  if (!shown.picture_drawn) fault(label + ': no diagrams drawn');
  if (shown.overflow) fault(label + ': the page is wider than 375 px');
}

async function main() {
  if (!fs.existsSync(pagePath)) {
    console.log('skipped: no page at ' + pagePath);
    return 77;
  }
  let b;
  try {
    b = startBrowser(chromium);
    await Promise.race([b.send('Browser.getVersion'),
                        new Promise((_, reject) => setTimeout(() => reject(new Error('no answer')), 20000))]);
  } catch (error) {
    console.log('skipped: chromium does not start (' + error.message + ')');
    if (b) b.browser.kill();
    return 77;
  }
  const {send, evaluate} = await openPage(b);
  const requests = [];
  b.listen((m) => {
    if (m.method === 'Network.requestWillBeSent') requests.push(m.params.request.url);
  });
  await send('Network.enable');
  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride',
             {width: 375, height: 800, deviceScaleFactor: 1, mobile: true});
  const url = 'file://' + path.resolve(pagePath);
  const started = Date.now();
  await send('Page.navigate', {url: url + '#test'});
  while ((await evaluate('document.title')) !== 'beamcalc test done') {
    if (Date.now() - started > 60000) {
      fault('the page did not finish its test run');
      b.browser.kill();
      return 1;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  const report = JSON.parse(await evaluate("document.getElementById('test-output').textContent"));
  await evaluate("document.getElementById('test-output').hidden = true");

  // Every case with its example, as its program's catalogue gives it.
  if (report.cases.length !== 33) fault('the page ran ' + report.cases.length + ' cases, not 33');
  for (const c of report.cases) {
    same(c.program + ': the command line', c.shown.command, c.program + ' ' + c.example);
    holdToCommandLine(c.program, c.shown, true);
  }
  for (const beam of report.beams) holdToCommandLine('girder ' + beam.args.join(' '), beam.shown, false);
  holdToCommandLine('girder8 in SI units', report.units.si, true);
  if (!/--units=si/.test(report.units.si.command)) fault('SI units: no --units=si in the command line');

  // A bad value: its message at its field, and nothing else changed.
  const bad = report.bad_input;
  const kept = (label, after, before) => {
    for (const key of ['command', 'case_lines', 'general', 'results', 'reactions', 'extremes', 'envelope', 'combinations', 'svg', 'status']) {
      same(label + ': ' + key + ' unchanged', after[key], before[key]);
    }
  };
  const good8 = words(bad.before.command);
  const withValue = (name, value) => good8.map((w) => (w.startsWith(name + '=') ? name + '=' + value : w));
  const messageA = messageOf(program(withValue('a', '6x')).err);
  const messageP = messageOf(program(withValue('P', '10kN/m')).err);
  same('a bad a: its message', bad.after.messages, {'in-a': messageA});
  kept('a bad a', bad.after, bad.before);
  same('a bad a and P: their messages', bad.both.messages, {'in-a': messageA, 'in-P': messageP});
  kept('a bad a and P', bad.both, bad.before);
  same('mended: no message', bad.mended.messages, {});
  kept('mended', bad.mended, bad.before);
  const beamBad = report.beam_bad_input;
  const beamWords = words(beamBad.before.command).map((w) => (w === 'w=3.3@12..30' ? 'w=3.3kN@12..30' : w));
  same('a beam\'s bad load: its message', beamBad.after.messages,
       {'load1-v1': messageOf(program(beamWords).err)});
  kept('a beam\'s bad load', beamBad.after, beamBad.before);

  // A support's spring of the wrong unit, an own combination that is not
  // one, a load without its type under combinations: each at its field.
  const parts = report.parts_bad;
  const replaced = (command, from, to) => {
    const w = words(command);
    if (!w.includes(from)) fault('no ' + from + ' in ' + command);
    return w.flatMap((x) => (x !== from ? [x] : Array.isArray(to) ? to : to.split(' ')));
  };
  for (const [label, after, before, from, to, id, status] of [
    ['a spring in kN', parts.k, parts.spring, 'pin.prop@10:k=50', 'pin.prop@10:k=50kN', 'sup1-k', 2],
    ['a name with a space', parts.name, parts.spring, 'pin.prop@10:k=50', ['pin.the prop@10:k=50'], 'sup1-name', 2],
    ['a combination of no type', parts.combo, parts.before, 'beam', 'beam --combo=1.2D+1.6X', 'combo', 2],
    // Refused as a beam, not as a word, yet about one field.
    ['a spring that pulls', parts.negative_k, parts.spring, 'pin.prop@10:k=50', 'pin.prop@10:k=-50', 'sup1-k', 1],
  ]) {
    const run = program(replaced(before.command, from, to));
    same(label + ': exit status', run.status, status);
    same(label + ': its message', after.messages, {[id]: messageOf(run.err)});
    kept(label, after, before);
  }
  // Two loads without their types: each told at its own.
  const untyped = replaced(replaced(parts.before.command, 'w=1.5@0..30:L', 'w=1.5@0..30').join(' '),
                           'w=0.75@0..30:D', 'w=0.75@0..30');
  const loadOne = program(untyped);
  const loadTwo = program(replaced(parts.before.command, 'w=1.5@0..30:L', 'w=1.5@0..30'));
  same('loads without their types: exit status', [loadOne.status, loadTwo.status], [2, 2]);
  same('loads without their types: their messages', parts.type.messages,
       {'load0-type': messageOf(loadOne.err), 'load1-type': messageOf(loadTwo.err)});
  kept('loads without their types', parts.type, parts.before);

  // Inputs refused as a whole: the program's message under the form, the
  // last results kept.
  for (const [label, refused, change] of [
    ['a beam its supports cannot hold', report.beam_refused, (w) => w.filter((x) => x !== 'pin@12')],
    ['a case that refuses its inputs', report.case_refused, (w) => w.map((x) => (x.startsWith('a=') ? 'a=7' : x))],
  ]) {
    const run = program(change(words(refused.before.command)));
    same(label + ': exit status', run.status, 1);
    same(label + ': its message', refused.after.status, messageOf(run.err));
    for (const key of ['command', 'case_lines', 'general', 'results', 'svg']) {
      same(label + ': ' + key + ' kept', refused.after[key], refused.before[key]);
    }
  }

  // The keyboard alone: from the search field, Tab reaches the cases and
  // the form; typed keys change the beam.
  await evaluate("document.getElementById('find').focus()");
  const focusOrder = [];
  for (let i = 0; i < 3; ++i) {
    await send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9});
    await send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9});
    focusOrder.push(await evaluate('document.activeElement.dataset.program || document.activeElement.id'));
  }
  same('Tab from the search field', focusOrder, ['girder1', 'girder2', 'girder3']);
  await send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'});
  await send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13});
  same('Enter on a case opens it', await evaluate("document.getElementById('work-heading').textContent"), 'girder3');
  same('and puts the focus on its first input', await evaluate('document.activeElement.id'), 'in-L');
  await evaluate("document.getElementById('in-L').select()");
  await send('Input.insertText', {text: '12'});
  same('keys typed into L', await evaluate("document.getElementById('command').textContent"),
       'girder3 ' + report.cases[2].example.replace(/^L=\S+/, 'L=12'));

  // A load added and filled with keys alone: Enter on "Add load" puts the
  // focus on the new row, Tab goes along it.
  await evaluate("document.querySelector('input[name=mode][value=beam]').click()");
  await evaluate("document.getElementById('loads-add').focus()");
  const key = async (name, code, text) => {
    await send('Input.dispatchKeyEvent', {type: 'keyDown', key: name, code: name, windowsVirtualKeyCode: code, text});
    await send('Input.dispatchKeyEvent', {type: 'keyUp', key: name, code: name, windowsVirtualKeyCode: code});
  };
  await key('Enter', 13, '\r');
  const along = [await evaluate('document.activeElement.id')];
  await key('Tab', 9);
  along.push(await evaluate('document.activeElement.id'));
  await send('Input.insertText', {text: '5'});
  await key('Tab', 9);
  along.push(await evaluate('document.activeElement.id'));
  await send('Input.insertText', {text: '20'});
  same('a load added with the keyboard', along, ['load2-kind', 'load2-v1', 'load2-x1']);
  const command = await evaluate("document.getElementById('command').textContent");
  if (!/ P=5@20 /.test(command)) fault('the load typed is not in the command line: ' + command);
  // A support made fixed keeps the focus on its kind, and Tab then goes
  // through its place and the parts a fixed end can have.
  await evaluate("(() => { const k = document.getElementById('sup0-kind'); k.focus(); k.value = 'fixed'; k.dispatchEvent(new Event('change')); })()");
  const fixedOrder = [await evaluate('document.activeElement.id')];
  for (let i = 0; i < 7; ++i) {
    await key('Tab', 9);
    fixedOrder.push(await evaluate('document.activeElement.id || document.activeElement.getAttribute("aria-label")'));
  }
  same('a fixed support with the keyboard', fixedOrder,
       ['sup0-kind', 'sup0-x', 'sup0-k', 'sup0-kr', 'sup0-settle', 'sup0-turn', 'sup0-name', 'Remove support 1']);
  await evaluate("document.getElementById('sup0-kr').focus()");
  await send('Input.insertText', {text: '9000'});
  const fixedCommand = await evaluate("document.getElementById('command').textContent");
  if (!/ fixed@0:kr=9000 /.test(fixedCommand)) fault('the spring typed is not in the command line: ' + fixedCommand);
  await evaluate("document.querySelector('input[name=mode][value=case]').click()");

  // The layout at 375 px, with its screenshot.
  await evaluate("document.querySelector('#catalogue button[data-program=\"girder8\"]').click()");
  const layout = await evaluate(`(() => {
    const svg = document.querySelector('#picture svg');
    const box = svg ? svg.getBoundingClientRect() : null;
    return {wide: document.documentElement.scrollWidth > document.documentElement.clientWidth,
            svg: box ? box.width > 300 && box.right <= document.documentElement.clientWidth : false};
  })()`);
  same('the layout at 375 px', layout, {wide: false, svg: true});
  const shot = await send('Page.captureScreenshot', {format: 'png', captureBeyondViewport: true});
  fs.writeFileSync(screenshot, Buffer.from(shot.data, 'base64'));

  const outside = requests.filter((u) => !/^(file|data|blob):/.test(u));
  same('requests beyond the file', outside, []);
  b.browser.kill();
  for (const f of faults) console.error(f);
  console.log(faults.length === 0 ? 'the page shows what the programs write' : faults.length + ' faults');
  return faults.length === 0 ? 0 : 1;
}

main().then((status) => process.exit(status), (error) => {
  console.error(error.stack);
  process.exit(1);
});

// The page's script: it draws the form, turns it into the arguments of a
// program's command line, and shows what the program writes. Every number,
// message and picture comes from the library's faces, run by page_run as
// the programs run them (page/page_api.cpp); nothing here computes a beam.
(function () {
'use strict';

const page = {
  catalogue: null,
  mode: 'case',       // or 'beam'
  units: 'us',        // or 'si'
  caseProgram: null,  // the program of the case shown
  values: {},         // the case's field texts, by symbol
  good: {},           // the last text of each field that the program took
  beam: null,         // the beam's rows
  json: '',           // the JSON of the last good run
  svg: '',            // its picture
  command: [],        // its arguments
};

const $ = (id) => document.getElementById(id);

function element(tag, attributes = {}, ...children) {
  const e = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === 'text') e.textContent = value;
    else if (key.startsWith('on')) e.addEventListener(key.slice(2), value);
    else if (value !== null && value !== undefined) e.setAttribute(key, value);
  }
  for (const child of children) if (child) e.append(child);
  return e;
}

// The program run for these arguments: {status, out, err}.
function run(args) {
  return JSON.parse(Module.ccall('page_run', 'string', ['string'],
                                 [args.join('\n')]));
}

// A value as the command line takes it: a bare number is in the unit of
// the units chosen, so in SI it is given with its SI unit.
const bare = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/;
function withUnit(text, quantity, units = page.units) {
  const t = text.trim();
  if (units === 'si' && bare.test(t)) {
    return t + page.catalogue.quantities[quantity].si;
  }
  return t;
}
function unitOf(quantity) {
  return page.catalogue.quantities[quantity][page.units];
}

// Shell quoting for the copied command line.
function quoted(word) {
  return /^[A-Za-z0-9_=@.,:/+^-]+$/.test(word) ? word
                                                : "'" + word.replace(/'/g, "'\\''") + "'";
}
function commandLine(args) {
  const [program, ...rest] = args;
  return [program === 'girder' ? 'girder' : program, ...rest].map(quoted).join(' ');
}

// The message of a program without its "girderN: " and line end.
function message(err) {
  return err.replace(/\n$/, '').replace(/^girder\d*: /, '');
}

// ---- The catalogue ----

function drawCatalogue(programs) {
  const nav = $('catalogue');
  nav.replaceChildren();
  for (const group of page.catalogue.groups) {
    const cases = group.cases.filter((c) => !programs || programs.has(c.program));
    if (cases.length === 0) continue;
    const id = 'group-' + group.heading.replace(/\W+/g, '-');
    nav.append(element('h3', {id, text: group.heading}));
    const list = element('ul', {'aria-labelledby': id});
    for (const c of cases) {
      list.append(element('li', {}, element('button', {
        type: 'button', 'data-program': c.program,
        'aria-current': c.program === page.caseProgram ? 'true' : 'false',
        onclick: () => showCase(c.program, true),
      }, element('span', {class: 'program', text: c.program}),
         document.createTextNode(c.loading + ' '),
         element('span', {class: 'about', text: c.inputs.map((i) => i.symbol).join(' ')}))));
    }
    nav.append(list);
  }
}

// The cases that `girder find` lists for the words typed, or its message.
function find() {
  const words = $('find').value.trim();
  const status = $('find-message');
  if (words === '') {
    status.textContent = '';
    $('find').removeAttribute('aria-invalid');
    drawCatalogue(null);
    return;
  }
  const r = run(['girder', 'find', ...words.split(/\s+/)]);
  if (r.status === 0) {
    status.textContent = '';
    $('find').removeAttribute('aria-invalid');
    drawCatalogue(new Set(r.out.match(/girder\d+/g)));
  } else {
    status.textContent = message(r.err);
    $('find').setAttribute('aria-invalid', 'true');
    drawCatalogue(new Set());
  }
}

function caseNamed(program) {
  for (const group of page.catalogue.groups) {
    for (const c of group.cases) if (c.program === program) return c;
  }
  return null;
}

// ---- A case ----

function showCase(program, focus) {
  const c = caseNamed(program);
  page.mode = 'case';
  page.caseProgram = program;
  page.values = {};
  for (const word of c.example.split(' ')) {
    const [name, value] = word.split('=');
    page.values[name] = value;
  }
  page.good = {};
  for (const [name, value] of Object.entries(page.values)) page.good['in-' + name] = value;
  for (const b of document.querySelectorAll('#catalogue button')) {
    b.setAttribute('aria-current', b.dataset.program === program ? 'true' : 'false');
  }
  $('work-heading').textContent = c.program;
  $('work-case').textContent = c.title;
  const form = $('form');
  form.replaceChildren();
  const inputs = element('fieldset', {}, element('legend', {text: 'Inputs'}));
  for (const input of c.inputs) {
    inputs.append(field('in-' + input.symbol, input.symbol, input.description,
                        input.quantity, page.values[input.symbol], (text) => {
      page.values[input.symbol] = text;
      update();
    }));
  }
  form.append(inputs, limitsField());
  update();
  if (focus) form.querySelector('input').focus();
}

// A labelled input with its unit and its message.
function field(id, label, about, quantity, value, onInput) {
  const box = element('div', {class: 'field'});
  const input = element('input', {type: 'text', id, value, spellcheck: 'false',
                                  'aria-describedby': id + '-about ' + id + '-message'});
  input.addEventListener('input', () => onInput(input.value));
  box.append(element('label', {for: id, text: label}), input,
             element('span', {class: 'unit', 'data-quantity': quantity,
                              id: id + '-unit', text: quantity ? unitOf(quantity) : ''}),
             element('span', {class: 'about', id: id + '-about', text: about || ''}),
             element('span', {class: 'message', id: id + '-message'}));
  return box;
}

function limitsField() {
  return element('fieldset', {class: 'no-print-empty'},
                 element('legend', {text: 'Deflection limits'}),
                 field('limits', 'Limits', page.mode === 'beam'
                   ? 'L/N or a deflection with its unit, such as L/360 1in, or after the loads it is under and a colon, such as L:L/360 D+L:L/240; blank for none'
                   : 'L/N or a deflection with its unit, such as L/360 1in; blank for none',
                       null, page.limits || '', (text) => {
                         page.limits = text;
                         update();
                       }));
}
function limitArgs(text) {
  return (text || '').trim().split(/\s+/).filter((w) => w).map((w) => '--limit=' + w);
}

// The case's arguments for the fields' texts, by field id.
function caseArgs(v) {
  const c = caseNamed(page.caseProgram);
  const args = [c.program];
  for (const input of c.inputs) {
    args.push(input.symbol + '=' + withUnit((v['in-' + input.symbol] || ''), input.quantity));
  }
  if (page.units === 'si') args.push('--units=si');
  return args.concat(limitArgs(v.limits));
}

// The fields that the program refuses, each with its message: the first
// refused is given its last good text and the run is tried again, so that
// every field's own message is found. The last run is the JSON of the
// fields as typed when none is refused.
function refusedFields(argsOf, fieldOf, values) {
  const refused = {};
  const tried = Object.assign({}, values);
  for (let i = 0; i <= Object.keys(values).length; ++i) {
    const r = run(argsOf(tried).concat(['--format=json']));
    if (r.status !== 2) return {refused, last: r};
    const which = fieldOf(r.err, tried);
    if (!which || which in refused) {
      // A usage error that is no one field's: said under the form.
      return {refused, last: r};
    }
    refused[which] = message(r.err);
    tried[which] = (which in page.good ? page.good[which] : '');
    // A load's type refused for being none, with none its last good one:
    // any type lets the next load without one be found.
    if (which.endsWith('-type') && tried[which] === values[which]) tried[which] = 'D';
  }
  return {refused, last: null};
}

function caseFieldOf(err) {
  const m = /^girder\d+: input (\S+): /.exec(err);
  if (m) return 'in-' + m[1];
  if (/--limit/.test(err)) return 'limits';
  return null;
}

// ---- Any beam ----

const supportKinds = ['pin', 'roller', 'fixed', 'guided', 'hinge'];
const loadKinds = {
  P: {label: 'point load', quantity: 'force', values: 1, places: 1},
  M: {label: 'moment', quantity: 'moment', values: 1, places: 1},
  w: {label: 'uniform load', quantity: 'force_per_length', values: 1, places: 2},
  wv: {label: 'varying load', quantity: 'force_per_length', values: 2, places: 2},
};

// How a support may hold the beam, after its place: each part goes with
// the kinds that hold the movement it concerns, in the order of the word.
const supportParts = [
  {key: 'k', label: 'spring k', quantity: 'stiffness', kinds: ['pin', 'roller', 'fixed']},
  {key: 'kr', label: 'spring kr', quantity: 'rotational_stiffness', kinds: ['fixed', 'guided']},
  {key: 'settle', label: 'settles', quantity: 'deflection', kinds: ['pin', 'roller', 'fixed']},
  {key: 'turn', label: 'turns', quantity: 'rotation', kinds: ['fixed', 'guided']},
];
const partsOf = (kind) => supportParts.filter((p) => p.kinds.includes(kind));
const loadTypes = [['', 'no type'], ['D', 'D dead'], ['L', 'L live'], ['Lr', 'Lr roof live'],
                   ['S', 'S snow'], ['R', 'R rain'], ['W', 'W wind']];

function firstBeam() {
  return {
    L: '30', E: '29000000', I: '984',
    supports: [{kind: 'pin', x: '0'}, {kind: 'pin', x: '12'}, {kind: 'pin', x: '30'}],
    loads: [{kind: 'w', v1: '0.9', v2: '', x1: '0', x2: '12'},
            {kind: 'w', v1: '3.3', v2: '', x1: '12', x2: '30'}],
    points: [{x: '6'}],
    combos: '', combo: '', pattern: [],
  };
}

function showBeam(focus) {
  page.mode = 'beam';
  page.beam = page.beam || firstBeam();
  page.good = {};
  $('work-heading').textContent = 'girder beam';
  $('work-case').textContent = 'Any straight beam of constant EI: its supports and loads anywhere.';
  drawBeamForm();
  update();
  if (focus) $('form').querySelector('input').focus();
}

function drawBeamForm(focusId) {
  const b = page.beam;
  const form = $('form');
  form.replaceChildren();
  const set = (object, key) => (text) => {
    object[key] = text;
    update();
  };
  const whole = element('fieldset', {}, element('legend', {text: 'Beam'}));
  whole.append(field('b-L', 'L', "the beam's length, x = 0 at its left end", 'length', b.L, set(b, 'L')),
               field('b-E', 'E', 'modulus of elasticity (blank for none)', 'modulus', b.E, set(b, 'E')),
               field('b-I', 'I', 'second moment of area (blank for none)', 'second_moment', b.I, set(b, 'I')));
  form.append(whole);

  // A fieldset of rows with its Add button; after an addition the focus
  // goes to the new row, after a removal to the Add button.
  const rows = (legend, list, drawRow, add) => {
    const id = legend.toLowerCase();
    const what = id === 'supports' ? 'support' : id.replace(/s$/, '');
    const box = element('fieldset', {id}, element('legend', {text: legend}));
    list.forEach((item, index) => box.append(drawRow(item, index, list)));
    box.append(element('button', {type: 'button', class: 'no-print', id: id + '-add', onclick: () => {
      list.push(add());
      drawBeamForm();
      update();
      const added = $(id).querySelectorAll('.row');
      added[added.length - 1].querySelector('select, input').focus();
    }, text: 'Add ' + what}));
    return box;
  };
  const removeButton = (list, index, what, fieldset) => element('button', {
    type: 'button', class: 'no-print', 'aria-label': 'Remove ' + what,
    onclick: () => {
      list.splice(index, 1);
      drawBeamForm();
      update();
      $(fieldset + '-add').focus();
    }, text: 'Remove'});
  const small = (id, label, quantity, value, onInput) => {
    const input = element('input', {type: 'text', id, value, spellcheck: 'false',
                                    'aria-describedby': id.replace(/-[a-z0-9]+$/, '') + '-message'});
    input.addEventListener('input', () => onInput(input.value));
    return element('label', {for: id}, document.createTextNode(label), input,
                   quantity ? element('span', {class: 'unit', 'data-quantity': quantity, text: unitOf(quantity)}) : null);
  };
  // A row's name, which the outputs then use (pin.A@0, P.crane=12@20).
  const name = (id, item) => small(id + '-name', 'name', null, item.name || '', (t) => { item.name = t; update(); });

  form.append(rows('Supports', b.supports, (s, i, list) => {
    const id = 'sup' + i;
    const kind = element('select', {id: id + '-kind', 'aria-label': 'Support ' + (i + 1) + ' kind'});
    for (const k of supportKinds) kind.append(element('option', {value: k, text: k, selected: k === s.kind ? '' : null}));
    // The kind says which parts the support can have: their fields follow it.
    kind.addEventListener('change', () => {
      s.kind = kind.value;
      drawBeamForm();
      update();
      $(id + '-kind').focus();
    });
    const row = element('div', {class: 'row', id},
                        element('span', {text: 'Support ' + (i + 1)}), kind,
                        small(id + '-x', 'at x', 'position', s.x, (t) => { s.x = t; update(); }));
    // Blank, a part leaves the support holding rigidly (or not at all).
    for (const part of partsOf(s.kind)) {
      row.append(small(id + '-' + part.key, part.label, part.quantity, s[part.key] || '',
                       (t) => { s[part.key] = t; update(); }));
    }
    row.append(name(id, s), removeButton(list, i, 'support ' + (i + 1), 'supports'),
               element('span', {class: 'message', id: id + '-message'}));
    return row;
  }, () => ({kind: 'pin', x: ''})));

  form.append(rows('Loads', b.loads, (l, i, list) => {
    const id = 'load' + i;
    const k = loadKinds[l.kind];
    const kind = element('select', {id: id + '-kind', 'aria-label': 'Load ' + (i + 1) + ' kind'});
    for (const [key, value] of Object.entries(loadKinds)) {
      kind.append(element('option', {value: key, text: value.label, selected: key === l.kind ? '' : null}));
    }
    kind.addEventListener('change', () => {
      l.kind = kind.value;
      drawBeamForm();
      update();
      $(id + '-kind').focus();
    });
    const row = element('div', {class: 'row', id}, element('span', {text: 'Load ' + (i + 1)}), kind);
    row.append(small(id + '-v1', k.values === 2 ? 'from' : 'value', k.quantity, l.v1, (t) => { l.v1 = t; update(); }));
    if (k.values === 2) row.append(small(id + '-v2', 'to', k.quantity, l.v2, (t) => { l.v2 = t; update(); }));
    row.append(small(id + '-x1', k.places === 2 ? 'from x' : 'at x', 'position', l.x1, (t) => { l.x1 = t; update(); }));
    if (k.places === 2) row.append(small(id + '-x2', 'to x', 'position', l.x2, (t) => { l.x2 = t; update(); }));
    const type = element('select', {id: id + '-type', 'aria-describedby': id + '-message'});
    for (const [value, label] of loadTypes) {
      type.append(element('option', {value, text: label, selected: value === (l.type || '') ? '' : null}));
    }
    type.addEventListener('change', () => { l.type = type.value; update(); });
    row.append(element('label', {for: id + '-type'}, document.createTextNode('type'), type));
    row.append(name(id, l), removeButton(list, i, 'load ' + (i + 1), 'loads'),
               element('span', {class: 'message', id: id + '-message'}));
    return row;
  }, () => ({kind: 'P', v1: '', v2: '', x1: '', x2: ''})));

  form.append(rows('Points', b.points, (p, i, list) => {
    const id = 'pt' + i;
    return element('div', {class: 'row', id}, element('span', {text: 'X' + (i + 1)}),
                   small(id + '-x', 'at x', 'position', p.x, (t) => { p.x = t; update(); }),
                   name(id, p), removeButton(list, i, 'point ' + (i + 1), 'points'),
                   element('span', {class: 'message', id: id + '-message'}));
  }, () => ({x: ''})));
  form.append(combinationsFields(b), limitsField());
}

// The load combinations: the code's, the user's own and the load types
// placed span by span.
function combinationsFields(b) {
  const box = element('fieldset', {id: 'combinations-fields'},
                      element('legend', {text: 'Load combinations'}));
  const code = element('select', {id: 'combos', 'aria-describedby': 'combos-about combos-message'});
  for (const [value, label] of [['', 'none'], ['lrfd', 'LRFD (strength)'], ['asd', 'ASD (allowable stress)']]) {
    code.append(element('option', {value, text: label, selected: value === (b.combos || '') ? '' : null}));
  }
  code.addEventListener('change', () => { b.combos = code.value; update(); });
  box.append(element('div', {class: 'field'},
                     element('label', {for: 'combos', text: 'Code'}), code, element('span'),
                     element('span', {class: 'about', id: 'combos-about',
                                      text: "the code's combinations of the loads' types; every load then needs its type"}),
                     element('span', {class: 'message', id: 'combos-message'})));
  box.append(field('combo', 'Own', 'combinations such as 1.2D+1.6L, several separated by commas',
                   null, b.combo || '', (text) => { b.combo = text; update(); }));
  const pattern = element('div', {class: 'field', id: 'pattern', role: 'group',
                                  'aria-labelledby': 'pattern-label', 'aria-describedby': 'pattern-message'},
                          element('span', {id: 'pattern-label', class: 'label', text: 'Pattern'}));
  const checks = element('span', {class: 'checks'});
  for (const [type] of loadTypes.slice(1)) {
    const check = element('input', {type: 'checkbox', id: 'pattern-' + type, value: type,
                                    checked: (b.pattern || []).includes(type) ? '' : null});
    check.addEventListener('change', () => {
      b.pattern = loadTypes.slice(1).map(([t]) => t).filter((t) => $('pattern-' + t).checked);
      update();
    });
    checks.append(element('label', {for: 'pattern-' + type}, check, document.createTextNode(type)));
  }
  pattern.append(checks, element('span', {class: 'about', text: 'the types placed span by span, wherever they do the most harm'}),
                 element('span', {class: 'message', id: 'pattern-message'}));
  box.append(pattern);
  return box;
}

// The beam's fields' texts, by field id.
function beamValues(b) {
  const v = {'b-L': b.L, 'b-E': b.E, 'b-I': b.I, limits: page.limits || '',
             combos: b.combos || '', combo: b.combo || '', pattern: (b.pattern || []).join(' ')};
  b.supports.forEach((s, i) => {
    v['sup' + i + '-x'] = s.x;
    v['sup' + i + '-name'] = s.name || '';
    for (const part of partsOf(s.kind)) v['sup' + i + '-' + part.key] = s[part.key] || '';
  });
  b.loads.forEach((l, i) => {
    for (const key of ['v1', 'v2', 'x1', 'x2']) v['load' + i + '-' + key] = l[key];
    v['load' + i + '-type'] = l.type || '';
    v['load' + i + '-name'] = l.name || '';
  });
  b.points.forEach((p, i) => {
    v['pt' + i + '-x'] = p.x;
    v['pt' + i + '-name'] = p.name || '';
  });
  return v;
}

// The beam's words for the fields' texts, each with the id of the field
// or row it comes from and, for a row, the text that each of its fields
// puts into the word, by the field's id.
function beamWords(b, v) {
  const words = [];
  const add = (word, id, pieces = {}) => words.push({word, id, pieces});
  // The kind and the row's name, if it has one, after a dot.
  const named = (kind, id, pieces) => {
    const text = v[id + '-name'].trim();
    if (text === '') return kind;
    pieces[id + '-name'] = text;
    return kind + '.' + text;
  };
  add('L=' + withUnit(v['b-L'], 'length'), 'b-L');
  b.supports.forEach((s, i) => {
    const id = 'sup' + i;
    const pieces = {[id + '-x']: withUnit(v[id + '-x'], 'position')};
    let word = named(s.kind, id, pieces) + '@' + pieces[id + '-x'];
    for (const part of partsOf(s.kind)) {
      const text = v[id + '-' + part.key].trim();
      if (text === '') continue;  // held rigidly, or left free
      pieces[id + '-' + part.key] = withUnit(text, part.quantity);
      word += ':' + part.key + '=' + pieces[id + '-' + part.key];
    }
    add(word, id, pieces);
  });
  b.loads.forEach((l, i) => {
    const id = 'load' + i;
    const k = loadKinds[l.kind];
    const pieces = {};
    const at = (key, quantity) => (pieces[id + '-' + key] = withUnit(v[id + '-' + key], quantity));
    const value = at('v1', k.quantity) + (k.values === 2 ? '..' + at('v2', k.quantity) : '');
    const x = at('x1', 'position') + (k.places === 2 ? '..' + at('x2', 'position') : '');
    const type = v[id + '-type'];
    add(named(l.kind === 'wv' ? 'w' : l.kind, id, pieces) + '=' + value + '@' + x + (type ? ':' + type : ''), id, pieces);
  });
  if (v['b-E'].trim() !== '') add('E=' + withUnit(v['b-E'], 'modulus'), 'b-E');
  if (v['b-I'].trim() !== '') add('I=' + withUnit(v['b-I'], 'second_moment'), 'b-I');
  b.points.forEach((p, i) => {
    const pieces = {['pt' + i + '-x']: withUnit(v['pt' + i + '-x'], 'position')};
    add(named('X', 'pt' + i, pieces) + '=' + pieces['pt' + i + '-x'], 'pt' + i, pieces);
  });
  return words;
}

// The own combinations, one --combo each: separated by commas, since a
// combination may be written with spaces (1.2D + 1.6L).
function comboArgs(v) {
  const args = v.combos ? ['--combos=' + v.combos] : [];
  for (const c of v.combo.split(/[,;]/)) if (c.trim() !== '') args.push('--combo=' + c.trim());
  for (const type of v.pattern.split(' ')) if (type) args.push('--pattern=' + type);
  return args;
}

function beamArgs(v) {
  const args = ['girder', 'beam', ...beamWords(page.beam, v).map((w) => w.word)];
  if (page.units === 'si') args.push('--units=si');
  return args.concat(comboArgs(v), limitArgs(v.limits));
}

// Which part of a row a message is about, where it says so: the part of a
// support it names, the kind of unit it wanted, or the row's name.
const partMessages = [
  [/; (k|kr|settle|turn) is an? /, (m) => m[1]],
  [/not a unit of rotational stiffness/, () => 'kr'],
  [/not a unit of stiffness/, () => 'k'],
  [/not a unit of angle/, () => 'turn'],
  [/settles only where/, () => 'settle'],
  [/turned only where/, () => 'turn'],
  [/the support's place/, () => 'x'],
  [/a name is letters/, () => 'name'],
];

// The beam's field that a message names: the option it is about, or the
// word it quotes and in that word's row the field it is about or whose
// text it quotes.
function beamFieldOf(err, v) {
  if (/^girder: --limit/.test(err)) return 'limits';
  if (/^girder: --combo:/.test(err)) return 'combo';
  if (/^girder: --pattern/.test(err)) return 'pattern';
  const m = /^girder: '([^']*)': (?:'([^']*)')?/.exec(err);
  if (!m) return null;
  const found = beamWords(page.beam, v).find((w) => w.word === m[1]);
  if (!found) return null;
  if (found.id.startsWith('b-')) return found.id;
  if (/each load has its type|a load's type/.test(err)) return found.id + '-type';
  for (const [pattern, part] of partMessages) {
    const said = pattern.exec(err);
    if (said && (found.id + '-' + part(said)) in found.pieces) return found.id + '-' + part(said);
  }
  // The text quoted is a field's whole text, or the unit that ends it.
  const ids = Object.keys(found.pieces);
  const quoted = m[2];
  const holder = quoted === undefined ? null
    : ids.find((id) => found.pieces[id] === quoted) || ids.find((id) => found.pieces[id].endsWith(quoted));
  if (holder) return holder;
  return ids[0] || null;
}

// A beam refused for a value of a support's part, which the message
// names by the support's place as the program writes it: the part is the
// field that, left blank, changes the message.
const refusedParts = [
  [/^girder: the rotational spring of the support at /, 'kr'],
  [/^girder: the spring of the support at /, 'k'],
  [/^girder: the settlement imposed at /, 'settle'],
  [/^girder: the rotation imposed at /, 'turn'],
];
function refusedPart(err, values) {
  const found = refusedParts.find(([pattern]) => pattern.test(err));
  if (!found) return null;
  for (const [id, text] of Object.entries(values)) {
    if (!/^sup\d+-/.test(id) || !id.endsWith('-' + found[1]) || text.trim() === '') continue;
    if (run(beamArgs(Object.assign({}, values, {[id]: ''}))).err !== err) return id;
  }
  return null;
}

// The printed sheet leaves out a support's parts and a row's name left
// blank, and the combinations when there are none.
function markBlank(v) {
  for (const [id, text] of Object.entries(v)) {
    const part = (/^sup\d+-(k|kr|settle|turn)$/.test(id) || /^(sup|load|pt)\d+-name$/.test(id)) && $(id);
    if (part) part.closest('label').classList.toggle('blank', text.trim() === '');
  }
  const combinations = $('combinations-fields');
  if (combinations) combinations.classList.toggle('blank', !v.combos && !v.combo.trim() && !v.pattern);
}

// ---- Running and showing ----

function clearMarks() {
  for (const e of document.querySelectorAll('[aria-invalid="true"]')) {
    if (e.id !== 'find') e.removeAttribute('aria-invalid');
  }
  for (const e of document.querySelectorAll('#form .message')) e.textContent = '';
}

function mark(id, text) {
  const input = $(id);
  if (!input) return;
  input.setAttribute('aria-invalid', 'true');
  const box = input.closest('.row') || input.closest('.field');
  const where = box && box.querySelector('.message');
  if (where) where.textContent = where.textContent ? where.textContent + ' ' + text : text;
}

function update() {
  clearMarks();
  let argsOf;
  let fieldOf;
  let values;
  if (page.mode === 'case') {
    const c = caseNamed(page.caseProgram);
    values = {limits: page.limits || ''};
    for (const input of c.inputs) values['in-' + input.symbol] = page.values[input.symbol];
    argsOf = caseArgs;
    fieldOf = caseFieldOf;
  } else {
    values = beamValues(page.beam);
    argsOf = beamArgs;
    fieldOf = beamFieldOf;
    markBlank(values);
  }
  const {refused, last} = refusedFields(argsOf, fieldOf, values);
  for (const [id, text] of Object.entries(refused)) mark(id, text);
  if (Object.keys(refused).length > 0 || !last) {
    return;  // the results of the last good inputs stay as they are
  }
  if (last.status !== 0 && last.out === '') {
    // Refused as a whole (a case's inputs, a beam its supports cannot
    // hold, a usage error of no one field): said under the form, or at
    // the support's part it is about, the results shown as out of date.
    const part = page.mode === 'beam' ? refusedPart(last.err, values) : null;
    if (part) mark(part, message(last.err));
    else $('status').textContent = message(last.err);
    $('output').classList.add('stale');
    return;
  }
  Object.assign(page.good, values);
  $('status').textContent = '';
  $('output').classList.remove('stale');
  const args = argsOf(values);
  const picture = run(args.filter((a) => !a.startsWith('--limit')).concat(['--svg=-']));
  show(args, last.out, run(args), picture);
}

function show(args, jsonText, text, picture) {
  page.command = args;
  page.json = jsonText;
  page.svg = picture.status === 0 ? picture.out : '';
  $('command').textContent = commandLine(args);
  const doc = parseKeepingNumbers(jsonText);
  const caseRun = page.mode === 'case';
  // The text: the case's lines, then after an empty line the general
  // solution's block and the limits' verdicts.
  const lines = text.out.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  let split = caseRun ? lines.indexOf('') : 0;
  if (split < 0) split = lines.length;
  drawCaseLines(caseRun ? lines.slice(0, split) : [], caseRun ? doc.results : []);
  $('results-heading').hidden = !caseRun;
  $('case-lines').hidden = !caseRun;
  drawGeneral(lines.slice(caseRun ? split + 1 : 0), !!doc.combinations);
  drawResultsTable(caseRun ? doc.results : null);
  drawBeamTable(doc);
  drawLimits(doc.limits);
  const box = $('picture');
  if (page.svg) {
    const svg = new DOMParser().parseFromString(page.svg, 'image/svg+xml').documentElement;
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', 'The loaded beam and its shear, moment and deflection diagrams');
    box.replaceChildren(document.importNode(svg, true));
  } else {
    box.replaceChildren(element('p', {text: picture.err ? message(picture.err) : 'No picture.'}));
  }
  $('save-svg').disabled = !page.svg;
  $('sheet-foot').textContent = 'beamcalc ' + page.catalogue.version + ' — ' + commandLine(args) +
    ' — every result is to be checked by a qualified engineer before it is used.';
}

// The general solution's block as the program writes it. Under
// combinations the printed sheet keeps the envelope and leaves out each
// combination's block, which would take a page of its own.
function drawGeneral(lines, combinations) {
  const pre = $('general');
  const envelope = combinations ? lines.findIndex((line) => /^\s*Envelope of /.test(line)) : -1;
  if (envelope < 2) {
    pre.textContent = lines.join('\n');
    return;
  }
  pre.replaceChildren(lines[0] + '\n',
                      element('span', {class: 'no-print', text: lines.slice(1, envelope).join('\n') + '\n'}),
                      lines.slice(envelope).join('\n'));
}

// The value as the case's line prints it, to 7 digits.
function printed(value) {
  if (value === null) return 'undefined';
  const digits = Number(value).toPrecision(7);
  return digits.includes('e') ? digits : digits.replace(/\.?0+$/, '');
}

// The case's lines as it prints them; a line whose condition does not hold
// for these inputs is marked, with the condition. The results come in the
// order of their lines: each on a later line that holds its label or its
// value, or on the line of the one before that holds its value too.
function drawCaseLines(lines, results) {
  const pre = $('case-lines');
  pre.replaceChildren();
  const marked = new Map();
  let last = -1;
  for (const r of results || []) {
    const value = ' ' + printed(Math.abs(Number(r.value))) + ' ';
    for (let j = Math.max(last, 0); j < lines.length; ++j) {
      const byValue = (lines[j].replace('-', ' ') + ' ').includes(value);
      if (byValue || (j > last && lines[j].includes(r.label))) {
        last = j;
        if (r.holds === false) marked.set(j, r.condition);
        break;
      }
    }
  }
  lines.forEach((line, index) => {
    if (marked.has(index)) {
      pre.append(element('mark', {class: 'not-holding', title: 'does not hold here: ' + marked.get(index),
                                  'aria-label': line.trim() + ' (does not hold here: ' + marked.get(index) + ')',
                                  text: line}));
    } else {
      pre.append(document.createTextNode(line));
    }
    if (index + 1 < lines.length) pre.append('\n');
  });
}

function drawResultsTable(results) {
  const box = $('results-table');
  box.replaceChildren();
  if (!results) return;
  const table = element('table', {id: 'results'},
                        element('caption', {class: 'visually-hidden', text: 'Results'}),
                        element('thead', {}, element('tr', {},
                          ...['Result', '', 'Value', 'Unit', 'Holds when', ''].map((h) => element('th', {scope: 'col', text: h})))));
  const body = element('tbody');
  for (const r of results) {
    const holds = r.holds === null ? '' : r.holds ? 'holds' : 'does not hold';
    body.append(element('tr', {'data-name': r.name, class: r.holds === false ? 'not-holding' : null},
      element('td', {text: r.name}), element('td', {text: r.label}),
      element('td', {class: 'number value', text: r.value === null ? 'undefined' : String(r.value)}),
      element('td', {text: r.unit}), element('td', {text: r.condition || ''}),
      element('td', {class: r.holds === false ? 'fail' : '', text: holds})));
  }
  table.append(body);
  box.append(table);
}

// JSON with each number kept as the text the program wrote, not the
// double JavaScript would read, so that it shows digit for digit.
function parseKeepingNumbers(text) {
  let out = '';
  for (let i = 0; i < text.length;) {
    const c = text[i];
    if (c === '"') {
      let j = i + 1;
      while (text[j] !== '"') j += text[j] === '\\' ? 2 : 1;
      out += text.slice(i, j + 1);
      i = j + 1;
    } else if (c === '-' || (c >= '0' && c <= '9')) {
      let j = i;
      while (j < text.length && /[-+0-9.eE]/.test(text[j])) ++j;
      out += '"\\u0000' + text.slice(i, j) + '"';
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return JSON.parse(out, (key, value) =>
    typeof value === 'string' && value[0] === '\u0000' ? value.slice(1) : value);
}
function rawNumber(value) {
  return value === null || value === undefined ? '' : String(value);
}

function drawBeamTable(doc) {
  const box = $('beam-table');
  box.replaceChildren();
  if (!doc.beam) {
    box.append(element('p', {text: doc.beam_error ? 'No general solution: ' + doc.beam_error : ''}));
    return;
  }
  const heading = element('h3', {text: 'As the JSON writes them, every digit of a double'});
  if (!doc.combinations) {
    box.append(heading, ...beamTables(doc.beam, true));
    return;
  }
  // With combinations the beam as typed is no design case: its envelope,
  // and each combination with every load in place, folded.
  box.append(heading, envelopeTable(doc.envelope, doc.beam.units || {}));
  for (const c of doc.combinations) {
    box.append(element('details', {class: 'combination', 'data-name': c.name},
                       element('summary', {text: 'Under ' + c.name}), ...beamTables(c.beam, false)));
  }
}

// A beam's reactions and extremes; the beam's own tables have ids, a
// combination's only their classes.
function beamTables(beam, own) {
  const u = beam.units || {};
  const table = element('table', {id: own ? 'reactions' : null, class: 'reactions'},
    element('caption', {class: 'visually-hidden', text: 'Reactions'}),
    element('thead', {}, element('tr', {}, ...['Reaction at x (' + (u.x || '') + ')', 'Force (' + (u.force || '') + ')',
                                               'Moment (' + (u.moment || '') + ')'].map((h) => element('th', {scope: 'col', text: h})))));
  const body = element('tbody');
  for (const r of beam.reactions || []) {
    body.append(element('tr', {}, element('td', {class: 'number', text: rawNumber(r.x)}),
                        element('td', {class: 'number', text: rawNumber(r.force)}),
                        element('td', {class: 'number', text: rawNumber(r.moment)})));
  }
  table.append(body);
  const extremes = element('table', {id: own ? 'extremes' : null, class: 'extremes'},
    element('caption', {class: 'visually-hidden', text: 'Extremes'}),
    element('thead', {}, element('tr', {}, ...['', 'Largest', 'at x', 'Smallest', 'at x'].map((h) => element('th', {scope: 'col', text: h})))));
  const ebody = element('tbody');
  const unitOfKind = {shear: u.force, moment: u.moment, deflection: u.deflection};
  for (const kind of ['shear', 'moment', 'deflection']) {
    const e = beam.extremes && beam.extremes[kind];
    if (!e) continue;
    ebody.append(element('tr', {'data-kind': kind}, element('th', {scope: 'row', text: kind + ' (' + (unitOfKind[kind] || '') + ')'}),
      element('td', {class: 'number', text: rawNumber(e.max && e.max.value)}), element('td', {class: 'number', text: rawNumber(e.max && e.max.x)}),
      element('td', {class: 'number', text: rawNumber(e.min && e.min.value)}), element('td', {class: 'number', text: rawNumber(e.min && e.min.x)})));
  }
  extremes.append(ebody);
  return [table, extremes];
}

// The spans loaded with each patterned type, as the CSV writes them
// (L:1+2), or "none" for a type placed on no span.
function loadedSpans(loaded) {
  return Object.entries(loaded || {}).map(([type, spans]) =>
    type + ':' + (spans.length ? spans.join('+') : 'none')).join(' ');
}

// The envelope's extremes: for each reaction (R) and for the shear, moment
// and deflection the largest and the smallest, where, under which
// combination and spans loaded, and the shear and moment that act there
// with it.
function envelopeTable(envelope, u) {
  const table = element('table', {id: 'envelope'},
    element('caption', {text: 'Envelope'}),
    element('thead', {}, element('tr', {}, ...['', '', 'Value', 'Unit', 'at x (' + (u.x || '') + ')', 'Under', 'Spans loaded',
                                               'Shear (' + (u.force || '') + ')', 'Moment (' + (u.moment || '') + ')']
      .map((h) => element('th', {scope: 'col', text: h})))));
  const body = element('tbody');
  const rowsOf = (label, unit, extreme) => {
    for (const [end, word] of [['max', 'largest'], ['min', 'smallest']]) {
      const e = extreme && extreme[end];
      if (!e) continue;
      body.append(element('tr', {},
        element('th', {scope: 'row', text: label}), element('td', {text: word}),
        element('td', {class: 'number value', text: rawNumber(e.value)}), element('td', {text: unit || ''}),
        element('td', {class: 'number', text: rawNumber(e.x) + (e.side ? ' ' + e.side : '')}),
        element('td', {text: e.combination || ''}), element('td', {text: loadedSpans(e.loaded)}),
        element('td', {class: 'number', text: rawNumber(e.shear)}),
        element('td', {class: 'number', text: rawNumber(e.moment)})));
    }
  };
  for (const r of envelope.reactions || []) rowsOf('R at ' + rawNumber(r.x) + (r.name ? ' (' + r.name + ')' : ''), u.force, r);
  const unitOfKind = {shear: u.force, moment: u.moment, deflection: u.deflection};
  for (const kind of ['shear', 'moment', 'deflection']) rowsOf(kind, unitOfKind[kind], envelope[kind]);
  table.append(body);
  return table;
}

function drawLimits(limits) {
  const box = $('limits');
  box.replaceChildren();
  if (!limits || limits.length === 0) return;
  const list = element('ul', {id: 'limit-list'});
  for (const l of limits) {
    list.append(element('li', {}, element('span', {class: l.pass ? 'pass' : 'fail', text: l.pass ? 'pass' : 'fail'}),
                        document.createTextNode(' ' + l.limit + ': ' + l.verdict)));
  }
  box.append(element('h3', {text: 'Limits'}), list);
}

// ---- Actions ----

function copy(text, what) {
  const done = () => { $('copied').textContent = what + ' copied.'; };
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(text).then(done, () => fallbackCopy(text, done));
  } else {
    fallbackCopy(text, done);
  }
}
function fallbackCopy(text, done) {
  const area = element('textarea', {'aria-hidden': 'true', style: 'position:fixed;left:-100vw'});
  area.value = text;
  document.body.append(area);
  area.select();
  const ok = document.execCommand('copy');
  area.remove();
  if (ok) done();
  else $('copied').textContent = 'Could not copy: select the text above.';
}

function saveSvg() {
  if (!page.svg) return;
  const url = URL.createObjectURL(new Blob([page.svg], {type: 'image/svg+xml'}));
  const name = (page.mode === 'case' ? page.caseProgram : 'beam') + '.svg';
  const a = element('a', {href: url, download: name});
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// ---- Units ----

// Switching the units keeps every value as it is: a bare number is given
// its unit of the old units, and the results are written in the new.
function switchUnits(units) {
  const old = page.units;
  if (old === units) return;
  for (const input of $('form').querySelectorAll('input[type="text"]')) {
    const unit = input.parentElement.querySelector('.unit');
    const quantity = unit && unit.dataset.quantity;
    if (quantity && bare.test(input.value.trim()) && old === 'us') {
      input.value = input.value.trim() + page.catalogue.quantities[quantity].us;
    } else if (quantity && bare.test(input.value.trim())) {
      input.value = withUnit(input.value, quantity, 'si');
    }
    input.dispatchEvent(new Event('input'));
  }
  page.units = units;
  for (const unit of document.querySelectorAll('.unit[data-quantity]')) {
    if (unit.dataset.quantity) unit.textContent = unitOf(unit.dataset.quantity);
  }
  update();
}

// ---- The test mode (#test) ----

// Runs every case with its example and a few beams through the form, as a
// user types them, and writes what the page then shows as JSON into
// #test-output, for the test to hold against the command line's own.
function setField(id, text) {
  const input = $(id);
  input.value = text;
  input.dispatchEvent(new Event('input'));
}

function shown() {
  const cells = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
  return {
    command: $('command').textContent,
    case_lines: $('case-lines').hidden ? null : $('case-lines').textContent,
    not_holding: cells('#case-lines .not-holding'),
    general: $('general').textContent,
    results: [...document.querySelectorAll('#results tbody tr')].map((tr) => ({
      name: tr.dataset.name, value: tr.querySelector('.value').textContent})),
    reactions: [...document.querySelectorAll('#reactions tbody tr')].map((tr) =>
      [...tr.children].map((td) => td.textContent)),
    extremes: [...document.querySelectorAll('#extremes tbody tr')].map((tr) =>
      [...tr.children].map((td) => td.textContent)),
    envelope: [...document.querySelectorAll('#envelope tbody tr')].map((tr) =>
      [...tr.children].map((td) => td.textContent)),
    combinations: [...document.querySelectorAll('#beam-table .combination')].map((d) => ({
      name: d.dataset.name,
      reactions: [...d.querySelectorAll('.reactions tbody tr')].map((tr) => [...tr.children].map((td) => td.textContent)),
      extremes: [...d.querySelectorAll('.extremes tbody tr')].map((tr) => [...tr.children].map((td) => td.textContent)),
    })),
    limits: cells('#limit-list li'),
    svg: page.svg,
    picture_drawn: !!document.querySelector('#picture svg'),
    status: $('status').textContent,
    messages: Object.fromEntries([...document.querySelectorAll('[aria-invalid="true"]')].map((e) => {
      const box = e.closest('.row') || e.closest('.field');
      return [e.id, box.querySelector('.message').textContent];
    })),
    overflow: document.documentElement.scrollWidth > document.documentElement.clientWidth,
  };
}

function testMode() {
  const report = {cases: [], beams: [], bad_input: null, units: null};
  for (const group of page.catalogue.groups) {
    for (const c of group.cases) {
      showCase(c.program, false);
      // Typed afresh, field by field, as a user would.
      for (const word of c.example.split(' ')) {
        const [name, value] = word.split('=');
        setField('in-' + name, value);
      }
      report.cases.push({program: c.program, example: c.example, shown: shown()});
    }
  }
  // A bad value at a field: its message there, nothing else changed.
  showCase('girder8', false);
  const before = shown();
  setField('in-a', '6x');
  const after = shown();
  setField('in-P', '10kN/m');
  const both = shown();
  setField('in-a', page.good['in-a']);
  setField('in-P', page.good['in-P']);
  report.bad_input = {before, after, both, mended: shown()};
  // SI units: the same beam, its values written in SI.
  switchUnits('si');
  report.units = {si: shown()};
  switchUnits('us');
  // A few beams, built in the form.
  const beams = [
    firstBeam(),
    {L: '24', E: '29e6', I: '500', supports: [{kind: 'pin', x: '0'}, {kind: 'pin', x: '18'}],
     loads: [{kind: 'wv', v1: '0', v2: '2', x1: '0', x2: '18'}, {kind: 'P', v1: '5', v2: '', x1: '24', x2: ''},
             {kind: 'M', v1: '10', v2: '', x1: '9', x2: ''}],
     points: [{x: '6'}, {x: '21'}]},
    {L: '10', E: '29000000', I: '1000', supports: [{kind: 'fixed', x: '0'}],
     loads: [{kind: 'P', v1: '10', v2: '', x1: '10', x2: ''}], points: []},
    {L: '20', E: '29000000', I: '800', supports: [{kind: 'fixed', x: '0'}, {kind: 'fixed', x: '20'}],
     loads: [{kind: 'w', v1: '1.5', v2: '', x1: '5', x2: '15'}], points: [{x: '10'}]},
    {L: '30', E: '29000000', I: '1000',
     supports: [{kind: 'fixed', x: '0'}, {kind: 'hinge', x: '10'}, {kind: 'pin', x: '30'}],
     loads: [{kind: 'P', v1: '10', v2: '', x1: '20', x2: ''}], points: []},
    // A propped cantilever whose prop is a spring.
    {L: '10', E: '29000ksi', I: '500', supports: [{kind: 'fixed', x: '0', name: 'wall'}, {kind: 'pin', x: '10', k: '50', name: 'prop'}],
     loads: [{kind: 'P', v1: '10', v2: '', x1: '10', x2: '', name: 'tip'}], points: [{x: '5', name: 'mid'}]},
    // Two spans under dead and live load, the live load placed span by span.
    {L: '30', E: '29000ksi', I: '984', supports: [{kind: 'pin', x: '0'}, {kind: 'pin', x: '12'}, {kind: 'pin', x: '30'}],
     loads: [{kind: 'w', v1: '0.75', v2: '', x1: '0', x2: '30', type: 'D'},
             {kind: 'w', v1: '1.5', v2: '', x1: '0', x2: '30', type: 'L'}],
     points: [], combos: 'lrfd', pattern: ['L'], limits: 'L:L/360'},
    // In SI: a semi-rigid end, a support that settles and one that turns,
    // the code's allowable-stress combinations and one of the user's own.
    {L: '9', E: '200GPa', I: '300e6mm4', units: 'si',
     supports: [{kind: 'fixed', x: '0', kr: '20000'}, {kind: 'pin', x: '5', settle: '6'},
                {kind: 'fixed', x: '9', turn: '0.001'}],
     loads: [{kind: 'w', v1: '10', v2: '', x1: '0', x2: '9', type: 'D'},
             {kind: 'P', v1: '40', v2: '', x1: '7', x2: '', type: 'L'},
             {kind: 'wv', v1: '0', v2: '4', x1: '0', x2: '5', type: 'S'}],
     points: [{x: '2.5'}], combos: 'asd', combo: '1.2D + 1.6L + 0.5S', pattern: ['L', 'S'], limits: 'D+L:L/240 20mm'},
  ];
  for (const b of beams) {
    page.beam = b;
    page.limits = b.limits || 'L/360';
    page.units = b.units || 'us';
    showBeam(false);
    report.beams.push({args: page.command.slice(1), shown: shown()});
  }
  page.units = 'us';
  // A bad part of a support, own combination or missing load type: each
  // told at its field.
  page.beam = beams[5];
  page.limits = '';
  showBeam(false);
  const springBefore = shown();
  setField('sup1-k', '50kN');
  const badK = shown();
  setField('sup1-k', '-50');
  const negativeK = shown();
  setField('sup1-k', '50');
  setField('sup1-name', 'the prop');
  const badName = shown();
  page.beam = beams[6];
  page.limits = beams[6].limits;
  showBeam(false);
  const partsBefore = shown();
  setField('combo', '1.2D+1.6X');
  const badCombo = shown();
  setField('combo', '');
  for (const id of ['load0-type', 'load1-type']) {
    $(id).value = '';
    $(id).dispatchEvent(new Event('change'));
  }
  const noType = shown();
  report.parts_bad = {spring: springBefore, k: badK, negative_k: negativeK, name: badName, before: partsBefore,
                      combo: badCombo, type: noType};
  // A beam's bad value at its field.
  page.beam = firstBeam();
  page.limits = '';
  showBeam(false);
  const beamBefore = shown();
  setField('load1-v1', '3.3kN');
  report.beam_bad_input = {before: beamBefore, after: shown()};
  setField('load1-v1', '3.3');
  // Inputs refused as a whole: said under the form, the results kept.
  document.querySelector('[aria-label="Remove support 3"]').click();
  const holding = shown();
  document.querySelector('[aria-label="Remove support 2"]').click();
  report.beam_refused = {before: holding, after: shown()};
  page.beam = firstBeam();
  showCase('girder10', false);
  const refusedBefore = shown();
  setField('in-a', '7');
  report.case_refused = {before: refusedBefore, after: shown()};
  page.limits = '';
  showCase('girder8', false);
  $('test-output').textContent = JSON.stringify(report);
  $('test-output').hidden = false;
  document.title = 'beamcalc test done';
}

// ---- Start ----

function start() {
  page.catalogue = JSON.parse(Module.ccall('page_catalogue', 'string', [], []));
  $('version').textContent = page.catalogue.version;
  $('loading').hidden = true;
  $('layout').hidden = false;
  drawCatalogue(null);
  $('find').addEventListener('input', find);
  for (const radio of document.querySelectorAll('input[name="units"]')) {
    radio.addEventListener('change', () => switchUnits(radio.value));
  }
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', () => {
      $('pick').hidden = radio.value !== 'case';
      $('layout').classList.toggle('beam', radio.value !== 'case');
      if (radio.value === 'case') showCase(page.caseProgram, true);
      else showBeam(true);
    });
  }
  $('copy-command').addEventListener('click', () => copy(commandLine(page.command), 'Command line'));
  $('copy-json').addEventListener('click', () => copy(page.json, 'JSON'));
  $('save-svg').addEventListener('click', saveSvg);
  $('print').addEventListener('click', () => window.print());
  showCase('girder8', false);
  // When the page could first be used, for the bench.
  document.documentElement.dataset.ready = String(performance.now());
  if (location.hash === '#test') testMode();
}

// Read by emscripten's script, which follows this one; everything else
// of this script stays out of the page's global names, which it has.
window.Module = {onRuntimeInitialized: start};
})();

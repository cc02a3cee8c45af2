// A client of Chromium's DevTools protocol for the page's test and bench:
// headless Chromium, the network off (every request goes to a proxy that
// is not there), spoken to over a pipe, with no package beyond Node's own.
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');

// The DevTools protocol over a pipe: JSON messages ended by a NUL byte,
// written to the browser's fd 3 and read from its fd 4.
function startBrowser(chromium) {
  const browser = spawn(chromium, [
    '--headless', '--disable-gpu', '--no-sandbox', '--remote-debugging-pipe',
    '--proxy-server=127.0.0.1:9', '--no-first-run', '--no-default-browser-check',
    '--user-data-dir=' + fs.mkdtempSync(require('os').tmpdir() + '/beamcalc_page.'), 'about:blank',
  ], {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
  const pending = new Map();
  const listeners = [];
  let nextId = 1;
  let buffer = '';
  browser.stdio[4].on('data', (chunk) => {
    buffer += chunk.toString('utf8');
    let end;
    while ((end = buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffer.slice(0, end));
      buffer = buffer.slice(end + 1);
      if (message.id && pending.has(message.id)) {
        const {resolve, reject} = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else {
        for (const listen of listeners) listen(message);
      }
    }
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = nextId++;
    pending.set(id, {resolve, reject});
    browser.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
  });
  return {browser, send, listen: (f) => listeners.push(f)};
}

// A page of its own in the browser: {send(method, params), listen(f)},
// its commands and events.
async function openPage(b) {
  const {targetId} = await b.send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await b.send('Target.attachToTarget', {targetId, flatten: true});
  return {
    send: (method, params) => b.send(method, params, sessionId),
    evaluate: async (expression) => (await b.send('Runtime.evaluate',
      {expression, returnByValue: true, awaitPromise: true}, sessionId)).result.value,
    close: () => b.send('Target.closeTarget', {targetId}),
  };
}

module.exports = {startBrowser, openPage};

// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the game's WebAssembly module: it shows the game's picture on the canvas at
// the largest whole factor that fits, turns mouse and touch into the game's presses, moves and
// releases, keeps the HTML menu bar in step with the game's menu items, draws the game's text
// with the canvas in IPAGothic, plays the sound effects with Web Audio on one channel, shows
// message boxes as a modal dialog, drives the game's timers on the browser's clock, and loads
// the demo data or a player's own data folder (into memory only). `window.ostaveen` offers the
// replay language and the live state line to tests and to curious players.
'use strict';

(() => {
  const kWidth = 640;
  const kHeight = 480;
  const kFontUrl = 'fonts/ipag.ttf';
  const kFontFamily = 'IPAGothic';
  // The files of a data set, by the names the game gives them.
  const kArchive = 'data/pela_t.red';
  const kSounds = ['data/wav/01.wav', 'data/wav/zr_6.wav', 'data/wav/03.wav', 'data/wav/04.wav'];

  const screen = document.getElementById('screen');
  const screenContext = screen.getContext('2d');
  const menubar = document.getElementById('menubar');
  const tray = document.getElementById('tray');
  const status = document.getElementById('status');
  const dialog = document.getElementById('message');
  const dialogText = document.getElementById('message-text');
  const ended = document.getElementById('ended');

  // A page address may fix the deals, as --seed does: index.html?seed=20261218.
  const fixedSeed = new URLSearchParams(location.search).get('seed') || '';

  let M = null;             // the game's module
  let dataSet = null;       // {files: Map(game name -> bytes), label}
  let dataRootNo = 0;       // each data set gets a fresh folder in the module's file system
  let dataRoot = '';

  // ---- Calls into the module --------------------------------------------------------------

  // Runs f with `text` as a NUL-terminated UTF-8 string in the module's memory.
  function withCString(text, f) {
    const bytes = new TextEncoder().encode(text);
    const at = M._malloc(bytes.length + 1);
    M.HEAPU8.set(bytes, at);
    M.HEAPU8[at + bytes.length] = 0;
    try {
      return f(at);
    } finally {
      M._free(at);
    }
  }

  function seedText(seed) {
    return seed === undefined || seed === null ? '' : String(seed);
  }

  // ---- The game's timers on the browser's clock ---------------------------------------------

  let tickTimeout = 0;
  function schedule(msToNext) {
    clearTimeout(tickTimeout);
    tickTimeout = 0;
    if (msToNext >= 0) tickTimeout = setTimeout(runTicks, Math.ceil(msToNext));
  }
  function runTicks() {
    tickTimeout = 0;
    schedule(M._ostaveen_run_due_ticks());
  }
  // After every event the game may have started, stopped or re-timed a timer.
  function afterEvent() {
    schedule(M._ostaveen_ms_to_next_tick());
  }

  // ---- The picture --------------------------------------------------------------------------

  let framePending = false;
  function paint() {
    framePending = false;
    if (!M) return;
    const at = M._ostaveen_screen_rgba();
    const pixels = new Uint8ClampedArray(M.HEAPU8.buffer, at, kWidth * kHeight * 4);
    screenContext.putImageData(new ImageData(pixels, kWidth, kHeight), 0, 0);
  }
  function screenChanged() {
    if (framePending) return;
    framePending = true;
    requestAnimationFrame(paint);
  }

  // The largest whole factor of device pixels that fits the page, so every picture pixel is a
  // square of whole device pixels; on a screen too small for even one device pixel per picture
  // pixel at a good size (a phone), the picture is fitted to the page instead.
  function fitToPage() {
    const ratio = window.devicePixelRatio || 1;
    const availWidth = document.documentElement.clientWidth - 16;
    const availHeight = window.innerHeight - menubar.offsetHeight - tray.offsetHeight - 32;
    const factor = Math.floor(Math.min(availWidth * ratio / kWidth, availHeight * ratio / kHeight));
    let width = kWidth * factor / ratio;
    if (factor < 1 || (factor === 1 && ratio > 1)) {
      width = Math.max(160, Math.min(availWidth, availHeight * kWidth / kHeight));
    }
    screen.style.width = `${width}px`;
    screen.style.height = `${width * kHeight / kWidth}px`;
    menubar.style.width = `${width}px`;
  }

  // ---- Mouse and touch ----------------------------------------------------------------------

  const kPress = 0, kRelease = 1, kMove = 2;
  function send(kind, button, clientX, clientY) {
    if (!M) return;
    const box = screen.getBoundingClientRect();
    const x = Math.floor((clientX - box.left) * kWidth / box.width);
    const y = Math.floor((clientY - box.top) * kHeight / box.height);
    M._ostaveen_mouse(kind, button, x, y);
    afterEvent();
  }

  // The mouse: the press and release of the left, middle and right buttons, and the moves (the
  // side buttons are no button of the game's, and do not page back here either). A press on
  // the picture holds the mouse until the last button is up, as a window does, so the release
  // and the moves in between reach the game even off the picture.
  let buttonsHeld = 0;
  screen.addEventListener('mousedown', (e) => {
    e.preventDefault();
    if (e.button > 2) return;
    unlockAudio();
    buttonsHeld |= 1 << e.button;
    send(kPress, e.button, e.clientX, e.clientY);
  });
  screen.addEventListener('mouseup', (e) => {
    if (e.button > 2) e.preventDefault();
  });
  window.addEventListener('mouseup', (e) => {
    if (!(buttonsHeld & (1 << e.button))) return;
    buttonsHeld &= ~(1 << e.button);
    unlockAudio();
    send(kRelease, e.button, e.clientX, e.clientY);
  });
  window.addEventListener('mousemove', (e) => {
    if (buttonsHeld || e.target === screen) send(kMove, 0, e.clientX, e.clientY);
  });
  screen.addEventListener('contextmenu', (e) => e.preventDefault());

  // Touch and pen: a finger is the left button. It has no hover, so it moves to where it lands
  // first, as a mouse would have. Cancelling the pointer's default keeps the browser from
  // sending mouse events of its own for it.
  const fingers = new Set();
  screen.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') return;
    e.preventDefault();
    if (fingers.size) return;  // one finger plays; others are ignored
    fingers.add(e.pointerId);
    screen.setPointerCapture(e.pointerId);
    send(kMove, 0, e.clientX, e.clientY);
    send(kPress, 0, e.clientX, e.clientY);
  });
  screen.addEventListener('pointermove', (e) => {
    if (fingers.has(e.pointerId)) send(kMove, 0, e.clientX, e.clientY);
  });
  for (const type of ['pointerup', 'pointercancel']) {
    screen.addEventListener(type, (e) => {
      if (!fingers.delete(e.pointerId)) return;
      unlockAudio();
      send(kRelease, 0, e.clientX, e.clientY);
    });
  }

  // ---- Text ---------------------------------------------------------------------------------

  // The window places a text by its top-left corner: the baseline lies one ascent below, and a
  // solid brush paints a box one ascent plus one descent high. Both are measured as the window
  // measures them, from the font's own tables, so texts stand at the same pixels.
  let fontMetrics = {unitsPerEm: 2048, ascender: 1802, descender: 401};

  function readFontMetrics(buffer) {
    const view = new DataView(buffer);
    const tables = new Map();
    const count = view.getUint16(4);
    for (let i = 0; i < count; ++i) {
      const at = 12 + 16 * i;
      const tag = String.fromCharCode(view.getUint8(at), view.getUint8(at + 1),
                                      view.getUint8(at + 2), view.getUint8(at + 3));
      tables.set(tag, view.getUint32(at + 8));
    }
    if (!tables.has('head') || !tables.has('hhea') || !tables.has('OS/2')) return fontMetrics;
    return {
      unitsPerEm: view.getUint16(tables.get('head') + 18),
      ascender: view.getInt16(tables.get('hhea') + 4),
      descender: view.getUint16(tables.get('OS/2') + 76),  // usWinDescent
    };
  }

  // The boxes of the last texts drawn, for a test to tell text from picture (the live game's
  // text differs in its pixels from the window's, not in its place).
  let textBoxes = [];

  const textCanvas = document.createElement('canvas');
  const textContext = textCanvas.getContext('2d', {willReadFrequently: true});

  function cssColour(c) {
    return `rgb(${(c >> 16) & 255}, ${(c >> 8) & 255}, ${c & 255})`;
  }

  // Draws one line of text into the module's 32-bit picture at `pixels` (blue, green, red and
  // an unused byte a pixel): the piece of the picture the text can touch is copied to a
  // scratch canvas, the text is drawn there, and the piece is copied back.
  function drawText(heap, pixels, width, height, stride, x, y, text, sizePx, colour, solid,
                    brush) {
    const font = `${sizePx}px ${kFontFamily}`;
    textContext.font = font;
    const advance = Math.round(textContext.measureText(text).width);
    const ascent = Math.round(fontMetrics.ascender * sizePx / fontMetrics.unitsPerEm);
    const descent = Math.round(fontMetrics.descender * sizePx / fontMetrics.unitsPerEm);
    const room = Math.ceil(sizePx / 2);  // for glyphs that reach past their advance
    const left = Math.max(0, x - room), top = Math.max(0, y - room);
    const right = Math.min(width, x + advance + room);
    const bottom = Math.min(height, y + ascent + descent + room);
    if (textBoxes.length < 1000) {
      textBoxes.push({x, y, width: advance, height: ascent + descent, text});
    }
    const w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    if (textCanvas.width < w || textCanvas.height < h) {
      textCanvas.width = Math.max(textCanvas.width, w);
      textCanvas.height = Math.max(textCanvas.height, h);
    }
    const piece = textContext.createImageData(w, h);
    const rgba = piece.data;
    for (let row = 0; row < h; ++row) {
      let from = pixels + (top + row) * stride + left * 4;
      let to = row * w * 4;
      for (let col = 0; col < w; ++col, from += 4, to += 4) {
        rgba[to] = heap[from + 2];
        rgba[to + 1] = heap[from + 1];
        rgba[to + 2] = heap[from];
        rgba[to + 3] = 255;
      }
    }
    textContext.putImageData(piece, 0, 0);
    textContext.font = font;
    if (solid) {
      textContext.fillStyle = cssColour(brush);
      textContext.fillRect(x - left, y - top, advance, ascent + descent);
    }
    textContext.fillStyle = cssColour(colour);
    textContext.textBaseline = 'alphabetic';
    textContext.fillText(text, x - left, y - top + ascent);
    const drawn = textContext.getImageData(0, 0, w, h).data;
    for (let row = 0; row < h; ++row) {
      let to = pixels + (top + row) * stride + left * 4;
      let from = row * w * 4;
      for (let col = 0; col < w; ++col, from += 4, to += 4) {
        heap[to] = drawn[from + 2];
        heap[to + 1] = drawn[from + 1];
        heap[to + 2] = drawn[from];
      }
    }
  }

  // ---- Sound: one channel, a new effect cuts off the one still playing -----------------------

  let audio = null;                // the AudioContext, made at the player's first press
  const decoded = new Map();       // file path -> Promise of an AudioBuffer (or null)
  let playing = null;
  let soundNo = 0;

  // Browsers let a page sound only after the player has done something on it.
  function unlockAudio() {
    if (audio === null) {
      try {
        audio = new AudioContext();
      } catch (e) {
        audio = false;  // no sound on this browser; the game goes on silently
      }
    }
    if (audio && audio.state === 'suspended') audio.resume();
  }

  function decode(path) {
    if (!decoded.has(path)) {
      let bytes = null;
      try {
        bytes = M.FS.readFile(path);
      } catch (e) {
        return Promise.resolve(null);
      }
      // An offline context decodes before the player's first press; a file that cannot be
      // played stays silent, as the game's sound player does.
      const decoder = new OfflineAudioContext(1, 1, 44100);
      decoded.set(path, decoder.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
          bytes.byteOffset + bytes.byteLength)).catch(() => null));
    }
    return decoded.get(path);
  }

  function playSound(path) {
    const no = ++soundNo;
    if (playing) {
      playing.stop();
      playing = null;
    }
    decode(path).then((buffer) => {
      if (no !== soundNo || !buffer || !audio) return;
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.onended = () => {
        if (playing === source) playing = null;
      };
      source.start();
      playing = source;
    });
  }

  // ---- Message boxes ------------------------------------------------------------------------

  // A modal dialog: the picture and the menu take no input while it is open, the timers go on,
  // as they do under a window's message box. Messages that come while one is open wait in turn.
  const messages = [];
  function showMessage(text, isError) {
    if (isError) console.error(`ostaveen: ${text}`);
    messages.push({text, isError});
    if (!dialog.open) nextMessage();
  }
  function nextMessage() {
    const m = messages.shift();
    if (!m) return;
    dialogText.textContent = m.text;
    dialog.classList.toggle('error', m.isError);
    dialog.showModal();
  }
  dialog.addEventListener('close', nextMessage);

  // ---- The menu bar -------------------------------------------------------------------------

  const menuElements = new Map();  // component name -> {element, caption, check, item}

  function closeMenus() {
    for (const open of menubar.querySelectorAll('.open')) open.classList.remove('open');
  }
  function menuIsOpen() {
    return menubar.querySelector('.menu.open') !== null;
  }

  function choose(name) {
    closeMenus();
    if (menubar.contains(document.activeElement)) document.activeElement.blur();
    withCString(name, (at) => M._ostaveen_choose_menu(at));
    afterEvent();
  }

  function buildItem(item, inList) {
    if (!inList) {
      // A title of the menu bar: opens its list, or is a command itself.
      const wrapper = document.createElement('div');
      wrapper.className = 'menu';
      const title = document.createElement('button');
      title.setAttribute('role', 'menuitem');
      wrapper.append(title);
      if (item.children.length) {
        title.setAttribute('aria-haspopup', 'true');
        wrapper.append(buildList(item.children));
        title.addEventListener('click', () => {
          const wasOpen = wrapper.classList.contains('open');
          closeMenus();
          if (!wasOpen) wrapper.classList.add('open');
        });
        title.addEventListener('mouseenter', () => {
          if (menuIsOpen() && !wrapper.classList.contains('open')) {
            closeMenus();
            wrapper.classList.add('open');
          }
        });
      } else {
        title.addEventListener('click', () => choose(item.name));
      }
      menuElements.set(item.name, {element: wrapper, caption: title, check: null, title});
      updateItem(item.name, item.caption, item.checked, item.enabled, item.visible);
      return wrapper;
    }
    const li = document.createElement('li');
    li.setAttribute('role', 'menuitem');
    li.tabIndex = -1;
    const check = document.createElement('span');
    check.className = 'check';
    const caption = document.createElement('span');
    caption.className = 'caption';
    li.append(check, caption);
    if (item.children.length) {
      li.classList.add('sub');
      li.setAttribute('aria-haspopup', 'true');
      li.append(buildList(item.children));
      const open = () => {
        if (li.classList.contains('disabled')) return;
        for (const sibling of li.parentElement.children) sibling.classList.remove('open');
        li.classList.add('open');
      };
      li.addEventListener('mouseenter', open);
      li.addEventListener('click', (e) => {
        e.stopPropagation();
        if (e.target === li || e.target.parentElement === li) open();
      });
    } else {
      li.addEventListener('mouseenter', () => {
        for (const sibling of li.parentElement.children) sibling.classList.remove('open');
      });
      li.addEventListener('click', (e) => {
        e.stopPropagation();
        if (!li.classList.contains('disabled')) choose(item.name);
      });
    }
    menuElements.set(item.name, {element: li, caption, check, title: null});
    updateItem(item.name, item.caption, item.checked, item.enabled, item.visible);
    return li;
  }

  function buildList(children) {
    const ul = document.createElement('ul');
    ul.setAttribute('role', 'menu');
    for (const child of children) ul.append(buildItem(child, true));
    return ul;
  }

  function buildMenuBar() {
    menuElements.clear();
    menubar.replaceChildren();
    const tree = JSON.parse(M.UTF8ToString(M._ostaveen_menu_tree()));
    for (const item of tree) menubar.append(buildItem(item, false));
  }

  function updateItem(name, caption, checked, enabled, visible) {
    const e = menuElements.get(name);
    if (!e) return;  // the bar is being built, and reads the items afresh
    e.caption.textContent = caption;
    e.element.hidden = !visible;
    if (e.title) {
      e.title.disabled = !enabled;
    } else {
      e.check.textContent = checked ? '✓' : '';
      e.element.classList.toggle('disabled', !enabled);
      e.element.setAttribute('aria-disabled', String(!enabled));
      e.element.setAttribute('aria-checked', String(checked));
    }
  }

  document.addEventListener('click', (e) => {
    if (!menubar.contains(e.target)) closeMenus();
  });
  // The keyboard reaches the menu bar only, with a desktop's menu keys: F10 or Alt to the bar,
  // arrows to move, Enter or Space to choose, Escape to leave.
  const titles = () => [...menubar.querySelectorAll('.menu:not([hidden]) > button:not(:disabled)')];
  const itemsOf = (ul) => [...ul.children].filter((li) => !li.hidden);
  function openTitle(title, focusFirst) {
    closeMenus();
    const wrapper = title.parentElement;
    const list = wrapper.querySelector(':scope > ul');
    title.focus();
    if (!list) return;
    wrapper.classList.add('open');
    if (focusFirst) itemsOf(list)[0]?.focus();
  }
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F10' || (e.key === 'Alt' && !e.repeat)) {
      const first = titles()[0];
      if (first) {
        e.preventDefault();
        first.focus();
      }
      return;
    }
    if (!menubar.contains(document.activeElement)) {
      if (e.key === 'Escape') closeMenus();
      return;
    }
    const at = document.activeElement;
    const step = {ArrowRight: 1, ArrowLeft: -1, ArrowDown: 1, ArrowUp: -1}[e.key];
    if (e.key === 'Escape') {
      const title = at.closest('.menu')?.querySelector(':scope > button');
      closeMenus();
      title?.focus();
    } else if (at.tagName === 'BUTTON') {
      const all = titles();
      if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
        const next = all[(all.indexOf(at) + step + all.length) % all.length];
        if (menuIsOpen()) openTitle(next, true); else next.focus();
      } else if (e.key === 'ArrowDown') {
        openTitle(at, true);
      } else {
        return;
      }
    } else if (at.tagName === 'LI') {
      const list = at.parentElement;
      const items = itemsOf(list);
      const inSub = list.parentElement.tagName === 'LI';
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        items[(items.indexOf(at) + step + items.length) % items.length].focus();
      } else if (e.key === 'ArrowRight' && at.classList.contains('sub')) {
        at.dispatchEvent(new MouseEvent('mouseenter'));
        itemsOf(at.querySelector(':scope > ul'))[0]?.focus();
      } else if (e.key === 'ArrowLeft' && inSub) {
        list.parentElement.classList.remove('open');
        list.parentElement.focus();
      } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
        const all = titles();
        const title = at.closest('.menu').querySelector(':scope > button');
        openTitle(all[(all.indexOf(title) + step + all.length) % all.length], true);
      } else if (e.key === 'Enter' || e.key === ' ') {
        if (at.classList.contains('sub')) {
          at.dispatchEvent(new MouseEvent('mouseenter'));
          itemsOf(at.querySelector(':scope > ul'))[0]?.focus();
        } else {
          at.click();
        }
      } else {
        return;
      }
    } else {
      return;
    }
    e.preventDefault();
  });

  // ---- The end of the game ------------------------------------------------------------------

  function formClosed() {
    schedule(-1);
    closeMenus();
    ended.hidden = false;
  }
  document.getElementById('again').addEventListener('click', () => {
    ended.hidden = true;
    startGame(dataSet);
  });

  // ---- Data sets ----------------------------------------------------------------------------

  function removeTree(FS, path) {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const child = `${path}/${name}`;
      if (FS.isDir(FS.stat(child).mode)) {
        removeTree(FS, child);
      } else {
        FS.unlink(child);
      }
    }
    FS.rmdir(path);
  }

  function makeFolders(FS, path) {
    let at = '';
    for (const part of path.split('/').filter(Boolean)) {
      at += `/${part}`;
      try {
        FS.mkdir(at);
      } catch (e) {
        // already there
      }
    }
  }

  // A new game on a data set: its files go into a fresh folder of the module's memory file
  // system (the previous set's folder goes), and the game starts from its very beginning.
  function startGame(set) {
    dataSet = set;
    const FS = M.FS;
    if (dataRoot) removeTree(FS, dataRoot);
    dataRoot = `/games/${++dataRootNo}`;
    for (const [name, bytes] of set.files) {
      makeFolders(FS, `${dataRoot}/${name.slice(0, name.lastIndexOf('/'))}`);
      FS.writeFile(`${dataRoot}/${name}`, bytes);
    }
    decoded.clear();
    for (const name of kSounds) decode(`${dataRoot}/${name}`);
    ended.hidden = true;
    withCString(dataRoot, (root) => withCString(fixedSeed, (seed) => {
      M._ostaveen_start(root, seed);
    }));
    document.title = M.UTF8ToString(M._ostaveen_caption()) || document.title;
    buildMenuBar();
    fitToPage();
    screenChanged();
    afterEvent();
    status.textContent = `Playing ${set.label}.`;
  }

  async function fetchDemo() {
    const files = new Map();
    await Promise.all([kArchive, ...kSounds].map(async (name) => {
      const response = await fetch(`demo/${name}`);
      if (response.ok) files.set(name, new Uint8Array(await response.arrayBuffer()));
    }));
    return {files, label: 'the demo data'};
  }

  // A player's folder: the archive is found wherever it lies in what was chosen or dropped
  // (letter case aside), and the sounds in the wav folder beside it.
  async function dataSetOf(entries, label) {
    const byPath = new Map(entries.map(({path, file}) => [path.toLowerCase(), file]));
    const archives = [...byPath.keys()].filter((p) => p.split('/').pop() === 'pela_t.red');
    if (!archives.length) return null;
    archives.sort((a, b) => a.length - b.length);
    const folder = archives[0].slice(0, archives[0].length - 'pela_t.red'.length);
    const files = new Map();
    files.set(kArchive, new Uint8Array(await byPath.get(archives[0]).arrayBuffer()));
    for (const name of kSounds) {
      const file = byPath.get(`${folder}wav/${name.slice('data/wav/'.length)}`);
      if (file) files.set(name, new Uint8Array(await file.arrayBuffer()));
    }
    return {files, label};
  }

  async function useEntries(entries, label) {
    try {
      const set = await dataSetOf(entries, label);
      if (!set) {
        status.textContent = `No data/pela_t.red in ${label}; still playing ${dataSet.label}.`;
        return;
      }
      startGame(set);
    } catch (e) {
      status.textContent = `Cannot read ${label}: ${e.message}`;
    }
  }

  document.getElementById('pick').addEventListener('change', (e) => {
    const files = [...e.target.files];
    e.target.value = '';
    if (!files.length) return;
    const top = (files[0].webkitRelativePath || files[0].name).split('/')[0];
    useEntries(files.map((file) => ({path: file.webkitRelativePath || file.name, file})),
               `your data from ${top}`);
  });

  // Dropped folders are walked through the browser's file system entries.
  async function walk(entry, path, out) {
    if (entry.isFile) {
      const file = await new Promise((ok, fail) => entry.file(ok, fail));
      out.push({path: path + entry.name, file});
      return;
    }
    if (!entry.isDirectory) return;
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((ok, fail) => reader.readEntries(ok, fail));
      if (!batch.length) break;
      for (const child of batch) await walk(child, `${path}${entry.name}/`, out);
    }
  }
  window.addEventListener('dragover', (e) => {
    e.preventDefault();
    document.body.classList.add('dragging');
  });
  window.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  window.addEventListener('drop', async (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    if (!M) return;
    const entries = [...e.dataTransfer.items].map((i) => i.webkitGetAsEntry()).filter(Boolean);
    const out = [];
    for (const entry of entries) await walk(entry, '', out);
    useEntries(out, `your data from ${entries.length ? entries[0].name : 'the drop'}`);
  });

  // ---- For tests and players: the replay language and the state line -----------------------

  function runReplay(text, seed) {
    enterReplayFolder();
    const code = withCString(String(text), (t) =>
      withCString(seedText(seed), (s) => M._ostaveen_replay(t, s)));
    return {
      code,
      out: M.UTF8ToString(M._ostaveen_replay_output()),
      err: M.UTF8ToString(M._ostaveen_replay_errors()),
    };
  }
  // Screenshots of a replay land in /replay of the module's file system.
  function enterReplayFolder() {
    makeFolders(M.FS, '/replay');
    M.FS.chdir('/replay');
  }

  let started;
  const ready = new Promise((resolve) => {
    started = resolve;
  });

  window.ostaveen = {
    ready,
    // Runs a replay on the virtual clock, on the data set in play, and returns the lines that
    // `ostaveen --replay FILE --seed SEED` prints (seed: a number, a BigInt, a string, or
    // nothing for clock-seeded deals).
    replay: (text, seed) => runReplay(text, seed).out,
    // The same, with the exit code and the report of a malformed line.
    runReplay,
    // The live game's state line, as an object.
    state: () => JSON.parse(M.UTF8ToString(M._ostaveen_state())),
    // A file of the module's file system (e.g. '/replay/01_title.png').
    readFile: (path) => M.FS.readFile(path),
    // The boxes ({x, y, width, height, text}, picture pixels) of the texts drawn since the last
    // call.
    textBoxes: () => textBoxes.splice(0),
  };

  // ---- Start --------------------------------------------------------------------------------

  async function main() {
    const page = {drawText, playSound, showMessage, menuChanged: updateItem, screenChanged,
                  formClosed};
    const [module, fontBuffer, demo] = await Promise.all([
      createOstaveenModule({page}),
      fetch(kFontUrl).then((r) => {
        if (!r.ok) throw new Error(`${kFontUrl}: ${r.status}`);
        return r.arrayBuffer();
      }),
      fetchDemo(),
    ]);
    M = module;
    fontMetrics = readFontMetrics(fontBuffer);
    const face = new FontFace(kFontFamily, fontBuffer);
    await face.load();
    document.fonts.add(face);
    window.addEventListener('resize', fitToPage);
    startGame(demo);
    started();
  }

  main().catch((e) => {
    status.textContent = `The game could not start: ${e.message}`;
    console.error(e);
  });
})();

// A phone's first visit through a slow link: node slow-link-test.mjs PAGE_FOLDER SHOTS. A server
// sends every byte through one throttle of 1.6 Mbit/s (QUORAX_LINK_MBITS to measure another) with
// 150 ms before each response, to headless Chromium as a landscape phone whose CPU is slowed four
// times, in a fresh profile. Tapped as soon as it offers to play, the page must show the title
// having been sent at most 1.6 MB; the time it took is printed, as is every file fetched. The
// title's piece must then be heard (the page's sound output, captured, against the piece's own
// spectrum and the hero's voice), the worker must keep all seven pieces within two minutes, and
// offline every land, and the win, must play its own piece. QUORAX_LINK_ONLY_TITLE=1 stops after
// the title's measurement. Screenshots are kept in SHOTS; exits 1 at the first check that fails.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { deflateSync } from "node:zlib";
import { brightness, check, launchWithProfile, serveSlowly, sleep, waitFor } from "./page-tools.mjs";

const [folder, shots] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shots, { recursive: true });
const mbits = Number(process.env.QUORAX_LINK_MBITS || 1.6);
const onlyTitle = process.env.QUORAX_LINK_ONLY_TITLE === "1";
const titleBytesLimit = 1600000;
const pieces = ["MusicTitle.ogg", "MusicLand1.ogg", "MusicLand2.ogg", "MusicLand3.ogg", "MusicLand4.ogg", "MusicLand5.ogg", "MusicWin.ogg"];
const winFromF4 = readFileSync(new URL("../../tests/replays/win_from_F4.run", import.meta.url), "utf8");
const work = mkdtempSync(join(tmpdir(), "quorax-slow-"));
const phone = { width: 915, height: 412 };

const seconds = (ms) => `${(ms / 1000).toFixed(1)} s`;
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
function printTable(what, entries) {
  console.log(`web: ${what}`);
  console.log("web:   file                       status      bytes     sent   asked  1st byte  last byte");
  for (const e of entries) {
    const at = (ms) => (ms === null ? "-" : seconds(ms)).padStart(9);
    const end = e.aborted ? "  aborted" : at(e.last);
    console.log(`web:   ${e.path.padEnd(26)} ${String(e.status).padStart(6)} ${String(e.size).padStart(10)} ${String(e.sent).padStart(8)} ${at(e.asked)} ${at(e.first)} ${end}`);
  }
}

// Every node the page connects to its sound card is heard here too: a script node copies what
// reaches the card, mixed to mono, into window.soundHeard (the last 20 s or so, in blocks stamped
// with performance.now()). It reaches the card through a silent gain, for Chromium to run it.
function tapSound() {
  const connect = AudioNode.prototype.connect;
  const taps = new Map();
  const heard = (window.soundHeard = { rate: 0, blocks: [] });
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode && target.context instanceof AudioContext) {
      const context = target.context;
      if (!taps.has(context)) {
        const tap = context.createScriptProcessor(4096, 2, 1);
        const mute = context.createGain();
        mute.gain.value = 0;
        tap.onaudioprocess = (event) => {
          const input = event.inputBuffer;
          const left = input.getChannelData(0);
          const right = input.getChannelData(input.numberOfChannels - 1);
          heard.blocks.push({ at: performance.now(), samples: left.map((value, i) => (value + right[i]) / 2) });
          if (heard.blocks.length > 200) heard.blocks.shift();
        };
        connect.call(tap, mute);
        connect.call(mute, context.destination);
        taps.set(context, tap);
        heard.rate = context.sampleRate;
      }
      connect.call(this, taps.get(context));
    }
    return result;
  };
}

// The power spectrum of samples, averaged over 4096-point Hann windows hop apart, folded into 30
// bands spaced evenly in pitch from 60 Hz to 16 kHz, in dB.
const fftSize = 4096;
function fft(re, im) {
  const n = re.length;
  for (let i = 1, j = 0; i < n; ++i) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      [re[i], re[j]] = [re[j], re[i]];
      [im[i], im[j]] = [im[j], im[i]];
    }
  }
  for (let size = 2; size <= n; size <<= 1) {
    const angle = (-2 * Math.PI) / size;
    for (let start = 0; start < n; start += size) {
      for (let k = 0; k < size / 2; ++k) {
        const c = Math.cos(angle * k), s = Math.sin(angle * k);
        const a = start + k, b = a + size / 2;
        const tr = re[b] * c - im[b] * s, ti = re[b] * s + im[b] * c;
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
}
function bandProfile(samples, rate, hop = fftSize / 2) {
  const power = new Float64Array(fftSize / 2);
  let windows = 0;
  for (let start = 0; start + fftSize <= samples.length; start += hop, ++windows) {
    const re = new Float64Array(fftSize), im = new Float64Array(fftSize);
    for (let i = 0; i < fftSize; ++i) re[i] = samples[start + i] * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / (fftSize - 1)));
    fft(re, im);
    for (let k = 0; k < fftSize / 2; ++k) power[k] += re[k] * re[k] + im[k] * im[k];
  }
  const bands = 30, low = 60, high = 16000;
  const profile = [];
  for (let band = 0; band < bands; ++band) {
    const from = low * (high / low) ** (band / bands), to = low * (high / low) ** ((band + 1) / bands);
    let sum = 0, bins = 0;
    for (let k = Math.ceil((from * fftSize) / rate); (k * rate) / fftSize < to; ++k, ++bins) sum += power[k];
    profile.push(10 * Math.log10(sum / bins / windows + 1e-20));
  }
  return profile;
}
function correlation(a, b) {
  const mean = (x) => x.reduce((s, v) => s + v, 0) / x.length;
  const ma = mean(a), mb = mean(b);
  let ab = 0, aa = 0, bb = 0;
  for (let i = 0; i < a.length; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) ** 2;
    bb += (b[i] - mb) ** 2;
  }
  return aa && bb ? ab / Math.sqrt(aa * bb) : 0;
}
const rmsDb = (samples) => 10 * Math.log10(samples.reduce((s, v) => s + v * v, 0) / samples.length + 1e-20);

let server = null;
let context = null;
try {
  server = await serveSlowly(folder, { bitsPerSecond: mbits * 1e6, delayMs: 150 });
  context = await launchWithProfile(join(work, "profile"), { viewport: phone, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await context.addInitScript(tapSound);
  const page = context.pages()[0];
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });

  let shot = 0;
  async function screenshot(name) {
    const file = join(shots, `slow-${String(++shot).padStart(2, "0")}-${name}.png`);
    await page.locator("#canvas").screenshot({ path: file });
    return file;
  }
  const state = () => page.evaluate(() => Module.screenState()).catch(() => null);
  const screenIs = async (screen) => ((await state()) || {}).screen === screen;
  const musicIs = async (piece) => ((await state()) || {}).music === piece;
  // The panel's offer taken at once, a finger on its button, as a player waiting for it would.
  async function tapToPlay(limitMs) {
    await page.locator("#play").waitFor({ state: "visible", timeout: limitMs });
    const box = await page.locator("#play").boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }
  const shownBright = (name) =>
    waitFor(`${name} on the canvas`, async () => {
      const file = await screenshot(name);
      if (brightness(file) > 0.05) return file;
      shot -= 1;
      await sleep(300);
      return null;
    });
  async function hold(key, ms = 200) {
    await page.keyboard.down(key);
    await sleep(ms);
    await page.keyboard.up(key);
  }

  // The first visit, timed from the navigation; what the server sent up to the title.
  server.mark();
  await page.goto(server.url, { waitUntil: "commit" });
  await tapToPlay(600000);
  await waitFor("the title", () => screenIs("title"), 600000);
  const titleAt = server.now();
  const sentBeforeTitle = server.sent();
  const atTitle = server.log.map((entry) => ({ ...entry }));
  await shownBright("title");
  console.log(`web: at ${mbits} Mbit/s, the CPU slowed 4 times, the title showed ${seconds(titleAt)} after the navigation`);
  printTable("what the server had sent by then (bytes sent of each, and when it ended):", atTitle);
  check(sentBeforeTitle <= titleBytesLimit, `the server sent ${megabytes(sentBeforeTitle)} before the title (at most ${megabytes(titleBytesLimit)})`);

  if (!onlyTitle) {
    // The title's piece, heard: 3 s of the sound output, compared below with the piece's spectrum
    // and the voice's.
    await waitFor("the title's piece playing", () => musicIs("MusicTitle.ogg"), 60000);
    console.log(`web: the title's piece plays ${seconds(server.now() - titleAt)} after the title`);
    const from = await page.evaluate(() => performance.now());
    const captured = await waitFor("3 s of the page's sound", async () => {
      await sleep(500);
      return page.evaluate((from) => {
        const blocks = window.soundHeard.blocks.filter((block) => block.at > from);
        const samples = blocks.flatMap((block) => Array.from(block.samples));
        return samples.length >= 3 * window.soundHeard.rate ? { rate: window.soundHeard.rate, samples } : null;
      }, from);
    });

    // The worker keeps every piece, fetched after the title, for play with no network.
    const keptPieces = () =>
      page.evaluate(async () => {
        const kept = [];
        for (const name of (await caches.keys()).filter((key) => key.startsWith("quorax-")))
          for (const request of await (await caches.open(name)).keys()) kept.push(new URL(request.url).pathname.slice(1));
        return kept;
      });
    const missing = () => keptPieces().then((kept) => pieces.filter((piece) => !kept.includes(`music/${piece}`)));
    await waitFor("all seven pieces in the worker's cache", async () => {
      await sleep(1000);
      return (await missing()).length === 0;
    }, Math.max(1000, 120000 - (server.now() - titleAt))).catch(async (error) => {
      check(false, `${error.message}: ${(await missing()).join(" ")} still missing ${seconds(server.now() - titleAt)} after the title`);
    });
    for (const piece of pieces) {
      const fetched = server.log.filter((entry) => entry.path === `music/${piece}` && entry.last !== null);
      const when = fetched.map((entry) => `${seconds(entry.last)} (the title ${entry.last < titleAt ? "-" : "+"}${seconds(Math.abs(entry.last - titleAt))})`);
      console.log(`web:   music/${piece} came at ${when.join(", ") || "no time: it was never sent whole"}`);
    }
    check(true, `the worker's cache holds all seven pieces ${seconds(server.now() - titleAt)} after the title (at most 2 minutes)`);

    // The pieces as the worker kept them (nothing more crosses the link), and the voice as the
    // game holds it, decoded at the output's rate: windows spread evenly over the whole of each.
    const references = await page.evaluate(async ({ rate, size }) => {
      const decode = async (bytes) => {
        const sound = await new OfflineAudioContext(1, 1, rate).decodeAudioData(bytes);
        const channels = Array.from({ length: sound.numberOfChannels }, (_, c) => sound.getChannelData(c));
        const mono = channels[0].map((_, i) => channels.reduce((sum, channel) => sum + channel[i], 0) / channels.length);
        const count = Math.min(64, Math.floor(mono.length / size));
        const step = Math.floor((mono.length - size) / Math.max(1, count - 1));
        return Array.from({ length: count }, (_, w) => Array.from(mono.subarray(w * step, w * step + size))).flat();
      };
      const piece = async (name) => decode(await (await caches.match(`music/${name}`)).arrayBuffer());
      return {
        title: await piece("MusicTitle.ogg"),
        land1: await piece("MusicLand1.ogg"),
        voice: await decode(Module.FS.readFile("/QXVoice.wav").slice().buffer),
      };
    }, { rate: captured.rate, size: fftSize });
    const heard = bandProfile(captured.samples, captured.rate);
    const level = rmsDb(captured.samples);
    const withTitle = correlation(heard, bandProfile(references.title, captured.rate, fftSize));
    const withVoice = correlation(heard, bandProfile(references.voice, captured.rate, fftSize));
    const withLand1 = correlation(heard, bandProfile(references.land1, captured.rate, fftSize));
    console.log(`web: 3 s of the page's sound at ${level.toFixed(1)} dBFS; its spectrum's correlation with the title's piece ${withTitle.toFixed(3)}, the hero's voice ${withVoice.toFixed(3)}, land 1's piece ${withLand1.toFixed(3)}`);
    check(level > -50, `the page sounds (${level.toFixed(1)} dBFS, more than -50)`);
    check(withTitle > 0.9 && withTitle > withVoice,
      `what it sounds is the title's piece: correlation ${withTitle.toFixed(3)} (more than 0.9 and than the voice's ${withVoice.toFixed(3)})`);

    printTable("every file fetched, by the time each was asked for:", server.log);

    // No network at all: the server is gone and the browser offline. Each land's piece plays from
    // what the worker kept, the title's first; a page reloaded brings the title again.
    await server.close();
    await context.setOffline(true);
    for (const [land, key] of [[1, "F1"], [2, "F2"], [3, "F3"]]) {
      await page.reload({ waitUntil: "commit" });
      await tapToPlay(60000);
      await waitFor("the title offline", () => screenIs("title"), 60000);
      if (land === 1) {
        await waitFor("the title's piece offline", () => musicIs("MusicTitle.ogg"), 30000);
        check(true, "offline, the title plays its piece");
      }
      await hold(key);
      await waitFor(`land ${land}'s piece`, () => musicIs(`MusicLand${land}.ogg`), 30000);
      if (land === 1) await shownBright("land1");
      check(true, `offline, ${key} starts land ${land} and its piece plays`);
    }
    // The bot's win from land 4, as a link (see share-test.mjs), played four times as fast: a new
    // address the worker alone can serve.
    await page.goto(`${server.url}#run=${deflateSync(Buffer.from(winFromF4)).toString("base64url")}`, { waitUntil: "commit" });
    await waitFor("the page again, with its run", async () =>
      (await page.locator("#play").isVisible().catch(() => false)) && (await page.locator("#play").textContent()) === "Tap to watch the run", 60000);
    await tapToPlay(1000);
    await waitFor("the run playing", async () => ((await state()) || {}).watching);
    const runStarted = Date.now();
    await page.keyboard.down("Tab");
    const heardPieces = [];
    await waitFor("the win's piece", async () => {
      const music = ((await state()) || {}).music;
      if (music && music !== heardPieces.at(-1)) heardPieces.push(music);
      return music === "MusicWin.ogg";
    }, 300000);
    await page.keyboard.up("Tab");
    console.log(`web: the run came to the win's piece in ${seconds(Date.now() - runStarted)}, Tab held`);
    const order = ["MusicLand4.ogg", "MusicLand5.ogg", "MusicWin.ogg"].map((piece) => heardPieces.indexOf(piece));
    check(order.every((at, i) => at >= 0 && (i === 0 || at > order[i - 1])),
      `offline, the win from land 4 plays land 4's piece, land 5's and the win's, in turn (${heardPieces.join(" ")})`);
    await shownBright("win");
  }
  check(errors.length === 0, `no errors on the page${errors.length ? ": " + errors.join(" | ") : ""}`);
} catch (error) {
  console.error(`web: FAILED: ${error.message}`);
  process.exitCode = 1;
} finally {
  if (context) await context.close();
  if (server) await server.close();
  rmSync(work, { recursive: true, force: true });
}

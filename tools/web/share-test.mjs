// Runs shared as links, in headless Chromium: node share-test.mjs PAGE_FOLDER SHOTS. A page opened
// with index.html#run= and the bot's win from land 4 plays it (Tab held: four times as fast) to
// the win screen, whose "Copy the link to this run" gives a link that plays the same run to the
// same end in a new page. A run that ends in a death, with a long tail of keys after it, gives a
// link past 4 KB and the run as a file too; on a phone the offer is tapped, clear of the touch controls.
// Damaged links bring the title with one line on the page. Exits 1 at the first check that fails.
import { mkdirSync, readFileSync } from "node:fs";
import { deflateSync, inflateSync } from "node:zlib";
import { join, resolve } from "node:path";
import { brightness, check, difference, runInChromium, sleep, waitFor } from "./page-tools.mjs";

const [folder, shots] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(shots, { recursive: true });
const winFromF4 = readFileSync(new URL("../../tests/replays/win_from_F4.run", import.meta.url), "utf8");

// A link's run: the file deflated (zlib) in base64url without padding, after #run=.
const pack = (text) => deflateSync(Buffer.from(text)).toString("base64url");
const unpack = (link) => inflateSync(Buffer.from(link.slice(link.indexOf("#run=") + 5), "base64url")).toString();
const header = (run, name) => (new RegExp(`^# ${name} (.*)$`, "m").exec(run) || [])[1];
const keyLines = (run) => run.split("\n").filter((line) => line && !line.startsWith("#"));
// A run's frames, one string of the keys held in each (a recording names them in its own order and
// joins equal frames into one line).
const frames = (run) =>
  keyLines(run).flatMap((line) => {
    const [count, ...keys] = line.split(" ");
    return Array(Number(count)).fill(keys.sort().join(" "));
  });
// Whether a shared run holds the watched run's frames, key for key, and after them only frames with no key.
const keepsFrames = (sharedRun, watched) => {
  const kept = frames(sharedRun), given = frames(watched);
  return given.every((keys, i) => kept[i] === keys) && kept.slice(given.length).every((keys) => keys === "");
};

// A death in land 1 (walking right into the first pit, 208 play frames), then frames on the death
// screen holding the play keys (which do nothing there) at random: a run that packs badly.
function deathWithTail(frames) {
  let seed = 7;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const keys = ["LEFT", "RIGHT", "UP", "DOWN", "SPACE", "RALT"];
  const lines = ["1 F1", "208 RIGHT"];
  for (let i = 0; i < frames; ++i) lines.push(["1", ...keys.filter(() => random() < 0.5)].join(" "));
  return lines.join("\n") + "\n";
}

await runInChromium(folder, async (browser, url) => {
  const errors = [];
  let shot = 0;
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 960 } });
  await desktop.grantPermissions(["clipboard-read", "clipboard-write"], { origin: new URL(url).origin });

  async function open(context, address) {
    const page = await context.newPage();
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(address);
    await page.locator("#play").waitFor({ state: "visible" });
    return page;
  }
  async function screenshot(page, name) {
    const file = join(shots, `share-${String(++shot).padStart(2, "0")}-${name}.png`);
    await page.locator("#canvas").screenshot({ path: file });
    return file;
  }
  // A key held long enough for the game's frames to see it.
  async function hold(page, key) {
    await page.keyboard.down(key);
    await sleep(200);
    await page.keyboard.up(key);
  }
  // The screen and how the game went; not the piece sounding, which depends on how far the music
  // has come over the network.
  const state = (page) =>
    page.evaluate(() => {
      const { music, ...game } = Module.screenState();
      return game;
    });
  const shareShown = (page) => page.locator("#share").isVisible();
  // Starts the game and plays the page's run to its end, Tab held when fast.
  async function watch(page, name, fast) {
    await page.locator("#panel").click();
    await waitFor("the run playing", async () => (await state(page)).watching);
    await sleep(1500);
    await screenshot(page, `${name}-replay`);
    check(!(await shareShown(page)), `${name}: while the run plays no offer to share is shown`);
    if (fast) await page.keyboard.down("Tab");
    const started = Date.now();
    const end = await waitFor("the end of the run", async () => {
      const now = await state(page);
      return now.watching ? null : now;
    }, 300000);
    if (fast) await page.keyboard.up("Tab");
    console.log(`web: ${name}: the run played to its end in ${((Date.now() - started) / 1000).toFixed(0)} s`);
    return end;
  }
  // The offer taken; the link from the clipboard, or from the field where the page shows it.
  async function copyLink(page, tap) {
    if (tap) {
      const box = await page.locator("#copy").boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    } else await page.locator("#copy").click();
    const said = await waitFor("the link copied or shown", async () => {
      const text = await page.locator("#said").textContent();
      return /copied|this link/.test(text) ? text : null;
    });
    if (said === "The link is copied") return page.evaluate(() => navigator.clipboard.readText());
    return page.locator("#link").inputValue();
  }

  // The bot's win from land 4, as a link.
  const f4Link = `${url}#run=${pack(winFromF4)}`;
  console.log(`web: the win from land 4 (${winFromF4.length} bytes) as a link: ${f4Link.length - url.length} bytes after the page's address`);
  const first = await open(desktop, f4Link);
  check((await first.locator("#play").textContent()) === "Click to watch the run", 'a page with a run in its address offers "Click to watch the run"');
  const firstEnd = await watch(first, "f4", true);
  check(firstEnd.screen === "win" && firstEnd.land === 4 && firstEnd.end === "win" && firstEnd.playFrames === 3627,
    `the link's run ends on the win screen, won from land 4 in 3627 play frames (${JSON.stringify(firstEnd)})`);
  await waitFor("the offer to share", () => shareShown(first));
  const firstWin = await screenshot(first, "f4-win");
  check(brightness(firstWin) > 0.05, `the win screen is on show with "Copy the link to this run" (brightness ${brightness(firstWin).toFixed(3)})`);
  const picture = await first.evaluate(() => Module.pictureRect());
  const offer = await first.locator("#share").boundingBox();
  check(offer.y >= picture.y && offer.y + offer.height < picture.y + picture.height / 4 &&
        Math.abs(offer.x + offer.width / 2 - (picture.x + picture.width / 2)) < 2,
    `the offer sits at the top of the picture, centred (${offer.width.toFixed(0)}x${offer.height.toFixed(0)} at ${offer.x.toFixed(0)},${offer.y.toFixed(0)})`);

  const shared = await copyLink(first, false);
  check(shared.startsWith(`${url}#run=`) && /^[A-Za-z0-9_-]+$/.test(shared.slice(url.length + 5)),
    `the link is the page's address, #run= and base64url (${shared.length - url.length} bytes after the address)`);
  check(await first.locator("#download").isHidden(), "a link of at most 4 KB offers no file");
  const sharedRun = unpack(shared);
  check(header(sharedRun, "land") === "4" && header(sharedRun, "end") === "win" && header(sharedRun, "play frames") === "3627",
    `the shared run's header says a win from land 4 in 3627 play frames, game time ${header(sharedRun, "game time")}`);
  check(keepsFrames(sharedRun, winFromF4),
    `the shared run (${sharedRun.length} bytes) keeps the watched run's ${frames(winFromF4).length} frames key for key, then ${frames(sharedRun).length - frames(winFromF4).length} of the win screen with no key`);
  await hold(first, "Enter");
  await waitFor("the title after Enter", async () => (await state(first)).screen === "title");
  await waitFor("the offer gone", async () => !(await shareShown(first)));
  check(true, "Enter on the win screen brings the title, with no offer to share");
  await first.close();

  const second = await open(desktop, shared);
  const secondEnd = await watch(second, "again", true);
  check(JSON.stringify(secondEnd) === JSON.stringify(firstEnd), `the shared link, opened in a new page, plays to the same end (${JSON.stringify(secondEnd)})`);
  await sleep(1000);
  const secondWin = await screenshot(second, "again-win");
  check(difference(secondWin, firstWin) === 0, "its win screen is the first's, pixel for pixel");
  await second.close();

  // A long run: its link passes 4 KB, and the run is offered as a file too.
  const long = deathWithTail(2500);
  const deathPage = await open(desktop, `${url}#run=${pack(long)}`);
  const deathEnd = await watch(deathPage, "death", true);
  check(deathEnd.screen === "death" && deathEnd.land === 1 && deathEnd.end === "death" && deathEnd.playFrames === 208,
    `a run that falls in land 1 and holds keys on the death screen ends there (${JSON.stringify(deathEnd)})`);
  await waitFor("the offer on the death screen", () => shareShown(deathPage));
  await screenshot(deathPage, "death");
  const longLink = await copyLink(deathPage, false);
  const longRun = unpack(longLink);
  check(longLink.length - url.length > 4096 && header(longRun, "end") === "death" && keepsFrames(longRun, long),
    `its link is ${longLink.length - url.length} bytes after the address, of the run watched (${frames(longRun).length} frames) that ends in a death`);
  const download = deathPage.locator("#download");
  check(await download.isVisible(), `past 4 KB the page offers "${await download.textContent()}"`);
  const [file] = await Promise.all([deathPage.waitForEvent("download"), download.click()]);
  const kept = readFileSync(await file.path(), "utf8");
  check(file.suggestedFilename() === "quorax.run" && kept === longRun, `the file is quorax.run, ${kept.length} bytes, the link's run byte for byte`);
  await deathPage.close();

  // Damaged links: one line on the page, and the title as usual.
  const damaged = [
    ["AAAA", "AAAA", /damaged, or cut short/],
    ["cut short", f4Link.slice(url.length + 5, url.length + 5 + 400), /damaged, or cut short/],
    ["not base64url", "a+b/c=", /not base64url/],
    ["not a run", pack("hello, world\n"), /line 1: "hello," is no frame count/],
    ["pad buttons", pack("1 F1\n3 PAD_A\n"), /line 2: a pad's button/],
    ["too large", pack("1\n".repeat(600000)), /unpacks to more than 1 MB/],
  ];
  for (const [name, run, why] of damaged) {
    const page = await open(desktop, `${url}#run=${run}`);
    const notice = await page.locator("#notice").textContent();
    check(why.test(notice) && (await page.locator("#notice").isVisible()) && (await page.locator("#play").textContent()) === "Click to play",
      `a link ${name} (${run.length} bytes) says "${notice}"`);
    if (name === "AAAA" || name === "cut short") {
      await page.locator("#panel").click();
      await waitFor("the title", async () => {
        const now = await state(page);
        return now.screen === "title" && !now.watching;
      });
      await sleep(1000);
      const title = await screenshot(page, `damaged-${name.replace(" ", "-")}`);
      check(brightness(title) > 0.05 && (await page.locator("#notice").isVisible()) && !(await shareShown(page)),
        "after the click the title comes up, the line still said above it");
      await hold(page, "ArrowDown");
      await waitFor("the line gone", async () => page.locator("#notice").isHidden());
      check(true, "the player's first key takes the line away");
    }
    if (name === "not a run") {
      // Another link put in the address of the open page: the page starts again, to play it.
      await page.evaluate((hash) => (location.hash = hash), `#run=${pack(winFromF4)}`);
      await waitFor("the page again, with its run", async () =>
        (await page.locator("#play").isVisible().catch(() => false)) && (await page.locator("#play").textContent()) === "Click to watch the run");
      check(await page.locator("#notice").isHidden(), "a run put in the address of an open page loads it again, to watch that run");
    }
    await page.close();
  }

  // On a phone the offer is tapped, and keeps clear of the touch controls.
  const phone = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await phone.grantPermissions(["clipboard-read", "clipboard-write"], { origin: new URL(url).origin });
  const phonePage = await open(phone, `${url}#run=${pack("1 F1\n208 RIGHT\n30\n")}`);
  check((await phonePage.locator("#play").textContent()) === "Tap to watch the run", 'on a phone: "Tap to watch the run"');
  const phoneEnd = await watch(phonePage, "phone", false);
  check(phoneEnd.screen === "death", "the phone's run ends on the death screen");
  await waitFor("the offer on the phone", () => shareShown(phonePage));
  await screenshot(phonePage, "phone-death");
  const box = await phonePage.locator("#share").boundingBox();
  const controls = await phonePage.evaluate(() => Module.touchControls());
  const overlaps = controls.filter((c) => box.x < c.x + c.width && c.x < box.x + box.width && box.y < c.y + c.height && c.y < box.y + box.height);
  check(controls.length > 0 && overlaps.length === 0,
    `the offer covers none of the ${controls.length} touch controls on show (${controls.map((c) => c.name).join(", ")})`);
  const phoneLink = await copyLink(phonePage, true);
  check(header(unpack(phoneLink), "end") === "death", "a tap on it gives the link to the run");
  await phonePage.close();

  check(errors.length === 0, `the console holds no error${errors.length ? ": " + errors.join(" | ") : ""}`);
});

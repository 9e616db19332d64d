// The web page on a landscape phone in land 1, its touch controls beside the picture, as a PNG:
// node phone-picture.mjs PAGE_FOLDER OUT.png. The page is played as phone-test.mjs plays it
// (real touch events): a tap for the title, LAND 1, then right held and fire tapped.
import { resolve } from "node:path";
import { brightness, check, fail, runInChromium, sleep, waitFor } from "../web/page-tools.mjs";

const [folder, out] = process.argv.slice(2).map((p) => resolve(p));
if (!out) fail("usage: node phone-picture.mjs PAGE_FOLDER OUT.png");

await runInChromium(folder, async (browser, url) => {
  const viewport = { width: 844, height: 390 };
  const context = await browser.newContext({ viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const fingers = new Map();
  async function touch(id, point) {
    const type = point ? (fingers.has(id) ? "touchMove" : "touchStart") : fingers.size > 1 ? "touchMove" : "touchEnd";
    if (point) fingers.set(id, { id, ...point });
    else fingers.delete(id);
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: [...fingers.values()] });
  }
  async function centreOf(name) {
    const control = (await page.evaluate(() => Module.touchControls())).find((c) => c.name === name);
    if (!control) fail(`no control named ${name} on show`);
    return { x: control.x + control.width / 2, y: control.y + control.height / 2 };
  }
  async function tap(point) {
    await touch(0, point);
    await sleep(150);
    await touch(0, null);
  }

  await page.goto(url);
  await page.locator("#play").waitFor({ state: "visible" });
  await tap({ x: viewport.width / 2, y: viewport.height / 2 });
  await waitFor("the title", async () => {
    await sleep(500);
    await page.screenshot({ path: out });
    return brightness(out) > 0.05;
  });
  await tap(await centreOf("land1"));
  await waitFor("play's controls", async () =>
    (await page.evaluate(() => Module.touchControls())).some((c) => c.name === "fire"));
  // Walk into the land with the d-pad held, firing on the way; the picture is taken while both
  // are held, so the controls show lit.
  await touch(1, await centreOf("right"));
  await sleep(2500);
  const fire = await centreOf("fire");
  await tap(fire);
  await sleep(400);
  await touch(2, fire);
  await sleep(200);
  await page.screenshot({ path: out, scale: "css" });
  await touch(2, null);
  await touch(1, null);
  check(true, `the phone's picture in ${out}`);
});

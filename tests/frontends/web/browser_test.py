#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web version in a real browser (headless Chromium through chromedriver and selenium).

The site that scripts/build-web wrote is served on 127.0.0.1 by scripts/serve-web; then:
- the whole-trial replay runs through ostaveen.replay in the page and must print what the game
  binary prints for it natively with the same seed (every line, the state lines above all), and
  every screen it shows must have the native screenshot's pixels but for the text, with the text
  at the same places;
- the page loads, reaches the title, a click at "はじめる" on the canvas opens the question, and
  the canvas shows the native picture wherever no text was drawn;
- the 設定 menu of the HTML menu bar turns the sound effects "OFF";
- a finger presses and releases like the left button; the About box is a modal dialog;
- a player's own folder, chosen with the folder picker, plays instead of the demo data;
and no test leaves an error in the browser's console. Exits 77 (skipped) when Chromium,
chromedriver or selenium is missing. The browser's pictures of the title and the question, and
of a few screens of the replay (a story page, the board...), are left in --shots.
"""
import argparse
import base64
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77


def skip(why):
    print(f"skipped: {why}")
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
except ImportError:
    # Debian's python3-selenium belongs to the system's Python; another python3 may come first.
    system_python = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system_python) and \
            os.path.exists(system_python) and not os.environ.get("OSTAVEEN_REEXEC"):
        os.environ["OSTAVEEN_REEXEC"] = "1"
        os.execv(system_python, [system_python] + sys.argv)
    skip("Python's selenium is missing (Debian: python3-selenium)")

ARGS = None
WIDTH, HEIGHT = 640, 480
TITLE_START = (470, 180)  # "はじめる" on the title's menu
# The title, a story page, the board, the stage clear screen and the gallery.
SCREENS_TO_KEEP = ["01_title.png", "05_opening_scene.png", "07_board_stage1.png",
                   "09_stage_clear.png", "14_gallery.png"]


# In the page: a picture of the web version (the canvas after its next two frames, or a PNG file
# of the module's file system) against native PNGs (base64; decoded by the browser). For each
# native picture: the pixels that differ outside the text boxes (grown by `margin`), and, within
# the box around every differing pixel, the shift of one picture against the other (up to two
# pixels each way) under which their brightness agrees best: (0, 0) when the texts stand at the
# same pixels and only draw their glyphs a little differently.
COMPARE_WITH_NATIVE = """
const [webSource, pngs, boxes, margin, done] = arguments;
const W = 640, H = 480;
async function pixelsOf(bytes) {
  const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                          {colorSpaceConversion: 'none'});
  const context = new OffscreenCanvas(W, H).getContext('2d');
  context.drawImage(picture, 0, 0);
  return context.getImageData(0, 0, W, H).data;
}
const fromBase64 = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
(async () => {
  let web;
  if (webSource === 'canvas') {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    web = document.getElementById('screen').getContext('2d').getImageData(0, 0, W, H).data;
  } else {
    web = await pixelsOf(ostaveen.readFile(webSource));
  }
  const text = new Uint8Array(W * H);
  for (const b of boxes)
    for (let y = Math.max(0, b.y - margin); y < Math.min(H, b.y + b.height + margin); ++y)
      for (let x = Math.max(0, b.x - margin); x < Math.min(W, b.x + b.width + margin); ++x)
        text[y * W + x] = 1;
  const light = (p, x, y) => p[4 * (y * W + x)] + p[4 * (y * W + x) + 1] + p[4 * (y * W + x) + 2];
  const results = [];
  for (const png of pngs) {
    const native = await pixelsOf(fromBase64(png));
    let outside = 0, left = W, top = H, right = -1, bottom = -1;
    const first = [];
    for (let i = 0; i < W * H; ++i) {
      const k = 4 * i;
      if (web[k] === native[k] && web[k + 1] === native[k + 1] && web[k + 2] === native[k + 2])
        continue;
      const x = i % W, y = Math.floor(i / W);
      left = Math.min(left, x); right = Math.max(right, x);
      top = Math.min(top, y); bottom = Math.max(bottom, y);
      if (!text[i] && outside++ < 10) first.push([x, y]);
    }
    let shift = [0, 0];
    if (right >= 0) {
      let best = Infinity;
      for (let dy = -2; dy <= 2; ++dy)
        for (let dx = -2; dx <= 2; ++dx) {
          let sum = 0;
          for (let y = Math.max(top, 2); y <= Math.min(bottom, H - 3); ++y)
            for (let x = Math.max(left, 2); x <= Math.min(right, W - 3); ++x)
              sum += Math.abs(light(web, x, y) - light(native, x + dx, y + dy));
          if (sum < best) { best = sum; shift = [dx, dy]; }
        }
    }
    results.push({outside, first, shift});
  }
  done({results, textPixels: text.reduce((a, b) => a + b, 0), texts: boxes.map((b) => b.text)});
})();
"""


READ_FILE_BASE64 = """
const bytes = ostaveen.readFile(arguments[0]);
let s = '';
for (let i = 0; i < bytes.length; i += 0x8000)
  s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
return btoa(s);
"""


def native_replay(replay_text, seed, workdir):
    """The lines of `ostaveen --replay FILE --seed SEED` on the demo data set."""
    work = pathlib.Path(workdir)
    (work / "data").symlink_to(pathlib.Path(ARGS.bin).parent / "demo" / "data")
    (work / "play.replay").write_text(replay_text, encoding="utf-8")
    result = subprocess.run([str(pathlib.Path(ARGS.bin) / "ostaveen"), "--replay", "play.replay",
                             "--seed", str(seed)], cwd=work, capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, timeout=300)
    assert result.returncode == 0, result.stderr
    return result.stdout


def find_program(setting, *names):
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        if shutil.which(name):
            return shutil.which(name)
    return None


class InChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = subprocess.Popen(
            [sys.executable, str(pathlib.Path(ARGS.source) / "scripts" / "serve-web")],
            env={**os.environ, "PORT": "0",
                 "WEB_BUILD_DIR": str(pathlib.Path(ARGS.site).parent)},
            stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.url = line.split(" at ")[1].split()[0]
        cls.profile = tempfile.mkdtemp(prefix="ostaveen-chromium-")
        options = Options()
        options.binary_location = ARGS.chromium
        for arg in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", f"--user-data-dir={cls.profile}", "--window-size=1400,1100"]:
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.browser = webdriver.Chrome(service=Service(ARGS.chromedriver), options=options)
        cls.browser.set_script_timeout(300)
        shutil.rmtree(ARGS.shots, ignore_errors=True)
        pathlib.Path(ARGS.shots).mkdir(parents=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def tearDown(self):
        severe = [e["message"] for e in self.browser.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(severe, [], "errors in the browser's console")

    # ---- helpers

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

    def state(self):
        return self.js("return ostaveen.state()")

    def wait_for(self, what, condition, seconds=30):
        deadline = time.monotonic() + seconds
        while True:
            s = self.state()
            if condition(s):
                return s
            if time.monotonic() > deadline:
                self.fail(f"waited {seconds} s for {what}; the game is on screen {s['ScreenNo']}")
            time.sleep(0.05)

    def load_page(self, to_title=True):
        self.browser.get(self.url)
        self.browser.execute_async_script("ostaveen.ready.then(() => arguments[0]())")
        if not to_title:
            return self.state()
        return self.wait_for("the title", lambda s: s["ScreenNo"] == 1 and
                             not s["timers"]["Cha_Timer"]["Enabled"])

    def save_canvas(self, path):
        url = self.js("return document.getElementById('screen').toDataURL('image/png')")
        pathlib.Path(path).write_bytes(base64.b64decode(url.split(",", 1)[1]))

    def click_picture(self, x, y):
        """A mouse click on the canvas at picture pixel (x, y), wherever the page scaled it."""
        canvas = self.browser.find_element(By.ID, "screen")
        size = canvas.size
        dx = (x + 0.5) * size["width"] / WIDTH - size["width"] / 2
        dy = (y + 0.5) * size["height"] / HEIGHT - size["height"] / 2
        ActionChains(self.browser).move_to_element_with_offset(canvas, round(dx), round(dy)) \
            .click().perform()

    def save_page(self, name):
        self.browser.save_screenshot(str(pathlib.Path(ARGS.shots) / name))

    # ---- the tests

    def test_whole_trial_replay_prints_what_the_native_game_prints(self):
        replay = pathlib.Path(ARGS.replay).read_text(encoding="utf-8")
        seed = replay.splitlines()[0].rsplit(" ", 1)[1]  # "# the whole trial, seed N"
        names = [l.split()[1] for l in replay.splitlines() if l.startswith("screenshot ")]
        self.load_page(to_title=False)
        self.js("ostaveen.textBoxes()")
        web = self.js("return ostaveen.runReplay(arguments[0], arguments[1])", replay, seed)
        boxes = self.js("return ostaveen.textBoxes()")
        with tempfile.TemporaryDirectory() as work:
            native = native_replay(replay, seed, work)
            self.assertEqual((web["code"], web["err"]), (0, ""))
            states = lambda out: [l for l in out.splitlines() if l.startswith("state ")]
            self.assertGreater(len(states(native)), 5)
            self.assertEqual(states(web["out"]), states(native))
            self.assertEqual(web["out"], native)
            # Every screen of the trial as the browser drew it, against the native screenshot:
            # the same pixels but for the text, and the text at the same places.
            for name in names:
                png = base64.b64encode((pathlib.Path(work) / name).read_bytes()).decode()
                result = self.browser.execute_async_script(
                    COMPARE_WITH_NATIVE, f"/replay/{name}", [png], boxes, 1)["results"][0]
                self.assertEqual(result["outside"], 0, f"{name}: pixels that differ outside the "
                                 f"text, e.g. {result['first']}")
                self.assertEqual(result["shift"], [0, 0], f"{name}: the text stands elsewhere")
        # The browser's own pictures of a few screens of the trial, for a person to look at.
        for name in SCREENS_TO_KEEP:
            png = self.js(READ_FILE_BASE64, f"/replay/{name}")
            (pathlib.Path(ARGS.shots) / f"replay_{name}").write_bytes(base64.b64decode(png))

    def test_start_on_the_canvas_opens_the_question(self):
        self.load_page()
        self.save_page("page_title.png")
        self.js("ostaveen.textBoxes()")
        # Note every sound that Web Audio starts.
        self.js("window.started = []; const start = AudioBufferSourceNode.prototype.start;"
                "AudioBufferSourceNode.prototype.start = function (...a) {"
                "  window.started.push(this.buffer.duration); return start.apply(this, a); };")
        self.click_picture(*TITLE_START)
        # The title's animation ticks on: once it has ticked after the click, the picture is a
        # function of its tick counter alone, and the native game shows it at the same tick.
        self.wait_for("the question", lambda s: s["TitleMode"] == 1 and
                      s["timers"]["Ani_Timer"]["Tag"] >= 1)
        self.save_page("page_title_question.png")
        with tempfile.TemporaryDirectory() as work:
            ticks = 6  # the animation's cycles are two and three ticks long
            shots = [pathlib.Path(work) / f"tick{n}.png" for n in range(1, ticks + 1)]
            native_replay("wait 3000\nmove %d %d\nclick %d %d\n" % (*TITLE_START, *TITLE_START) +
                          "".join(f"wait 200\nscreenshot {shot}\n" for shot in shots), 1, work)
            pngs = [base64.b64encode(shot.read_bytes()).decode() for shot in shots]
            # Text is drawn by the browser and by the window each in its own way (a glyph's
            # edge may reach a pixel past its box).
            result = self.browser.execute_async_script(
                COMPARE_WITH_NATIVE, "canvas", pngs, self.js("return ostaveen.textBoxes()"), 1)
            best = min(range(ticks), key=lambda n: result["results"][n]["outside"])
            shutil.copy(shots[best], pathlib.Path(ARGS.shots) / "native_title_question.png")
        self.save_canvas(pathlib.Path(ARGS.shots) / "canvas_title_question.png")
        self.assertEqual(result["results"][best]["outside"], 0,
                         f"canvas pixels that differ from the native picture outside the text, "
                         f"e.g. {result['results'][best]['first']}; texts: {result['texts']}")
        self.assertEqual(result["results"][best]["shift"], [0, 0], "the text stands elsewhere")
        self.assertLess(result["textPixels"], WIDTH * HEIGHT // 4, "texts cover the picture")
        # The accepted press sounded its click (data/wav/01.wav, decoded by the page).
        self.assertEqual(len(self.js("return window.started")), 1)
        self.assertGreater(self.js("return window.started")[0], 0)

    def test_settings_menu_turns_the_sound_effects_off(self):
        self.load_page()
        menubar = self.browser.find_element(By.ID, "menubar")
        menubar.find_element(By.XPATH, ".//button[text()='設定']").click()
        sound = menubar.find_element(By.XPATH, ".//li[span[@class='caption'][text()='効果音 ON']]")
        ActionChains(self.browser).move_to_element(sound).perform()
        off = sound.find_element(By.XPATH, ".//li[span[@class='caption'][text()='OFF']]")
        off.click()
        menu = self.state()["menu"]
        self.assertTrue(menu["OFF1"]["Checked"])
        self.assertFalse(menu["ON1"]["Checked"])
        self.assertEqual(menu["BGM_Btn"]["Caption"], "効果音 OFF")
        # The HTML menu follows the game's items.
        self.assertEqual(sound.find_element(By.CLASS_NAME, "caption").get_attribute("textContent"),
                         "効果音 OFF")
        self.assertEqual(off.find_element(By.CLASS_NAME, "check").get_attribute("textContent"), "✓")
        self.assertFalse(off.is_displayed(), "the menu closes once an item is chosen")

    def test_a_finger_presses_and_releases_like_the_left_button(self):
        self.load_page()
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                     {"enabled": True, "maxTouchPoints": 1})
        box = self.js("const b = document.getElementById('screen').getBoundingClientRect();"
                      "return [b.left, b.top, b.width, b.height];")
        point = {"x": box[0] + (TITLE_START[0] + 0.5) * box[2] / WIDTH,
                 "y": box[1] + (TITLE_START[1] + 0.5) * box[3] / HEIGHT}
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent",
                                     {"type": "touchStart", "touchPoints": [point]})
        self.wait_for("the press", lambda s: s["PressedButton"] == 1)
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent",
                                     {"type": "touchEnd", "touchPoints": []})
        s = self.wait_for("the question", lambda s: s["TitleMode"] == 1)
        self.assertEqual(s["PressedButton"], 0)

    def test_the_about_box_is_a_modal_dialog(self):
        self.load_page()
        about = "//nav[@id='menubar']//button[text()='バージョン情報']"
        self.browser.find_element(By.XPATH, about).click()
        dialog = self.browser.find_element(By.ID, "message")
        self.assertTrue(dialog.is_displayed())
        self.assertIn("バージョン", dialog.find_element(By.ID, "message-text").text)
        # While it is open the picture takes no press: "はじめる" stays where it was.
        self.click_picture(*TITLE_START)
        self.assertEqual(self.state()["TitleMode"], 0)
        dialog.find_element(By.TAG_NAME, "button").click()
        self.assertFalse(dialog.is_displayed())
        self.click_picture(*TITLE_START)
        self.wait_for("the question", lambda s: s["TitleMode"] == 1)

    def test_a_players_own_folder_plays_instead_of_the_demo(self):
        demo_lines = self.load_page(to_title=False)["ScriptLines"]
        with tempfile.TemporaryDirectory() as work:
            # The player's folder as it may come: somewhere inside, and in capitals.
            data = pathlib.Path(work) / "MyGame" / "DATA"
            shutil.copytree(pathlib.Path(ARGS.bin).parent / "demo" / "data", data)
            archive = data / "pela_t.red"
            archive.rename(data / "PELA_T.RED")
            with open(data / "PELA_T.RED", "ab") as f:
                f.write(b"\r\n; a line of the player's own\r\n")
            self.browser.find_element(By.ID, "pick").send_keys(str(pathlib.Path(work) / "MyGame"))
            status = self.browser.find_element(By.ID, "status")
            deadline = time.monotonic() + 30
            while "your data" not in status.text and time.monotonic() < deadline:
                time.sleep(0.05)
        self.assertEqual(status.text, "Playing your data from MyGame.")
        s = self.wait_for("the title", lambda s: s["ScreenNo"] == 1)
        self.assertGreater(s["ScriptLines"], demo_lines)


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the source tree (for scripts/serve-web)")
    parser.add_argument("--site", required=True, help="the site scripts/build-web wrote")
    parser.add_argument("--bin", required=True, help="the native build's bin/ folder")
    parser.add_argument("--replay", required=True, help="the whole-trial replay")
    parser.add_argument("--shots", required=True, help="where the browser's pictures go")
    ARGS, rest = parser.parse_known_args()
    for name in ("source", "site", "bin", "replay", "shots"):
        setattr(ARGS, name, str(pathlib.Path(getattr(ARGS, name)).resolve()))
    ARGS.chromium = find_program("OSTAVEEN_CHROMIUM", "chromium", "chromium-browser")
    ARGS.chromedriver = find_program("OSTAVEEN_CHROMEDRIVER", "chromedriver")
    if not ARGS.chromium:
        skip("Chromium is missing (Debian: chromium; or name it in OSTAVEEN_CHROMIUM)")
    if not ARGS.chromedriver:
        skip("chromedriver is missing (Debian: chromium-driver; or OSTAVEEN_CHROMEDRIVER)")
    if not (pathlib.Path(ARGS.site) / "ostaveen.wasm").is_file():
        if not shutil.which("emcc"):
            skip("emscripten is missing, so there is no web version to test (Debian: emscripten)")
        sys.exit(f"no web version in {ARGS.site}: did scripts/build-web fail?")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()

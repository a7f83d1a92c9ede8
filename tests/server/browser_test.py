#!/usr/bin/python3
"""The web page in Debian's chromium (headless, through chromium-driver and
selenium), with JavaScript on and off, in a Turkish and in an English
browser: types plates as people do (after Tab, after a click in the box, one
after another), presses BUL or Enter and reads the answer; follows the link
to the other language; measures the contrast of every text against what is
drawn behind it. With KORVALIN_SCREENSHOTS=DIR it also saves the page in
both languages at 360 px and 1280 px wide there (sunucu-360.png,
sunucu-en-360.png, ...)."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PROGRAM = sys.argv.pop(1)


def start_server():
    server = subprocess.Popen([PROGRAM, "--port", "0"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"http://\S+/", line)
    if not match:
        server.kill()
        raise RuntimeError("korvalin-sunucu said: " + line)
    return server, match.group(0)


# What each language's browser says of itself (a headless chromium asks pages
# in the languages of --accept-lang, not of --lang), and the page's words
# that the tests read: the label's first word, the button, a series never
# allocated and the start of its note, the link to the other language.
LANGUAGES = {
    "tr": {"flags": ("--lang=tr", "--accept-lang=tr,en-US,en"), "label": "Plaka", "button": "BUL",
           "unallocated": "Verilmedi", "note": "Bu seri", "other": "English"},
    "en": {"flags": ("--lang=en-US", "--accept-lang=en-US,en"), "label": "Plate", "button": "Find",
           "unallocated": "Not issued", "note": "This series", "other": "Türkçe"},
}


def browser(javascript, width, language="tr"):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="korvalin-chromium-")
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--hide-scrollbars", f"--user-data-dir={profile}",
                 f"--window-size={width},900", *LANGUAGES[language]["flags"]):
        options.add_argument(flag)
    if width < 500:  # below the smallest desktop window: a phone's screen
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": width, "height": 780, "pixelRatio": 1}})
    if not javascript:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    # The requests the page makes, with their headers (api_headers).
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


# The page's texts, each with its colour and the rectangles its characters fill; then every text is made transparent
# so that a screenshot shows only what lies behind the texts.
TEXTS_JS = r"""
function rgb(text) { return text.match(/[\d.]+/g).slice(0, 3).map(Number); }
var items = [];
var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (var node = walker.nextNode(); node; node = walker.nextNode()) {
  if (node.data.trim() === '') continue;
  var range = document.createRange();
  range.selectNodeContents(node);
  var rects = Array.from(range.getClientRects()).map(function (r) { return [r.left, r.top, r.right, r.bottom]; });
  var style = getComputedStyle(node.parentElement);
  items.push({text: node.data.trim(), color: rgb(style.color), rects: rects});
}
document.querySelectorAll('input').forEach(function (box) {
  var style = getComputedStyle(box), r = box.getBoundingClientRect();
  var inner = [r.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft),
               r.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop),
               r.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight),
               r.bottom - parseFloat(style.borderBottomWidth) - parseFloat(style.paddingBottom)];
  if (box.value) {
    items.push({text: box.value, color: rgb(style.color), rects: [inner]});
  } else if (box.placeholder) {
    var hint = getComputedStyle(box, '::placeholder');
    items.push({text: 'placeholder ' + box.placeholder, color: rgb(hint.color), rects: [inner]});
  }
});
var sheet = new CSSStyleSheet();
sheet.replaceSync('*,*::placeholder{color:transparent!important;text-shadow:none!important;caret-color:transparent!important}');
document.adoptedStyleSheets = [sheet];
return items;
"""

# The lowest contrast (WCAG 2) between each text's colour and the pixels of
# the screenshot behind it; the texts are shown again afterwards.
RATIOS_JS = r"""
var items = arguments[0], png = arguments[1], done = arguments[arguments.length - 1];
function luminance(c) {
  var l = c.map(function (v) { v /= 255; return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
var bytes = Uint8Array.from(atob(png), function (c) { return c.charCodeAt(0); });
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(function (bitmap) {
  var canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  var context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  var pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  document.adoptedStyleSheets = [];
  done(items.map(function (item) {
    var text = luminance(item.color), lowest = Infinity;
    item.rects.forEach(function (r) {
      for (var y = Math.max(0, Math.floor(r[1])); y < Math.min(bitmap.height, Math.ceil(r[3])); ++y)
        for (var x = Math.max(0, Math.floor(r[0])); x < Math.min(bitmap.width, Math.ceil(r[2])); ++x) {
          var i = (y * bitmap.width + x) * 4;
          var back = luminance([pixels[i], pixels[i + 1], pixels[i + 2]]);
          lowest = Math.min(lowest, (Math.max(text, back) + 0.05) / (Math.min(text, back) + 0.05));
        }
    });
    return [item.text, lowest];
  }));
}).catch(function (error) { done(String(error)); });
"""


# The answer's texts as rendered (innerText: what the page shows, hidden
# text left out), all read in one task of the page; null for an element the
# page (perhaps one still loading) does not have yet.
ANSWER_JS = r"""
return ['sorulan', 'baslik', 'ilce'].map(function (id) {
  var element = document.getElementById(id);
  return element ? element.innerText : null;
});
"""


def api_headers(driver):
    """The headers of each request the page has made to the API since this
    was last asked, as chromium sent them."""
    sent = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent" and "/api/" in message["params"]["request"]["url"]:
            sent.append(message["params"]["request"]["headers"])
    return sent


def contrasts(driver):
    """[text, lowest contrast] for each text of the page as shown."""
    driver.execute_script("document.activeElement.blur()")  # no focus ring over a text
    items = driver.execute_script(TEXTS_JS)
    png = driver.get_screenshot_as_base64()
    driver.set_script_timeout(30)
    return driver.execute_async_script(RATIOS_JS, items, png)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = start_server()

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(10)

    def look_up(self, driver, plate):
        """Clicks in the middle of the box, types `plate` and presses BUL."""
        box = driver.find_element(By.ID, "plaka")
        ActionChains(driver).click(box).send_keys(plate).perform()
        driver.find_element(By.CSS_SELECTOR, "button[type=submit]").click()

    def look_up_by_keyboard(self, driver, plate):
        """Types `plate` in the box and presses Enter; when the box has not the
        focus (a page just loaded), Tab brings the focus there first."""
        if driver.switch_to.active_element.get_attribute("id") != "plaka":
            ActionChains(driver).send_keys(Keys.TAB).perform()
            self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "plaka")
        ActionChains(driver).send_keys(plate + Keys.ENTER).perform()

    def shown(self, driver):
        """(plate asked, heading, district) as a person sees them, read in one
        step of the page. Read one element at a time, an answer that arrives
        between two reads gives a district beside the heading from before it
        (the script fills all three in one go)."""
        return tuple(driver.execute_script(ANSWER_JS))

    def wait_for_answer(self, driver):
        """(heading, district) once a district is shown. A form sent without
        the script loads the page again; while the new page loads, the
        answer's elements may be missing, and are read again."""
        def ready(d):
            _, heading, district = self.shown(d)
            return (heading, district) if district else None
        return WebDriverWait(driver, 10).until(ready)

    def wait_for_plate(self, driver, plate):
        """(heading, district) once the answer names `plate` as the plate asked."""
        def ready(d):
            asked, heading, district = self.shown(d)
            return (heading, district) if asked == plate else None
        return WebDriverWait(driver, 10).until(ready)

    def check_page(self, javascript, language):
        words = LANGUAGES[language]
        driver = browser(javascript, 1280, language)
        self.addCleanup(driver.quit)
        driver.get(self.base)
        self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), language)
        label = driver.find_element(By.CSS_SELECTOR, "label[for=plaka]")
        self.assertIn(words["label"], label.text)
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "button[type=submit]").text, words["button"])
        self.assertEqual(driver.find_element(By.ID, "cevap").get_attribute("aria-live"), "polite")
        self.assertTrue(driver.find_element(By.ID, "aciklama").text.endswith("."))
        # Typed as the "34" hint invites: without the province code.
        self.look_up(driver, "gma12")
        self.assertEqual(self.wait_for_plate(driver, "34 GMA12"), ("İSTANBUL", "KAĞITHANE"))
        self.assertEqual(driver.find_element(By.ID, "plaka").get_attribute("value"), "")
        # A series never allocated, with its note, in the page's language.
        self.look_up(driver, "34 tzg 12")
        self.assertEqual(self.wait_for_plate(driver, "34 TZG 12"), ("", words["unallocated"]))
        note = driver.find_element(By.ID, "not").text
        self.assertTrue(note.startswith(words["note"]), note)
        self.assertIn("04.04.2012", note)
        return driver

    def test_with_javascript(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                driver = self.check_page(True, language)
                # Answered in place: the page was not loaded again.
                driver.execute_script("window.korvalinMarker = 1")
                self.look_up(driver, "fb1907")
                self.assertEqual(self.wait_for_plate(driver, "34 FB1907"), ("İSTANBUL", "BAĞCILAR"))
                self.assertEqual(driver.execute_script("return window.korvalinMarker"), 1)
                # The address asks for the same plate again without the script.
                self.assertTrue(driver.current_url.endswith("/?plaka=34%20FB1907"), driver.current_url)
                origins = driver.execute_script(
                    "return performance.getEntriesByType('resource').map(e => new URL(e.name).origin)")
                self.assertTrue(all(origin == self.base.rstrip("/") for origin in origins), origins)

    def test_without_javascript(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                driver = self.check_page(False, language)
                self.assertIn("?plaka=34+tzg+12", driver.current_url)

    def follow_language_link(self, driver, name, language):
        """Clicks the link `name` to the page in `language` and waits for it."""
        link = driver.find_element(By.LINK_TEXT, name)
        self.assertEqual((link.get_attribute("lang"), link.get_attribute("hreflang")), (language, language))
        link.click()
        WebDriverWait(driver, 10).until(
            lambda d: d.find_element(By.TAG_NAME, "html").get_attribute("lang") == language)

    def test_language_link(self):
        """From a Turkish browser's page to English and back, for the plate
        asked, with the script and without: the English page keeps its
        language for the next plate, and links back to Turkish for it."""
        for javascript in (True, False):
            with self.subTest(javascript=javascript):
                driver = browser(javascript, 1280, "tr")
                self.addCleanup(driver.quit)
                driver.get(self.base)
                self.look_up(driver, "gma12")
                self.assertEqual(self.wait_for_plate(driver, "34 GMA12"), ("İSTANBUL", "KAĞITHANE"))

                self.follow_language_link(driver, "English", "en")
                # The same plate, answered in English.
                self.assertEqual(self.wait_for_plate(driver, "34 GMA12"), ("İSTANBUL", "KAĞITHANE"))
                self.assertIn("dil=en", driver.current_url)

                api_headers(driver)
                self.look_up(driver, "34 tzg 12")
                self.assertEqual(self.wait_for_plate(driver, "34 TZG 12"), ("", "Not issued"))
                self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "en")
                self.assertIn("dil=en", driver.current_url)
                # The script asks the API in the page's language, not the
                # browser's, so that its errors come back in English.
                asked = api_headers(driver)
                self.assertEqual([headers.get("Accept-Language") for headers in asked], ["en"] if javascript else [])

                self.follow_language_link(driver, "Türkçe", "tr")
                self.assertEqual(self.wait_for_plate(driver, "34 TZG 12"), ("", "Verilmedi"))

    def test_typing(self):
        """Whole plates, one after another in the same page, reached by Tab
        and Enter or by a click in the middle of the box and BUL; the script
        and the form without it must give the same answers."""
        plates = (  # typed, the plate asked, heading, district
            ("34 GMA 12", "34 GMA 12", "İSTANBUL", "KAĞITHANE"),
            ("34 TZG 12", "34 TZG 12", "", "Verilmedi"),
            ("fb 1907", "34 FB 1907", "İSTANBUL", "BAĞCILAR"),
            ("34 gia 12", "34 GIA 12", "İSTANBUL", "ÜMRANİYE"),  # i typed for a plate's I
            ("06 ABC 12", "06 ABC 12", "ANKARA", ""),
        )
        for javascript in (True, False):
            driver = browser(javascript, 1280)
            self.addCleanup(driver.quit)
            for way, enter in (("Tab", self.look_up_by_keyboard), ("click", self.look_up)):
                driver.get(self.base)
                for typed, asked, heading, district in plates:
                    with self.subTest(javascript=javascript, way=way, typed=typed):
                        enter(driver, typed)
                        self.assertEqual(self.wait_for_plate(driver, asked), (heading, district))
                        self.assertEqual(driver.find_element(By.ID, "plaka").get_attribute("value"), "")

    def test_contrast(self):
        """Every text reaches 4.5:1 (WCAG AA for normal text) against every
        pixel behind it: the empty box's hint, an answer with its note, a
        found district, on a phone and on a desktop, in each language."""
        for language, words in LANGUAGES.items():
            for width in (360, 1280):
                driver = browser(True, width, language)
                self.addCleanup(driver.quit)
                for query in ("", "?plaka=34+tzg+12", "?plaka=34+gma+12", "?plaka=06+abc+12"):
                    driver.get(self.base + query)
                    measured = contrasts(driver)
                    self.assertIsInstance(measured, list, measured)
                    texts = [text for text, _ in measured]
                    self.assertIn(words["button"], texts)
                    self.assertIn(words["other"], texts)
                    self.assertIn("placeholder 34", texts)
                    for text, ratio in measured:
                        with self.subTest(language=language, width=width, query=query, text=text):
                            self.assertGreaterEqual(ratio, 4.5)

    def test_phone_width(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                driver = browser(True, 360, language)
                self.addCleanup(driver.quit)
                driver.get(self.base)
                self.look_up(driver, "fb1907")
                self.assertEqual(self.wait_for_answer(driver), ("İSTANBUL", "BAĞCILAR"))
                width = driver.execute_script("return window.innerWidth")
                self.assertEqual(width, 360)
                scroll = driver.execute_script("return document.documentElement.scrollWidth")
                self.assertLessEqual(scroll, width, "the page is wider than the phone")

    def test_screenshots(self):
        folder = os.environ.get("KORVALIN_SCREENSHOTS")
        if not folder:
            self.skipTest("KORVALIN_SCREENSHOTS not set")
        # sunucu-360.png in Turkish, sunucu-en-360.png in English.
        for language in LANGUAGES:
            name = "sunucu-" if language == "tr" else f"sunucu-{language}-"
            for width, plate in ((360, "gma12"), (1280, "34 gma 12")):
                driver = browser(True, width, language)
                driver.get(self.base)
                self.look_up(driver, plate)
                self.wait_for_answer(driver)
                driver.save_screenshot(os.path.join(folder, f"{name}{width}.png"))
                driver.get(self.base)
                driver.save_screenshot(os.path.join(folder, f"{name}{width}-bos.png"))
                driver.quit()

if __name__ == "__main__":
    unittest.main(verbosity=2)

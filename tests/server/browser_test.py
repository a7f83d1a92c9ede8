#!/usr/bin/python3
"""The web page in Debian's chromium (headless, through chromium-driver and
selenium), with JavaScript on and off: types a plate, presses BUL and reads
the answer. With KORVALIN_SCREENSHOTS=DIR it also saves the page at 360 px
and 1280 px wide there."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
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


def browser(javascript, width):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="korvalin-chromium-")
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--hide-scrollbars", f"--user-data-dir={profile}",
                 f"--window-size={width},900", "--lang=tr-TR"):
        options.add_argument(flag)
    if width < 500:  # below the smallest desktop window: a phone's screen
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": width, "height": 780, "pixelRatio": 1}})
    if not javascript:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = start_server()

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(10)

    def look_up(self, driver, letters, to_end=False):
        box = driver.find_element(By.ID, "plaka")
        box.click()
        # With the script, the click leaves the caret after the province code
        # as the window does; without it, the caret is where the click fell.
        box.send_keys(Keys.END + letters if to_end else letters)
        driver.find_element(By.CSS_SELECTOR, "button[type=submit]").click()

    def answer(self, driver):
        return (driver.find_element(By.ID, "baslik").text, driver.find_element(By.ID, "ilce").text)

    def wait_for_answer(self, driver, done=lambda answer: answer[1] != ""):
        """The answer once `done` holds. A form sent without the script loads
        the page again, so an element found on the old page can be gone when
        its text is read: it is then looked for again on the new one."""
        def ready(d):
            answer = self.answer(d)
            return answer if done(answer) else None
        wait = WebDriverWait(driver, 10, ignored_exceptions=(StaleElementReferenceException,))
        return wait.until(ready)

    def check_page(self, javascript):
        driver = browser(javascript, 1280)
        self.addCleanup(driver.quit)
        driver.get(self.base)
        self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "tr")
        label = driver.find_element(By.CSS_SELECTOR, "label[for=plaka]")
        self.assertIn("Plaka", label.text)
        self.assertEqual(driver.find_element(By.ID, "cevap").get_attribute("aria-live"), "polite")
        self.look_up(driver, "gma12", to_end=not javascript)
        self.assertEqual(self.wait_for_answer(driver), ("İSTANBUL", "KAĞITHANE"))
        self.assertEqual(driver.find_element(By.ID, "plaka").get_attribute("value"), "34GMA12")
        return driver

    def test_with_javascript(self):
        driver = self.check_page(javascript=True)
        # Answered in place: the page was not loaded again.
        driver.execute_script("window.korvalinMarker = 1")
        box = driver.find_element(By.ID, "plaka")
        box.click()  # selects everything after the province code, as the window does
        box.send_keys("tzg12")
        driver.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        self.wait_for_answer(driver, lambda answer: answer[1] == "Verilmedi")
        self.assertEqual(driver.execute_script("return window.korvalinMarker"), 1)
        self.assertIn("04.04.2012", driver.find_element(By.ID, "not").text)
        origins = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => new URL(e.name).origin)")
        self.assertTrue(all(origin == self.base.rstrip("/") for origin in origins), origins)

    def test_without_javascript(self):
        driver = self.check_page(javascript=False)
        self.assertIn("?plaka=", driver.current_url)

    def test_phone_width(self):
        driver = browser(True, 360)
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
        for width, letters in ((360, "gma12"), (1280, "gma12")):
            driver = browser(True, width)
            driver.get(self.base)
            self.look_up(driver, letters)
            self.wait_for_answer(driver)
            driver.save_screenshot(os.path.join(folder, f"sunucu-{width}.png"))
            driver.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)

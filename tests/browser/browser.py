"""Headless Chromium through Selenium, the way the page tests and the timing
script start it: Debian's chromium and chromium-driver found on PATH, a fresh
profile directory per run, nothing that reaches the network on its own."""
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Browser:
    def __init__(self, breite=1200, hoehe=900):
        chromium = shutil.which('chromium') or shutil.which('chromium-browser')
        treiber = shutil.which('chromedriver')
        if not chromium or not treiber:
            raise RuntimeError('chromium and chromedriver must be on PATH '
                               '(Debian: chromium, chromium-driver)')
        self.profil = tempfile.mkdtemp(prefix='veltrano-chromium-')
        o = webdriver.ChromeOptions()
        o.binary_location = chromium
        for a in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--user-data-dir=' + self.profil,
                  '--window-size=%d,%d' % (breite, hoehe)):
            o.add_argument(a)
        # Chromium refuses to start its sandbox as root; only then is it off.
        if os.geteuid() == 0:
            o.add_argument('--no-sandbox')
        o.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            self.treiber = webdriver.Chrome(service=Service(treiber), options=o)
        except Exception:
            shutil.rmtree(self.profil, ignore_errors=True)
            raise

    def __enter__(self):
        return self.treiber

    def __exit__(self, *fehler):
        try:
            self.treiber.quit()
        finally:
            shutil.rmtree(self.profil, ignore_errors=True)

"""The site of a small code base in a real browser: the index loads without
a console error and sorts, a uses link and a call link land on their unit
and routine, #L123 opens its line, Back returns, the search box finds a
routine as one types, find in all files lists a line, printing a wide
diagram shows every line, and an accessibility audit (axe-core, when
tools/setup.sh could install it) finds nothing at level AA on a page and on
the index.

Usage: auftritt_test.py VELTRANO [AXE.min.js]
"""
import os
import subprocess
import sys
import tempfile
import unittest
import base64

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

VELTRANO = sys.argv[1]
AXE = sys.argv[2] if len(sys.argv) > 2 else ''

WERKZEUG = '''unit Werkzeug;
interface
procedure Hilfe(N: Integer);
implementation
procedure Hilfe(N: Integer);
begin
  if N > 0 then
    Hilfe(N - 1);
end;
end.
'''

# A routine whose lines are far wider than a page.
BREIT = '  X := ' + ' + '.join('Teil%d' % i for i in range(22)) + ' + RECHTSAUSSEN;'
HAUPT = '''unit Haupt;
interface
uses Werkzeug;
procedure Breit;
implementation
procedure Breit;
begin
%s
  Hilfe(3);
end;
end.
''' % BREIT


class Auftritt(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix='veltrano-auftritt-')
        quellen = os.path.join(cls.tmp.name, 'quellen')
        os.makedirs(os.path.join(quellen, 'lib'))
        for name, text in (('lib/werkzeug.pas', WERKZEUG), ('haupt.pas', HAUPT)):
            with open(os.path.join(quellen, name), 'w', newline='') as f:
                f.write(text.replace('\n', '\r\n'))
        cls.site = os.path.join(cls.tmp.name, 'site')
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(cls.tmp.name, 'config'))
        subprocess.run([VELTRANO, '--html', cls.site + '/', quellen], check=True, env=env)
        cls.browser = Browser()
        cls.d = cls.browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        cls.tmp.cleanup()

    def oeffne(self, seite):
        self.d.get('file://' + os.path.join(self.site, seite))

    def fehler(self):
        return [m for m in self.d.get_log('browser') if m['level'] == 'SEVERE']

    def markiert(self):
        """The marked diagram line's number and text, once it is in the window."""
        z = WebDriverWait(self.d, 5).until(
            lambda d: d.find_element(By.CSS_SELECTOR, '#diagramm .z.treffer'))
        oben, unten, fenster = self.d.execute_script(
            'const r = arguments[0].getBoundingClientRect(); return [r.top, r.bottom, innerHeight];',
            z)
        self.assertTrue(0 <= oben and unten <= fenster, (oben, unten, fenster))
        return int(z.get_attribute('data-line')), z.text

    def test_the_index_lists_files_and_routines_and_sorts(self):
        self.oeffne('index.html')
        self.assertEqual(self.fehler(), [])
        dateien = [a.text for a in self.d.find_elements(By.CSS_SELECTOR, '.dateibaum a')]
        self.assertEqual(dateien, ['werkzeug.pas', 'haupt.pas'])  # folders first
        namen = lambda: [a.text for a in self.d.find_elements(By.CSS_SELECTOR, 'table.routinen tbody td:first-child a')]
        self.assertEqual(namen(), ['Breit', 'Hilfe'])
        knopf = self.d.find_element(By.XPATH, '//th/button[text()="Decisions"]')
        knopf.click()
        self.assertEqual(namen(), ['Hilfe', 'Breit'])
        self.assertEqual(knopf.find_element(By.XPATH, '..').get_attribute('aria-sort'), 'descending')

    def test_uses_and_call_links_land_on_their_unit_and_routine_and_back_returns(self):
        self.oeffne('haupt.pas.html')
        self.assertEqual(self.fehler(), [])
        self.d.find_element(By.ID, 'alle-auf').click()
        aufruf = self.d.find_element(By.XPATH, '//div[@id="diagramm"]//a[text()="Hilfe"]')
        aufruf.click()
        self.assertTrue(self.d.current_url.endswith('/lib/werkzeug.pas.html#Hilfe'), self.d.current_url)
        nr, text = self.markiert()
        self.assertEqual((nr, text.split(':', 1)[1].strip()), (5, 'procedure Hilfe(N: Integer);'))
        # The routine says who calls it, as links.
        aufrufer = [a.text for a in self.d.find_elements(By.CSS_SELECTOR, '.aufrufer a')]
        self.assertIn('Haupt: Breit', aufrufer)
        self.assertIn('Hilfe', aufrufer)  # itself: the recursive call
        self.d.back()
        self.assertTrue(self.d.current_url.endswith('/haupt.pas.html'), self.d.current_url)
        # The uses clause leads to the unit's page.
        self.oeffne('haupt.pas.html')
        self.d.find_element(By.ID, 'alle-auf').click()
        self.d.find_element(By.XPATH, '//div[@id="diagramm"]//a[text()="Werkzeug"]').click()
        self.assertTrue(self.d.current_url.endswith('/lib/werkzeug.pas.html'), self.d.current_url)
        self.assertEqual(self.fehler(), [])

    def test_a_line_address_opens_its_element_and_the_address_follows_the_reader(self):
        self.oeffne('lib/werkzeug.pas.html#L8')
        self.assertEqual(self.markiert()[0], 8)
        self.oeffne('haupt.pas.html#Breit')
        self.assertEqual(self.markiert()[0], 6)
        # A click on a line shows the source there and puts the line into the address.
        self.d.find_element(By.CSS_SELECTOR, '#diagramm .z.treffer').click()
        self.assertTrue(self.d.current_url.endswith('#L6'), self.d.current_url)
        self.assertTrue(self.d.find_element(By.ID, 'seite-quelle').is_displayed())
        self.d.back()
        self.assertTrue(self.d.current_url.endswith('#Breit'), self.d.current_url)
        self.assertTrue(self.d.find_element(By.ID, 'seite-struktur').is_displayed())

    def test_the_search_box_finds_a_routine_as_one_types(self):
        self.oeffne('haupt.pas.html')
        feld = self.d.find_element(By.ID, 'auftrittssuche')
        feld.send_keys('hil')
        vorschlaege = self.d.find_elements(By.CSS_SELECTOR, '#vorschlaege li .name')
        self.assertEqual([v.text for v in vorschlaege], ['Hilfe'])
        self.assertEqual(feld.get_attribute('aria-expanded'), 'true')
        feld.send_keys(Keys.ENTER)
        WebDriverWait(self.d, 5).until(lambda d: d.current_url.endswith('werkzeug.pas.html#Hilfe'))
        self.assertEqual(self.markiert()[0], 5)

    def test_find_in_all_files_lists_the_lines_that_hold_the_text(self):
        self.oeffne('suche.html')
        self.d.find_element(By.ID, 'volltext').send_keys('hilfe(', Keys.ENTER)
        WebDriverWait(self.d, 5).until(
            lambda d: 'matches' in d.find_element(By.ID, 'volltextstand').text)
        self.assertEqual(self.d.find_element(By.ID, 'volltextstand').text, '4 matches in 2 files')
        ziele = [a.get_attribute('href').rsplit('/', 1)[-1]
                 for a in self.d.find_elements(By.CSS_SELECTOR, '#fundliste li:not(.datei) a')]
        self.assertEqual(ziele, ['haupt.pas.html#L9', 'werkzeug.pas.html#L3',
                                 'werkzeug.pas.html#L5', 'werkzeug.pas.html#L8'])

    def test_printing_a_wide_diagram_shows_every_line_whole(self):
        self.oeffne('haupt.pas.html')
        self.d.find_element(By.ID, 'alle-auf').click()
        pdf = self.d.execute_cdp_cmd('Page.printToPDF', {'printBackground': True})
        pfad = os.path.join(self.tmp.name, 'druck.pdf')
        with open(pfad, 'wb') as f:
            f.write(base64.b64decode(pdf['data']))
        text = subprocess.run(['pdftotext', '-raw', pfad, '-'], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn('RECHTSAUSSEN', text.replace('\n', ''))
        self.assertIn('end.', text)

    def test_no_accessibility_violations_at_level_aa(self):
        if not AXE or not os.path.exists(AXE):
            self.skipTest('axe-core is not installed (tools/setup.sh installs it through npm)')
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        for seite in ('index.html', 'haupt.pas.html', 'suche.html'):
            self.oeffne(seite)
            if seite == 'haupt.pas.html':
                self.d.find_element(By.ID, 'alle-auf').click()
            self.d.execute_script(axe)
            ergebnis = self.d.execute_async_script(
                'const fertig = arguments[arguments.length - 1];'
                'axe.run(document, {runOnly: {type: "tag", values: ["wcag2a", "wcag2aa", '
                '"wcag21a", "wcag21aa"]}}).then((r) => fertig(r.violations.map((v) => '
                '[v.id, v.nodes.length, v.nodes.slice(0, 3).map((n) => n.target.join(" "))])));')
            self.assertEqual(ergebnis, [], seite)
        # axe asks for the style sheets, which a page from the file system may not
        # fetch: those complaints are its own, not the site's.
        self.d.get_log('browser')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

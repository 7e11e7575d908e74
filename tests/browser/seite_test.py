"""The diagram page in a real browser: it loads without a console error, fold
boxes fold and unfold their construct by mouse and keyboard, find opens the
folded constructs around a match, and a diagram line leads to its source line.

Usage: seite_test.py VELTRANO SOURCE.pas   (the demo unit)
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

VELTRANO, QUELLE = sys.argv[1], sys.argv[2]


def zeilen_im_baum(e):
    """The number of line elements below e, as the dump holds them."""
    n = 1 if 'line' in e else 0
    for g in e.get('head', []):
        n += zeilen_im_baum(g)
    for k in ('body', 'else'):
        if k in e:
            n += zeilen_im_baum(e[k])
    for kette in e.get('items', []):
        for g in kette:
            n += zeilen_im_baum(g)
    return n


def eingebetteter_baum(seite):
    """The element tree the page holds."""
    with open(seite, encoding='utf-8') as f:
        text = f.read()
    daten = re.search(r'<script type="application/json" id="baum">(.*?)</script>', text, re.S)
    return json.loads(daten.group(1))


class SeitenTest(unittest.TestCase):
    """Writes the page of cls.quelle(verzeichnis) once and opens a browser
    for the tests of the class."""

    @classmethod
    def setUpClass(cls):
        cls.verzeichnis = tempfile.TemporaryDirectory(prefix='veltrano-seite-')
        quelle = cls.quelle(cls.verzeichnis.name)
        cls.datei = os.path.join(cls.verzeichnis.name,
                                 os.path.splitext(os.path.basename(quelle))[0] + '.html')
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(cls.verzeichnis.name, 'config'))
        subprocess.run([VELTRANO, '--html', cls.datei, quelle], check=True, env=env)
        cls.baum = eingebetteter_baum(cls.datei)
        cls.browser = Browser()
        cls.d = cls.browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        cls.verzeichnis.cleanup()


class Seite(SeitenTest):
    @staticmethod
    def quelle(_):
        return QUELLE

    def setUp(self):
        beginn = time.perf_counter()
        self.d.get('file://' + self.datei)
        print('  %s: page open in %.0f ms' % (self._testMethodName,
                                              (time.perf_counter() - beginn) * 1000),
              file=sys.stderr)

    def knopf(self, beschriftung):
        return self.d.find_element(By.CSS_SELECTOR, '.knopf[aria-label="%s"]' % beschriftung)

    def zeile(self, nr):
        return self.d.find_element(By.CSS_SELECTOR, '#diagramm .z[data-line="%d"]' % nr)

    def sichtbar(self, was):
        """Whether a diagram line (by number) or an element (by selector) shows."""
        wahl = '.z[data-line="%d"]' % was if isinstance(was, int) else was
        return any(z.is_displayed()
                   for z in self.d.find_elements(By.CSS_SELECTOR, '#diagramm ' + wahl))

    def test_loads_without_console_errors(self):
        fehler = [m for m in self.d.get_log('browser') if m['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(fehler, [])
        self.assertEqual(self.d.title, 'demo.pas')
        # Opened as the desktop program opens it: the unit head open, its
        # sections folded.
        self.assertEqual(self.knopf('8: unit Demo;...').get_attribute('aria-expanded'), 'true')
        self.assertEqual(self.knopf('10: interface ...').get_attribute('aria-expanded'), 'false')
        self.assertTrue(self.sichtbar(8))
        self.assertFalse(self.sichtbar(12))

    def test_a_click_on_a_fold_box_hides_the_body_and_a_second_shows_it(self):
        # A folded bar and an open one, each with a part of its body.
        for beschriftung, innen in (('10: interface ...', '.z[data-line="12"]'),
                                    ('8: unit Demo;...', '.knopf[aria-label="10: interface ..."]')):
            with self.subTest(beschriftung):
                k = self.knopf(beschriftung)
                vorher = k.get_attribute('aria-expanded') == 'true'
                self.assertEqual(self.sichtbar(innen), vorher)
                k.click()
                self.assertEqual(self.sichtbar(innen), not vorher)
                self.assertEqual(k.get_attribute('aria-expanded'), str(not vorher).lower())
                k.click()
                self.assertEqual(self.sichtbar(innen), vorher)
                self.assertEqual(k.get_attribute('aria-expanded'), str(vorher).lower())

    def test_fold_boxes_are_buttons_the_keyboard_reaches(self):
        knoepfe = self.d.find_elements(By.CSS_SELECTOR, '.knopf')
        self.assertGreater(len(knoepfe), 0)
        for k in knoepfe:
            self.assertEqual(k.tag_name, 'button')
            self.assertTrue(k.get_attribute('aria-label'))
            self.assertIn(k.get_attribute('aria-expanded'), ('true', 'false'))
        k = self.knopf('64: implementation ...')
        self.d.execute_script('arguments[0].focus()', k)
        self.assertEqual(self.d.switch_to.active_element, k)
        k.send_keys(Keys.SPACE)
        self.assertEqual(k.get_attribute('aria-expanded'), 'true')
        self.assertTrue(self.sichtbar(64))
        k.send_keys(Keys.ENTER)
        self.assertEqual(k.get_attribute('aria-expanded'), 'false')

    def test_large_open_blocks_fold_from_their_far_corners_too(self):
        d = self.d
        d.find_element(By.ID, 'alle-auf').click()

        def ecken(beschriftung):
            figur = self.knopf(beschriftung).find_element(By.XPATH, './ancestor::div[contains(@class, "block")][1]')
            return {k.get_attribute('class').split()[1]: k
                    for k in figur.find_elements(By.CSS_SELECTOR, ':scope > .eckknopf')
                    if k.is_displayed()}

        # The type section of the interface is taller than 200 and wider than
        # 300 pixels, the const section before it neither. The boxes follow
        # the sizes the browser reports at its next frame.
        alle = ['oben-rechts', 'unten-links', 'unten-rechts']
        WebDriverWait(d, 10).until(lambda _: sorted(ecken('type...')) == alle)
        self.assertEqual(sorted(ecken('type...')), alle)
        self.assertEqual(ecken('const...'), {})
        ecke = ecken('type...')['unten-rechts']
        d.execute_script('arguments[0].scrollIntoView({block: "end"})', ecke)
        ecke.click()
        k = self.knopf('type...')
        self.assertEqual(k.get_attribute('aria-expanded'), 'false')
        self.assertFalse(self.sichtbar(21))
        # In view, below the page's sticky bar.
        oben, leiste, fenster = d.execute_script(
            'return [arguments[0].getBoundingClientRect().top,'
            ' document.querySelector(".leiste-oben").getBoundingClientRect().bottom, innerHeight]', k)
        self.assertTrue(leiste <= oben < fenster, (oben, leiste, fenster))
        WebDriverWait(d, 10).until(lambda _: not ecken('type...'))

    def test_find_unfolds_the_constructs_around_a_folded_match(self):
        self.assertFalse(self.sichtbar(304))
        suche = self.d.find_element(By.CSS_SELECTOR, 'input[type=search]')
        beginn = time.perf_counter()
        suche.send_keys('mindestbestand - a.bestand', Keys.ENTER)
        print('  find and unfold: %.0f ms' % ((time.perf_counter() - beginn) * 1000),
              file=sys.stderr)
        treffer = self.d.find_element(By.CSS_SELECTOR, '#diagramm .z.treffer')
        self.assertEqual(treffer.get_attribute('data-line'), '304')
        self.assertTrue(treffer.is_displayed())
        self.assertEqual(self.d.find_element(By.ID, 'suchstand').text, '1 of 1')
        for beschriftung in ('8: unit Demo;...', '64: implementation ...',
                             '295: procedure Nachbestellen(Lager: TLager; Liste: TStrings); ...'):
            self.assertEqual(self.knopf(beschriftung).get_attribute('aria-expanded'), 'true')
        # The next match of a word that occurs more often is the next line.
        suche.clear()
        suche.send_keys('Hauptlager', Keys.ENTER)
        erste = self.d.find_element(By.CSS_SELECTOR, '.z.treffer').get_attribute('data-line')
        suche.send_keys(Keys.ENTER)
        zweite = self.d.find_element(By.CSS_SELECTOR, '.z.treffer').get_attribute('data-line')
        self.assertLess(int(erste), int(zweite))
        suche.clear()
        suche.send_keys('no such text anywhere', Keys.ENTER)
        self.assertEqual(self.d.find_element(By.ID, 'suchstand').text, 'Not found')

    def test_the_bar_at_the_top_stays_in_view_when_find_scrolls_sideways(self):
        d = self.d
        groesse = d.get_window_size()
        d.set_window_size(360, 600)
        try:
            d.get('file://' + self.datei)
            d.find_element(By.CSS_SELECTOR, 'input[type=search]').send_keys(
                'mindestbestand - a.bestand', Keys.ENTER)
            links, rechts, breite, seitlich = d.execute_script(
                'const r = document.getElementById("suche").getBoundingClientRect();'
                ' return [r.left, r.right, document.documentElement.clientWidth, scrollX];')
            self.assertGreater(seitlich, 0)
            self.assertTrue(0 <= links < rechts <= breite, (links, rechts, breite))
        finally:
            d.set_window_size(groesse['width'], groesse['height'])

    def test_a_diagram_line_leads_to_its_source_line(self):
        self.zeile(8).click()
        quelle = self.d.find_element(By.ID, 'seite-quelle')
        self.assertTrue(quelle.is_displayed())
        self.assertFalse(self.d.find_element(By.ID, 'seite-struktur').is_displayed())
        self.assertEqual(self.d.find_element(By.ID, 'reiter-quelle').get_attribute('aria-selected'),
                         'true')
        marke = self.d.find_element(By.CSS_SELECTOR, '.qmarke')
        self.assertEqual(marke.get_attribute('data-line'), '8')
        text = self.d.find_element(By.CSS_SELECTOR, '.qtext').text.split('\n')
        self.assertEqual(text[7], 'unit Demo;')
        # The marker sits on line 8 of the text, which is scrolled into view.
        lage = self.d.execute_script(
            'const m = document.querySelector(".qmarke").getBoundingClientRect();'
            'const t = document.querySelector(".qtext").getBoundingClientRect();'
            'return [m.top - t.top, m.top, window.innerHeight];')
        self.assertEqual(lage[0], 7 * 16)
        self.assertTrue(0 <= lage[1] < lage[2], lage)
        self.d.find_element(By.ID, 'reiter-struktur').click()
        self.assertTrue(self.zeile(8).is_displayed())

    def test_unfold_all_shows_every_line_once_and_fold_all_folds_every_bar(self):
        self.d.find_element(By.ID, 'alle-auf').click()
        self.assertEqual(
            self.d.find_elements(By.CSS_SELECTOR, '.knopf[aria-expanded="false"]'), [])
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, '#diagramm .z')),
                         zeilen_im_baum(self.baum['root']))
        self.d.find_element(By.ID, 'alle-zu').click()
        offen = self.d.find_elements(By.CSS_SELECTOR, '.knopf[aria-expanded="true"]')
        self.assertEqual(offen, [])
        self.assertEqual([k.get_attribute('aria-label') for k in
                          self.d.find_elements(By.CSS_SELECTOR, '.knopf')],
                         ['8: unit Demo;...'])
        fehler = [m for m in self.d.get_log('browser') if m['level'] == 'SEVERE']
        self.assertEqual(fehler, [])


def lange_unit(routinen):
    """A unit of many small routines, each with a local variable, an if and a loop."""
    z = ['unit Lang;', 'interface', 'implementation']
    for i in range(routinen):
        z += ['procedure P%d;' % i, 'var', '  I: Integer;', 'begin', '  I := %d;' % i,
              '  if I > 1 then', '    Writeln(I);', '  while I > 0 do', '  begin', '    Dec(I);',
              '  end;', 'end;', '']
    return '\r\n'.join(z + ['end.', ''])


class LangeSeitenTest(SeitenTest):
    def finde_auf_langer_seite(self, text):
        """Opens the page anew, finds text and returns the marked line once
        it is shown in the window."""
        d = self.d
        d.get('file://' + self.datei)
        self.assertIn('lang', d.find_element(By.ID, 'diagramm').get_attribute('class'))
        d.find_element(By.CSS_SELECTOR, 'input[type=search]').send_keys(text, Keys.ENTER)
        treffer = d.find_element(By.CSS_SELECTOR, '#diagramm .z.treffer')
        oben, hoehe, fenster = d.execute_script(
            'const r = arguments[0].getBoundingClientRect(); return [r.top, r.height, innerHeight];',
            treffer)
        self.assertGreater(hoehe, 0)
        self.assertTrue(0 <= oben and oben + hoehe <= fenster, (oben, hoehe, fenster))
        return treffer


class LangeSeite(LangeSeitenTest):
    """A source long enough that the browser lays out only what is near the
    view: the diagram still opens whole and find still shows its match."""

    @staticmethod
    def quelle(verzeichnis):
        pfad = os.path.join(verzeichnis, 'lang.pas')
        with open(pfad, 'w', newline='') as f:
            f.write(lange_unit(900))
        return pfad

    def test_find_shows_a_match_far_down_and_unfold_all_opens_everything(self):
        d = self.d
        treffer = self.finde_auf_langer_seite('I := 850;')
        self.assertEqual(treffer.text.split(':', 1)[1].strip(), 'I := 850;')
        # Only the routine around the match was opened.
        self.assertEqual(len(d.find_elements(By.CSS_SELECTOR, '.knopf[aria-expanded="true"]')), 4)
        d.find_element(By.ID, 'alle-auf').click()
        self.assertEqual(len(d.find_elements(By.CSS_SELECTOR, '#diagramm .z')),
                         zeilen_im_baum(self.baum['root']))
        d.execute_script('window.scrollTo(0, document.documentElement.scrollHeight)')
        letzte = d.find_elements(By.CSS_SELECTOR, '#diagramm .z')[-1]
        self.assertTrue(letzte.is_displayed())
        self.assertEqual([m for m in d.get_log('browser') if m['level'] == 'SEVERE'], [])


class LangeSeiteEnde(LangeSeite):
    """After Unfold all on a long source the page is as long as the diagram
    at once: one step to its end shows the last line."""

    def test_the_end_of_the_page_after_unfold_all_is_the_end_of_the_diagram(self):
        d = self.d
        d.get('file://' + self.datei)
        d.find_element(By.ID, 'alle-auf').click()
        # The boxes the browser skips are estimated at once and laid out for
        # their exact sizes in idle time; once that pass is through, one step
        # to the end shows the last line.
        WebDriverWait(d, 30).until(
            lambda d: d.execute_script("return document.getElementById('diagramm').dataset.vermessen === 'ja'"))
        d.execute_script('window.scrollTo(0, document.documentElement.scrollHeight)')
        d.execute_script(
            'return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))')
        letzte = d.find_elements(By.CSS_SELECTOR, '#diagramm .z')[-1]
        self.assertEqual(letzte.text.split(':', 1)[1].strip(), 'end.')
        oben, unten, fenster = d.execute_script(
            'const r = arguments[0].getBoundingClientRect(); return [r.top, r.bottom, innerHeight]',
            letzte)
        self.assertTrue(0 <= oben and unten <= fenster, (oben, unten, fenster))


class LangeRoutine(LangeSeitenTest):
    """A long source that ends in a routine of thousands of lines: the
    branches around a match far down in it are laid out before the page
    scrolls to it, so that find brings the match into view."""

    @staticmethod
    def quelle(verzeichnis):
        pfad = os.path.join(verzeichnis, 'lang.pas')
        z = ['procedure Gross;', 'begin']
        for i in range(1500):
            z += ['  if A%d then' % i, '    B := %d;' % i]
        z += ['  Ziel := 1;', 'end;', '', 'end.', '']
        with open(pfad, 'w', newline='') as f:
            f.write(lange_unit(800)[:-len('end.\r\n')] + '\r\n'.join(z))
        return pfad

    def test_find_brings_a_match_at_the_end_of_a_long_routine_into_view(self):
        treffer = self.finde_auf_langer_seite('Ziel := 1;')
        self.assertEqual(treffer.get_attribute('data-line'), str(3 + 13 * 800 + 2 + 2 * 1500 + 1))


class BreiteRoutine(LangeSeitenTest):
    """A long source with one routine far wider than a page: the page is as
    wide as its diagram, and printed, only the wide routine is scaled to the
    paper's width while the others keep their size."""

    @staticmethod
    def quelle(verzeichnis):
        pfad = os.path.join(verzeichnis, 'lang.pas')
        breit = ['procedure Breit;', 'begin', '  case K of']
        breit += ['    %d: Zweig%d := %d;' % (i, i, i) for i in range(30)]
        breit += ['    99: RECHTSAUSSEN := 1;', '  end;', 'end;', '', 'end.', '']
        # A long interface first, so that the routines start out of view.
        vorne = ['interface', 'const'] + ['  C%d = %d;' % (i, i) for i in range(300)]
        with open(pfad, 'w', newline='') as f:
            f.write(lange_unit(800)[:-len('end.\r\n')].replace('interface', '\r\n'.join(vorne), 1) +
                    '\r\n'.join(breit))
        return pfad

    def test_the_page_is_as_wide_as_the_diagram_and_prints_each_part_to_the_paper(self):
        d = self.d
        d.get('file://' + self.datei)
        d.find_element(By.ID, 'alle-auf').click()
        # A box the browser skips is as wide as its guess, not as its height.
        breite, hoehe = d.execute_script(
            'const g = document.getElementById("diagramm"); return [g.scrollWidth, g.scrollHeight]')
        self.assertGreater(hoehe, 50000)
        self.assertLess(breite, 10000)
        pdf = d.execute_cdp_cmd('Page.printToPDF', {'printBackground': True})
        pfad = os.path.join(self.verzeichnis.name, 'breit.pdf')
        with open(pfad, 'wb') as f:
            f.write(base64.b64decode(pdf['data']))
        seiten = subprocess.run(['pdftotext', '-bbox', pfad, '-'], capture_output=True, text=True,
                                check=True).stdout
        breite = float(re.search(r'<page width="([0-9.]+)"', seiten).group(1))
        woerter = {}
        for m in re.finditer(r'xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" '
                             r'yMax="([0-9.]+)">([^<]*)<', seiten):
            woerter.setdefault(m.group(5), []).append([float(m.group(i)) for i in range(1, 5)])
        # The small routines print at the page's own size (13-pixel text,
        # about 10 points high) ...
        for x0, y0, x1, y1 in woerter['Writeln(I);']:
            self.assertGreater(y1 - y0, 8)
        # ... and the wide one whole, within the paper, smaller.
        self.assertIn('RECHTSAUSSEN', woerter)
        x0, y0, x1, y1 = woerter['RECHTSAUSSEN'][0]
        self.assertLess(x1, breite)
        self.assertLess(y1 - y0, 8)


class VieleRoutinen(LangeSeitenTest):
    """A unit of more routines than the page builds at once: only those near
    the window are built, and find, the end of the page and printing still
    reach every one."""

    @staticmethod
    def quelle(verzeichnis):
        pfad = os.path.join(verzeichnis, 'viele.pas')
        z = ['unit Viele;', 'interface', 'implementation']
        for i in range(2500):
            z += ['procedure P%d;' % i, 'begin', '  X%d;' % i, 'end;']
        with open(pfad, 'w', newline='') as f:
            f.write('\r\n'.join(z + ['end.', '']))
        return pfad

    def warte_auf_bild(self):
        self.d.execute_script(
            'return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))')

    def test_only_the_branches_near_the_window_are_built(self):
        d = self.d
        d.get('file://' + self.datei)
        d.find_element(By.ID, 'alle-auf').click()
        self.warte_auf_bild()
        aeste = len(d.find_elements(By.CSS_SELECTOR, '#diagramm .ast'))
        self.assertGreater(aeste, 10)
        self.assertLess(aeste, 1000)
        self.assertEqual([m for m in d.get_log('browser') if m['level'] == 'SEVERE'], [])

    def test_find_reaches_a_branch_that_was_not_built(self):
        treffer = self.finde_auf_langer_seite('X2400;')
        self.assertEqual(treffer.text.split(':', 1)[1].strip(), 'X2400;')

    def test_after_unfold_all_the_end_of_the_page_shows_the_last_routine(self):
        d = self.d
        d.get('file://' + self.datei)
        d.find_element(By.ID, 'alle-auf').click()
        for _ in range(6):
            d.execute_script('window.scrollTo(0, document.documentElement.scrollHeight)')
            self.warte_auf_bild()
        letzte = d.find_elements(By.CSS_SELECTOR, '#diagramm .z')[-1]
        self.assertEqual(letzte.text.split(':', 1)[1].strip(), 'end.')
        self.assertTrue(letzte.is_displayed())
        unten, fenster = d.execute_script(
            'return [arguments[0].getBoundingClientRect().bottom, innerHeight]', letzte)
        self.assertLessEqual(unten, fenster)

    def test_printing_shows_every_routine(self):
        d = self.d
        d.get('file://' + self.datei)
        d.find_element(By.XPATH, '//button[@aria-label="3: implementation ..."]').click()
        pdf = d.execute_cdp_cmd('Page.printToPDF', {'printBackground': True})
        pfad = os.path.join(self.verzeichnis.name, 'druck.pdf')
        with open(pfad, 'wb') as f:
            f.write(base64.b64decode(pdf['data']))
        text = subprocess.run(['pdftotext', pfad, '-'], capture_output=True, text=True,
                              check=True).stdout
        for i in (0, 1250, 2499):
            self.assertIn('procedure P%d;' % i, text)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

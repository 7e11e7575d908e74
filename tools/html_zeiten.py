#!/usr/bin/env python3
"""Open and fold times of the web page of a large source in headless Chromium.

Usage: tools/html_zeiten.py [SOURCE]
Without SOURCE the 6,000,000-byte input of the benchmarks is built: the units
of Debian's fpc-source (rtl, then packages, in path order) with CR LF line
ends, as bench/fpcquelltext.h builds it. Prints the page size, the time until
the page has loaded and drawn its diagram, and the time of each of the first
few fold-box clicks (open, then fold again) until the next frame is drawn.
Run tools/setup.sh first (it builds veltrano and installs the browser).
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

oben = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(oben, 'tests', 'browser'))
from browser import Browser  # noqa: E402

MaxTextLaenge = 6000000


def fpc_quelltext(ziel):
    dateien = []
    basis = '/usr/share/fpcsrc'
    for wurzel in ('rtl', 'packages'):
        for version in sorted(os.listdir(basis)) if os.path.isdir(basis) else []:
            ordner = os.path.join(basis, version, wurzel)
            for verz, _, namen in os.walk(ordner):
                dateien += [os.path.join(verz, n) for n in namen if n.endswith(('.pp', '.pas'))]
    dateien.sort()
    text = bytearray()
    for p in dateien:
        if len(text) >= MaxTextLaenge:
            break
        with open(p, 'rb') as f:
            b = f.read()
        text += b if b'\r' in b else b.replace(b'\n', b'\r\n')
    if len(text) < MaxTextLaenge:
        sys.exit('fpc-source is missing: install Debian\'s fpc-source package')
    with open(ziel, 'wb') as f:
        f.write(text[:MaxTextLaenge])


def groesster_block(baum):
    """The begin block of a routine that opens the most elements at once (up
    to the bars inside it), with the line of its routine's head and of its
    first line: (elements, head line, head text, block line)."""
    def oeffnet(e, wurzel=True):
        if not wurzel and 'bar' in e:
            return 1
        n = 1
        for g in e.get('head', []):
            n += oeffnet(g, False)
        for k in ('body', 'else'):
            if k in e:
                n += oeffnet(e[k], False)
        for kette in e.get('items', []):
            for g in kette:
                n += oeffnet(g, False)
        return n

    bester = None
    stapel = [baum['root']]
    while stapel:
        e = stapel.pop()
        if e['class'] == 'tProcKopf' and e.get('head') and 'body' in e:
            for kette in e['body'].get('items', []):
                b = kette[0]
                if b['class'] == 'TBlock' and b.get('items'):
                    n = oeffnet(b)
                    if not bester or n > bester[0]:
                        bester = (n, e['head'][0]['line'], e['head'][0]['text'].strip(),
                                  b['items'][0][0].get('line'))
        stapel += e.get('head', [])
        stapel += [e[k] for k in ('body', 'else') if k in e]
        for kette in e.get('items', []):
            stapel += kette
    return bester


def spaeter_text(quelle):
    """A statement from nine tenths into the source: deep in folded constructs."""
    with open(quelle, 'rb') as f:
        text = f.read()
    for zeile in text[len(text) * 9 // 10:].split(b'\r\n')[1:]:
        zeile = zeile.strip().decode('latin-1')
        if zeile.endswith(';') and ':=' in zeile and 12 < len(zeile) < 60:
            return zeile
    return 'begin'


# Clicks a fold box and resolves after the frame that shows the result.
KLICK = '''
const [knopf, fertig] = arguments;
const t0 = performance.now();
knopf.click();
const t1 = performance.now();
document.body.getBoundingClientRect();
const t2 = performance.now();
requestAnimationFrame(() => setTimeout(() => fertig([performance.now() - t0, t1 - t0, t2 - t1]), 0));
'''


def main():
    veltrano = os.path.join(os.environ.get('VELTRANO_BUILD', os.path.join(oben, 'build')),
                            'veltrano')
    with tempfile.TemporaryDirectory(prefix='veltrano-zeiten-') as tmp:
        quelle = sys.argv[1] if len(sys.argv) > 1 else os.path.join(tmp, 'gross.pas')
        if len(sys.argv) <= 1:
            fpc_quelltext(quelle)
        seite = os.path.join(tmp, 'gross.html')
        beginn = time.perf_counter()
        subprocess.run([veltrano, '--html', seite, quelle], check=True)
        print('source %d bytes, page %d bytes, written in %.2f s'
              % (os.path.getsize(quelle), os.path.getsize(seite), time.perf_counter() - beginn))
        with Browser(1400, 1000) as d:
            d.set_script_timeout(60)
            beginn = time.perf_counter()
            d.get('file://' + seite)
            offen = time.perf_counter() - beginn
            t = d.execute_script(
                'const n = performance.getEntriesByType("navigation")[0];'
                'return [n.domInteractive, n.loadEventEnd];')
            print('open: %.2f s until loaded and drawn (parsed %.2f s, load event %.2f s)'
                  % (offen, t[0] / 1000, t[1] / 1000))
            zeiten = []

            def falte(k, offen_lassen):
                auf = d.execute_async_script(KLICK, k)[0]
                zeiten.append(auf)
                if offen_lassen:
                    print('  fold box "%s": open %.1f ms' % (k.get_attribute('aria-label')[:60], auf))
                    return
                zu = d.execute_async_script(KLICK, k)[0]
                zeiten.append(zu)
                print('  fold box "%s": open %.1f ms, fold %.1f ms'
                      % (k.get_attribute('aria-label')[:60], auf, zu))

            # The bars shown at the start, then those one level further in
            # each time, opened and folded again; the last of each level is
            # left open to reach the next.
            for _ in range(4):
                zu = d.find_elements('css selector', '.knopf[aria-expanded="false"]')
                if not zu:
                    break
                for k in zu[:5]:
                    falte(k, False)
                falte(zu[-1], True)
            if zeiten:
                print('fold: median %.1f ms, max %.1f ms over %d clicks'
                      % (statistics.median(zeiten), max(zeiten), len(zeiten)))
            # The bar that builds the most when it opens: find opens the
            # routine around it, then its own fold box is clicked.
            sys.setrecursionlimit(1000000)
            with open(seite, encoding='utf-8') as f:
                text = f.read()
            anfang = text.index('<script type="application/json" id="baum">')
            ende = text.index('</script>', anfang)
            baum = json.loads(text[text.index('>', anfang) + 1:ende])
            groesster = groesster_block(baum)
            if groesster:
                n, kopfzeile, kopftext, blockzeile = groesster
                d.execute_script('const s = document.getElementById("suche"); s.value = arguments[0];'
                                 's.dispatchEvent(new Event("search"));', kopftext)
                for _ in range(200):
                    z = d.find_element('css selector', '.z.treffer')
                    if z.get_attribute('data-line') == str(kopfzeile):
                        break
                    d.execute_script('document.getElementById("suche").dispatchEvent(new Event("search"))')
                k = d.execute_script(
                    'const r = document.querySelector(".z.treffer").closest(".routine");'
                    'for (const b of r.querySelectorAll(".block > .leiste > .knopf"))'
                    '  if (b.closest(".routine") === r) return b;', )
                auf = d.execute_async_script(KLICK, k)
                zu = d.execute_async_script(KLICK, k)
                print('largest begin block (%d elements, in the routine of line %d): open %.1f ms '
                      '(script %.1f, layout %.1f), fold %.1f ms (script %.1f, layout %.1f)'
                      % ((n, kopfzeile) + tuple(auf) + tuple(zu)))
            for wort in (spaeter_text(quelle), 'zzz not in the source'):
                beginn = time.perf_counter()
                d.execute_script('const s = document.getElementById("suche"); s.value = arguments[0];'
                                 's.dispatchEvent(new Event("search"));', wort)
                stand = d.find_element('id', 'suchstand').text
                print('find "%s": %.0f ms (%s)' % (wort, (time.perf_counter() - beginn) * 1000, stand))
            for knopf, name in (('alle-auf', 'Unfold all'), ('alle-zu', 'Fold all')):
                beginn = time.perf_counter()
                d.find_element('id', knopf).click()
                d.execute_async_script('requestAnimationFrame(() => setTimeout(arguments[0], 0))')
                print('%s: %.2f s, %d diagram lines in the page'
                      % (name, time.perf_counter() - beginn,
                         d.execute_script('return document.querySelectorAll("#diagramm .z").length')))
            fehler = [m for m in d.get_log('browser') if m['level'] == 'SEVERE']
            print('console errors: %d' % len(fehler))
            for m in fehler:
                print('  ', m)


if __name__ == '__main__':
    main()

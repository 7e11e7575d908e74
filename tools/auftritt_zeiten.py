#!/usr/bin/env python3
"""The figures of the documentation site (veltrano --html OUTDIR/) on real code.

Usage: tools/auftritt_zeiten.py [FOLDER...]
Without FOLDER: Free Pascal's rtl (/usr/share/fpcsrc/3.2.2/rtl) and, when installed, the
Lazarus LCL (/usr/lib/lazarus/*/lcl). For each folder it prints the wall time of writing
the site, the time the index page takes to load in headless Chromium (three runs, the
first cold), the time of the search box's lookup per key as one types a name, and the
time "Find in all files" takes for a text found nowhere (every part of the source texts
searched): the first search, which loads the parts, and the next.
Run tools/setup.sh first (it builds veltrano and installs the browser).
"""
import glob
import os
import subprocess
import sys
import tempfile
import time

oben = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(oben, 'tests', 'browser'))
from browser import Browser  # noqa: E402

# Runs "Find in all files" for the text on the find page open and reports, once the
# count is shown, the milliseconds it took.
VOLLTEXT = '''
  const fertig = arguments[arguments.length - 1];
  const stand = document.getElementById('volltextstand');
  document.getElementById('volltext').value = arguments[0];
  const a = performance.now();
  const w = new MutationObserver(() => {
    if (/match/.test(stand.textContent)) { w.disconnect(); fertig(performance.now() - a); }
  });
  w.observe(stand, {childList: true, characterData: true, subtree: true});
  document.getElementById('volltextsuche').requestSubmit();'''

TIPPEN = ['t', 'tc', 'tcu', 'tcus', 'tcust', 'tcusto', 'tcustom', 'p', 'pa', 'pai', 'pain',
          'paint']


def main():
    veltrano = os.path.join(os.environ.get('VELTRANO_BUILD', os.path.join(oben, 'build')),
                            'veltrano')
    ordner = sys.argv[1:] or (['/usr/share/fpcsrc/3.2.2/rtl'] +
                              sorted(glob.glob('/usr/lib/lazarus/*/lcl'))[-1:])
    with Browser() as d, tempfile.TemporaryDirectory(prefix='veltrano-auftritt-') as tmp:
        for nr, quelle in enumerate(ordner):
            site = os.path.join(tmp, 'site%d' % nr)
            beginn = time.perf_counter()
            subprocess.run([veltrano, '--html', site + '/', quelle], check=False,
                           stderr=subprocess.DEVNULL)
            print('%s: site written in %.2f s' % (quelle, time.perf_counter() - beginn))
            laden = []
            for _ in range(3):
                beginn = time.perf_counter()
                d.get('file://' + site + '/index.html')
                d.execute_script('return document.readyState')
                laden.append(time.perf_counter() - beginn)
            routinen = d.execute_script('return VeltranoIndex.routinen.length')
            print('  index of %d routines loaded in %s s' %
                  (routinen, ' / '.join('%.2f' % t for t in laden)))
            d.find_element('id', 'auftrittssuche').click()
            zeiten = d.execute_script('''
                const f = window.VeltranoSuche, t = [];
                for (const q of arguments[0]) {
                  const a = performance.now(); f(q); t.push(performance.now() - a);
                }
                return t;''', TIPPEN)
            print('  search per key: max %.1f ms, mean %.1f ms' %
                  (max(zeiten), sum(zeiten) / len(zeiten)))
            d.set_script_timeout(120)
            d.get('file://' + site + '/suche.html')
            volltext = [d.execute_async_script(VOLLTEXT, q) for q in ('zq_nirgends', 'zq_nie')]
            teile = d.execute_script('return VeltranoIndex.volltext')
            print('  find in all files (%d parts): first %.0f ms, next %.0f ms' %
                  (teile, volltext[0], volltext[1]))


if __name__ == '__main__':
    main()

// The site around the diagram pages: the search box of every page, which
// finds routines and units by name as one types; the index of files and
// routines; and the page that finds text in all files.
//
// VeltranoIndex (suchindex.js) holds "seiten": [URL, PATH, NAME, KIND,
// ROUTINES, USABLE] per source and "routinen": [NAME, PAGE, LINE, LINES,
// DEPTH, DECISIONS] per routine; "volltext" is the number of parts
// volltext-N.js, each calling VeltranoVolltext(N, [[PAGE, [LINE...]], ...]).
'use strict';
(function () {
  const index = window.VeltranoIndex;
  if (!index) return;
  // The way up to the site's folder, as the page's style is linked.
  const stil = document.querySelector('link[rel=stylesheet]');
  const wurzel = stil ? stil.getAttribute('href').replace(/veltrano\.css$/, '') : '';
  const seiteUrl = (nr) => wurzel + index.seiten[nr][0];
  const routinenUrl = (r) => seiteUrl(r[1]) + '#' + encodeURIComponent(r[0]);

  function neu(tag, klasse, text, ziel) {
    const n = document.createElement(tag);
    if (klasse) n.className = klasse;
    if (text !== undefined) n.textContent = text;
    if (ziel) ziel.append(n);
    return n;
  }
  const html = (s) => String(s).replace(/[&<>"]/g, (c) =>
    ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));

  // ---- the search box: routines and units by name, as one types ----

  const Vorschlaege = 30;
  let namenKlein = null; // the names in lower case, made when the box is first used
  const bereite = () => {
    if (!namenKlein)
      namenKlein = {
        routinen: index.routinen.map((r) => r[0].toLowerCase()),
        seiten: index.seiten.map((s) => s[2].toLowerCase()),
      };
  };
  function sucheNamen(text) {
    const q = text.trim().toLowerCase();
    if (!q) return [];
    bereite();
    // The best first: the whole name, then a name or its last part that
    // starts with the text, then any name that holds it.
    const rang = (n) => {
      const letzter = n.slice(Math.max(n.lastIndexOf('.'), n.lastIndexOf('/')) + 1);
      if (n === q || letzter === q) return 0;
      if (n.startsWith(q) || letzter.startsWith(q)) return 1;
      return n.includes(q) ? 2 : -1;
    };
    const funde = [];
    namenKlein.seiten.forEach((n, i) => {
      const r = rang(n);
      if (r >= 0) funde.push({ r, text: index.seiten[i][2], art: index.seiten[i][3] + ' ' + index.seiten[i][1], href: seiteUrl(i) });
    });
    namenKlein.routinen.forEach((n, i) => {
      const r = rang(n);
      if (r < 0) return;
      const x = index.routinen[i];
      funde.push({ r, text: x[0], art: index.seiten[x[1]][1] + ':' + x[2], href: routinenUrl(x) });
    });
    funde.sort((a, b) => a.r - b.r || a.text.length - b.text.length ||
      (a.text < b.text ? -1 : a.text > b.text ? 1 : 0));
    return funde.slice(0, Vorschlaege);
  }

  const feld = document.getElementById('auftrittssuche');
  const liste = document.getElementById('vorschlaege');
  if (feld && liste) {
    let funde = [], gewaehlt = -1;
    const zeige = () => {
      liste.replaceChildren();
      funde.forEach((f, i) => {
        const li = neu('li', undefined, undefined, liste);
        li.id = 'vorschlag-' + i;
        li.setAttribute('role', 'option');
        li.setAttribute('aria-selected', String(i === gewaehlt));
        neu('span', 'name', f.text, li);
        neu('span', 'art', f.art, li);
        li.addEventListener('mousedown', (ev) => {
          ev.preventDefault();
          location.href = f.href;
        });
      });
      const offen = funde.length > 0;
      liste.hidden = !offen;
      feld.setAttribute('aria-expanded', String(offen));
      if (gewaehlt >= 0) feld.setAttribute('aria-activedescendant', 'vorschlag-' + gewaehlt);
      else feld.removeAttribute('aria-activedescendant');
    };
    feld.addEventListener('focus', bereite);
    feld.addEventListener('input', () => {
      funde = sucheNamen(feld.value);
      gewaehlt = funde.length ? 0 : -1;
      zeige();
    });
    feld.addEventListener('keydown', (ev) => {
      if (ev.key === 'ArrowDown' || ev.key === 'ArrowUp') {
        ev.preventDefault();
        if (!funde.length) return;
        gewaehlt = (gewaehlt + (ev.key === 'ArrowDown' ? 1 : -1) + funde.length) % funde.length;
        zeige();
      } else if (ev.key === 'Enter') {
        ev.preventDefault();
        if (gewaehlt >= 0) location.href = funde[gewaehlt].href;
      } else if (ev.key === 'Escape') {
        funde = [];
        zeige();
      }
    });
    feld.addEventListener('blur', () => {
      liste.hidden = true;
      feld.setAttribute('aria-expanded', 'false');
    });
    window.VeltranoSuche = sucheNamen;
  }

  const art = document.body.dataset.auftritt;

  // ---- the index: the files as a tree, every routine A-Z ----

  function baueVerzeichnis(ziel) {
    const inhalt = neu('p', undefined, undefined, ziel);
    neu('a', undefined, 'Routines A\u2013Z', inhalt).href = '#routinen';
    inhalt.append(' (' + index.routinen.length + ' routines in ' + index.seiten.length + ' files)');
    neu('h2', undefined, 'Files', ziel);
    // Folders first, then files, each in name order.
    const wurzelOrdner = { ordner: new Map(), dateien: [] };
    index.seiten.forEach((s, i) => {
      const teile = s[1].split('/');
      let o = wurzelOrdner;
      for (const t of teile.slice(0, -1)) {
        if (!o.ordner.has(t)) o.ordner.set(t, { ordner: new Map(), dateien: [] });
        o = o.ordner.get(t);
      }
      o.dateien.push({ name: teile[teile.length - 1], i });
    });
    const zaehle = (o) => {
      let n = 0;
      for (const d of o.dateien) n += index.seiten[d.i][4];
      for (const u of o.ordner.values()) n += zaehle(u);
      return n;
    };
    const routinenText = (n) => n + (n === 1 ? ' routine' : ' routines');
    // The outer folders open, those below them closed.
    const baue = (o, ul, stufe) => {
      for (const [name, u] of [...o.ordner].sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
        const li = neu('li', undefined, undefined, ul);
        const d = neu('details', undefined, undefined, li);
        d.open = stufe === 0;
        const s = neu('summary', undefined, name + '/', d);
        neu('span', 'zahl', routinenText(zaehle(u)), s);
        baue(u, neu('ul', undefined, undefined, d), stufe + 1);
      }
      for (const f of o.dateien.sort((a, b) => (a.name < b.name ? -1 : 1))) {
        const li = neu('li', undefined, undefined, ul);
        const s = index.seiten[f.i];
        if (s[5]) neu('a', undefined, f.name, li).href = seiteUrl(f.i);
        else neu('span', undefined, f.name, li);
        neu('span', 'zahl', s[3] + ', ' + routinenText(s[4]), li);
      }
    };
    baue(wurzelOrdner, neu('ul', 'dateibaum', undefined, ziel), 0);

    neu('h2', undefined, 'Routines A\u2013Z', ziel).id = 'routinen';
    const buchstaben = neu('p', 'buchstaben', undefined, ziel);
    const tabelle = neu('table', 'routinen', undefined, ziel);
    const spalten = neu('colgroup', undefined, undefined, tabelle);
    for (const k of ['name', 'datei', 'zahl', 'zahl', 'zahl']) neu('col', k, undefined, spalten);
    const Spalten = [
      { titel: 'Routine', wert: (r) => r[0].toLowerCase() },
      { titel: 'File', wert: (r) => index.seiten[r[1]][1].toLowerCase() },
      { titel: 'Lines', wert: (r) => r[3], zahl: true },
      { titel: 'Depth', wert: (r) => r[4], zahl: true },
      { titel: 'Decisions', wert: (r) => r[5], zahl: true },
    ];
    const kopf = neu('tr', undefined, undefined, neu('thead', undefined, undefined, tabelle));
    const rumpf = neu('tbody', undefined, undefined, tabelle);
    let spalte = 0, auf = true;
    const knoepfe = Spalten.map((s, i) => {
      const th = neu('th', s.zahl ? 'zahl' : '', undefined, kopf);
      th.scope = 'col';
      const b = neu('button', undefined, s.titel, th);
      b.type = 'button';
      b.addEventListener('click', () => {
        auf = spalte === i ? !auf : !s.zahl; // figures start with the largest
        spalte = i;
        zeichne();
      });
      return th;
    });
    const anfang = (r) => {
      const c = r[0].replace(/^&/, '').charAt(0).toUpperCase();
      return c >= 'A' && c <= 'Z' ? c : '#';
    };
    // The rows sorted; only those in the window and near it are in the
    // table (an index of tens of thousands of routines would take seconds
    // to lay out), the others are stood in for by two spacer rows.
    let reihen = [];
    const Zeilenhoehe = 18; // pixels, as the style fixes the rows
    const Vorrat = 60; // rows built above and below the window
    let gezeigt = [-1, -1];
    function zeichne() {
      const s = Spalten[spalte];
      const sortiert = index.routinen.slice();
      const werte = new Map(sortiert.map((r) => [r, s.wert(r)]));
      sortiert.sort((a, b) => {
        const x = werte.get(a), y = werte.get(b);
        const d = x < y ? -1 : x > y ? 1 : 0;
        return auf ? d : -d;
      });
      knoepfe.forEach((th, i) =>
        th.setAttribute('aria-sort', i === spalte ? (auf ? 'ascending' : 'descending') : 'none'));
      reihen = [];
      const gesehen = new Map();
      for (const r of sortiert) {
        if (spalte === 0) {
          const b = anfang(r);
          if (!gesehen.has(b)) {
            gesehen.set(b, reihen.length);
            reihen.push(b);
          }
        }
        reihen.push(r);
      }
      buchstaben.replaceChildren();
      for (const [b, nr] of gesehen) {
        const a = neu('a', undefined, b, buchstaben);
        a.href = '#';
        a.addEventListener('click', (ev) => {
          ev.preventDefault();
          window.scrollTo(0, rumpf.getBoundingClientRect().top + window.scrollY + nr * Zeilenhoehe - 40);
        });
        buchstaben.append(' ');
      }
      gezeigt = [-1, -1];
      zeigeFenster();
    }
    const reihe = (r) => typeof r === 'string'
      ? '<tr class="buchstabe"><td colspan="5">' + r + '</td></tr>'
      : '<tr><td><a href="' + html(routinenUrl(r)) + '">' + html(r[0]) + '</a></td><td>' +
        html(index.seiten[r[1]][1]) + ':' + r[2] + '</td><td class="zahl">' + r[3] +
        '</td><td class="zahl">' + r[4] + '</td><td class="zahl">' + r[5] + '</td></tr>';
    function zeigeFenster() {
      const oben = -rumpf.getBoundingClientRect().top;
      const von = Math.max(0, Math.floor(oben / Zeilenhoehe) - Vorrat);
      const bis = Math.min(reihen.length, Math.ceil((oben + window.innerHeight) / Zeilenhoehe) + Vorrat);
      if (von >= gezeigt[0] && bis <= gezeigt[1] && gezeigt[0] >= 0) return;
      const a = Math.max(0, von - Vorrat), b = Math.min(reihen.length, bis + Vorrat);
      gezeigt = [a, b];
      const teile = ['<tr class="platz" aria-hidden="true" style="height:' + a * Zeilenhoehe + 'px"></tr>'];
      for (let i = a; i < b; i++) teile.push(reihe(reihen[i]));
      teile.push('<tr class="platz" aria-hidden="true" style="height:' +
        (reihen.length - b) * Zeilenhoehe + 'px"></tr>');
      rumpf.innerHTML = teile.join('');
    }
    let geplant = false;
    const spaeter = () => {
      if (geplant) return;
      geplant = true;
      requestAnimationFrame(() => {
        geplant = false;
        zeigeFenster();
      });
    };
    window.addEventListener('scroll', spaeter, { passive: true });
    window.addEventListener('resize', spaeter);
    zeichne();
  }

  // ---- find in all files ----

  function baueVolltextsuche() {
    const form = document.getElementById('volltextsuche');
    const eingabe = document.getElementById('volltext');
    const stand = document.getElementById('volltextstand');
    const fundliste = document.getElementById('fundliste');
    const Grenze = 2000;
    const geladen = [];
    let lauf = 0;
    // Loads part t once (a script file: pages opened from the file system
    // may not fetch), then calls weiter with its data.
    function lade(t, weiter) {
      if (geladen[t]) return weiter(geladen[t]);
      window.VeltranoVolltext = (nr, daten) => {
        geladen[nr] = daten;
      };
      const s = document.createElement('script');
      s.src = 'volltext-' + t + '.js';
      s.onload = () => weiter(geladen[t] || []);
      s.onerror = () => weiter([]);
      document.body.append(s);
    }
    function suche() {
      const text = eingabe.value;
      const gross = document.getElementById('gross').checked;
      const wort = document.getElementById('wort').checked;
      fundliste.replaceChildren();
      if (!text) {
        stand.textContent = '';
        return;
      }
      history.replaceState(null, '', '#q=' + encodeURIComponent(text));
      const meinLauf = ++lauf;
      const muster = new RegExp((wort ? '(?<![A-Za-z0-9_])' : '') +
        text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + (wort ? '(?![A-Za-z0-9_])' : ''), gross ? '' : 'i');
      let funde = 0, dateien = 0;
      const naechster = (t) => {
        if (meinLauf !== lauf) return;
        if (t >= index.volltext || funde >= Grenze) {
          stand.textContent = (funde >= Grenze ? 'The first ' : '') + funde +
            (funde === 1 ? ' match' : ' matches') + ' in ' + dateien + (dateien === 1 ? ' file' : ' files');
          return;
        }
        stand.textContent = 'Searching\u2026';
        lade(t, (daten) => {
          if (meinLauf !== lauf) return;
          const teile = [];
          for (const [seite, zeilen] of daten) {
            let erster = true;
            zeilen.forEach((z, i) => {
              if (funde >= Grenze || !muster.test(z)) return;
              if (erster) {
                teile.push('<li class="datei"><a href="' + html(seiteUrl(seite)) + '">' +
                  html(index.seiten[seite][1]) + '</a></li>');
                dateien++;
                erster = false;
              }
              funde++;
              teile.push('<li><a href="' + html(seiteUrl(seite) + '#L' + (i + 1)) + '">' + (i + 1) +
                '</a>: ' + html(z) + '</li>');
            });
          }
          fundliste.insertAdjacentHTML('beforeend', teile.join(''));
          naechster(t + 1);
        });
      };
      naechster(0);
    }
    form.addEventListener('submit', (ev) => {
      ev.preventDefault();
      suche();
    });
    const m = /^#q=(.*)$/.exec(location.hash);
    if (m) {
      try {
        eingabe.value = decodeURIComponent(m[1]);
      } catch (e) {
        eingabe.value = '';
      }
      suche();
    }
  }

  if (art === 'index') baueVerzeichnis(document.getElementById('verzeichnis'));
  if (art === 'suche') baueVolltextsuche();
})();

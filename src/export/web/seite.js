// The diagram page: lays out the embedded element tree as nested boxes, folds
// and unfolds the command bars, finds text and shows the numbered source.
//
// The tree is the one the tree dump writes: an element has "class", "depth",
// line elements "line" and "text", composites with a command bar "bar"
// ({text, folded}), heads "head" (a chain), "body" and "else", composites
// "items" (an array of chains). A bar's "folded" is the state shown; a folded
// construct's boxes are built only when it is first opened.
'use strict';
(function () {
  const lies = (id) => JSON.parse(document.getElementById(id).textContent);
  const einst = lies('einstellungen');
  const baum = lies('baum');
  const quelle = lies('quelle');
  const diagramm = document.getElementById('diagramm');

  // Classes whose collection is a tree: the children hang on a stem.
  const Baeume = new Set(['TProcRumpf', 'TUnitRumpf', 'TInterfRumpf', 'TImpleRumpf']);
  // Heads drawn as a rounded box, with or without a bar (a forward
  // declaration has none).
  const Routinen = new Set(['tProcKopf', 'tUnitKopf', 'tinterfKopf', 'tImpleKopf']);
  // Figures that the element's shape alone does not tell apart.
  const Figuren = {
    TIfKopf: 'wenn',
    TCaseKopf: 'fall',
    TExceptionKopf: 'ausnahme',
    TKonstantenKopf: 'spalte',
    TException_sKopf: 'spalte',
    TRepeatKopf: 'wiederhole',
    TWithKopf: 'mit',
    TTryKopf: 'versuch',
    TInitKopf: 'abschnitte',
  };

  const farbe = (tiefe) => einst.colours[((tiefe % 12) + 12) % 12];

  function neu(tag, klasse, text) {
    const n = document.createElement(tag);
    if (klasse) n.className = klasse;
    if (text !== undefined) n.textContent = text;
    return n;
  }

  function gefaerbt(tag, klasse, e) {
    const n = neu(tag, klasse);
    n.style.setProperty('--f', farbe(e.depth));
    return n;
  }

  // ---- lines and chains ----

  function zeile(e) {
    const z = neu('div', 'z');
    z.style.color = farbe(e.depth);
    z.dataset.line = e.line;
    if (einst.numbers) z.append(neu('span', 'nr', e.line + ':'));
    z.append(neu('span', 't', e.text));
    e._dom = z;
    return z;
  }

  const istZeile = (e) => e.line !== undefined;

  // Appends the elements of a chain, lines and figures alike.
  function kette(ziel, glieder) {
    for (const g of glieder) ziel.append(figur(g));
  }

  function alleGlieder(e) {
    const g = [];
    for (const k of e.items || []) for (const x of k) g.push(x);
    return g;
  }

  // A chain that stands on its own beside routines and sections (a comment,
  // a declaration list) sits in a dashed box.
  function freieKette(glieder) {
    if (!glieder.length || !istZeile(glieder[0])) {
      const f = document.createDocumentFragment();
      kette(f, glieder);
      return f;
    }
    const k = gefaerbt('div', 'fig kommentar', glieder[0]);
    kette(k, glieder);
    return k;
  }

  // ---- command bars ----

  // Puts the bar's fold box (and the text shown while folded) into kasten;
  // baue() builds the construct's folding parts and returns them.
  function faltbar(e, kasten, baue) {
    const knopf = neu('button', 'knopf');
    knopf.type = 'button';
    knopf.setAttribute('aria-label', e.bar.text);
    const text = neu('span', 'leistentext', e.bar.text);
    const reihe = neu('div', 'leiste');
    reihe.append(knopf, text);
    kasten.append(reihe);
    const f = { e, knopf, text, baue, teile: null };
    knopf._falte = f;
    e._falte = f;
    zeigeFaltung(f);
  }

  function zeigeFaltung(f) {
    const auf = !f.e.bar.folded;
    f.knopf.setAttribute('aria-expanded', String(auf));
    f.text.hidden = auf;
    if (auf && !f.teile) f.teile = f.baue();
    if (f.teile) for (const t of f.teile) t.hidden = !auf;
  }

  function setzeFaltung(e, gefaltet) {
    if (e.bar.folded === gefaltet) return;
    e.bar.folded = gefaltet;
    if (e._falte) zeigeFaltung(e._falte);
  }

  // ---- figures ----

  function kopfzeilen(e, klasse) {
    const k = neu('div', 'kopfzeilen' + (klasse ? ' ' + klasse : ''));
    kette(k, e.head || []);
    return k;
  }

  // A body: its collection stacked, with the box the figure gives it.
  function rumpf(e, klasse) {
    const r = gefaerbt('div', 'rumpf' + (klasse ? ' ' + klasse : ''), e);
    if (e) kette(r, alleGlieder(e));
    return r;
  }

  function baumRumpf(e) {
    const b = neu('div', 'baum');
    for (const k of e.items || []) {
      const ast = neu('div', 'ast');
      ast.append(freieKette(k));
      b.append(ast);
    }
    return b;
  }

  // A routine or unit section: a rounded box with the bar and the head lines,
  // its body hung below on a tree.
  function routine(e) {
    const f = gefaerbt('div', 'fig routine', e);
    const kasten = neu('div', 'rkasten');
    f.append(kasten);
    const teile = () => {
      const k = kopfzeilen(e);
      kasten.append(k);
      const t = [k];
      if (e.body) {
        const b = figur(e.body);
        f.append(b);
        t.push(b);
      }
      return t;
    };
    if (e.bar) faltbar(e, kasten, teile);
    else teile();
    return f;
  }

  // A begin block or declaration section: a box with the bar at its corner.
  function block(e) {
    const f = gefaerbt('div', 'fig block', e);
    faltbar(e, f, () => {
      const r = rumpf(e, 'inhalt');
      f.append(r);
      return [r];
    });
    return f;
  }

  // Parts one below the other in one box, divided by dashed lines
  // (initialization and finalization).
  function abschnitte(e) {
    const f = gefaerbt('div', 'fig block abschnitte', e);
    const teile = () => {
      const t = [];
      for (const g of e.head || []) t.push(abschnitt(g));
      if (e.body) t.push(abschnitt(e.body));
      for (const g of alleGlieder(e)) t.push(abschnitt(g));
      f.append(...t);
      return t;
    };
    if (e.bar) faltbar(e, f, teile);
    else teile();
    return f;
  }

  function abschnitt(e) {
    if (istZeile(e)) {
      const a = neu('div', 'abschnitt inhalt');
      a.append(zeile(e));
      return a;
    }
    return rumpf(e, 'abschnitt inhalt');
  }

  function schleife(e) {
    const f = gefaerbt('div', 'fig schleife', e);
    f.append(kopfzeilen(e));
    if (e.body) f.append(rumpf(e.body, 'kasten'));
    return f;
  }

  function wiederhole(e) {
    const f = gefaerbt('div', 'fig wiederhole', e);
    if (e.body) f.append(rumpf(e.body, 'kasten'));
    f.append(kopfzeilen(e));
    return f;
  }

  function mit(e) {
    const f = gefaerbt('div', 'fig mit', e);
    f.append(kopfzeilen(e));
    if (e.body) f.append(rumpf(e.body, 'pseudo'));
    return f;
  }

  function wenn(e) {
    const f = gefaerbt('div', 'fig wenn', e);
    const bedingung = neu('div', 'bedingung');
    const links = neu('span', 'dreieck links');
    links.append(neu('span', 'marke', einst.then));
    const rechts = neu('span', 'dreieck rechts');
    rechts.append(neu('span', 'marke', einst.else));
    bedingung.append(links, kopfzeilen(e), rechts);
    const zweige = neu('div', 'zweige');
    zweige.append(rumpf(e.body, 'dann'), rumpf(e.else, 'sonst'));
    f.append(bedingung, zweige);
    return f;
  }

  // Case and exception handlers: the head across the top, the branches as
  // columns side by side.
  function fall(e, art) {
    const f = gefaerbt('div', 'fig ' + art, e);
    f.append(kopfzeilen(e, art === 'fall' ? 'schraeg' : ''));
    const spalten = neu('div', 'spalten');
    const zweige = e.body ? alleGlieder(e.body) : [];
    for (const z of zweige) spalten.append(figur(z));
    f.append(spalten);
    return f;
  }

  function spalte(e) {
    const f = gefaerbt('div', 'spalte', e);
    f.append(kopfzeilen(e, 'marken'));
    f.append(rumpf(e.body, 'zweig'));
    return f;
  }

  function versuch(e) {
    const f = gefaerbt('div', 'fig versuch', e);
    const a = neu('div', 'abschnitt');
    kette(a, e.head || []);
    f.append(a);
    if (e.body) {
      const b = neu('div', 'abschnitt');
      b.append(figur(e.body));
      f.append(b);
    }
    return f;
  }

  function figur(e) {
    if (istZeile(e)) return zeile(e);
    const art = Figuren[e.class];
    if (art === 'wenn') return wenn(e);
    if (art === 'fall' || art === 'ausnahme') return fall(e, art);
    if (art === 'spalte') return spalte(e);
    if (art === 'wiederhole') return wiederhole(e);
    if (art === 'mit') return mit(e);
    if (art === 'versuch') return versuch(e);
    if (art === 'abschnitte') return abschnitte(e);
    if (Routinen.has(e.class)) return routine(e);
    if (e.bar) return e.head || e.body ? routine(e) : block(e);
    if (e.head) return schleife(e);
    if (Baeume.has(e.class)) return baumRumpf(e);
    return rumpf(e, 'los');
  }

  function zeichneAlles() {
    diagramm.textContent = '';
    const f = document.createDocumentFragment();
    for (const k of baum.root.items || []) f.append(freieKette(k));
    diagramm.append(f);
  }

  // ---- walking the data ----

  // The parts of e in the order the diagram shows them.
  function teileVon(e) {
    const t = [];
    const head = e.head || [];
    if (e.class === 'TRepeatKopf') {
      if (e.body) t.push(e.body);
      t.push(...head);
    } else {
      t.push(...head);
      if (e.body) t.push(e.body);
      if (e.else) t.push(e.else);
    }
    for (const k of e.items || []) t.push(...k);
    return t;
  }

  // Calls besuch(e, oben) for every element in display order; oben links e
  // to the elements above it ({e, oben} up to the root, see ahnenVon). A
  // loop with its own stack: trees can nest deeper than the call stack.
  function durchlaufe(besuch) {
    const stapel = [{ e: baum.root, oben: null }];
    while (stapel.length) {
      const knoten = stapel.pop();
      if (besuch(knoten.e, knoten.oben) === false) return;
      const teile = teileVon(knoten.e);
      for (let i = teile.length - 1; i >= 0; i--) stapel.push({ e: teile[i], oben: knoten });
    }
  }

  // The elements above, outermost first.
  function ahnenVon(oben) {
    const a = [];
    for (let k = oben; k; k = k.oben) a.push(k.e);
    return a.reverse();
  }

  function setzeAlle(gefaltet) {
    durchlaufe((e) => {
      if (e.bar) e.bar.folded = gefaltet;
      delete e._falte;
      delete e._dom;
    });
    zeichneAlles();
  }

  // ---- find ----

  const suche = document.getElementById('suche');
  const suchstand = document.getElementById('suchstand');
  let letzteSuche = '';
  let trefferNr = -1;
  let markiert = null;

  function finde(rueckwaerts) {
    const wort = suche.value.toLowerCase();
    if (!wort) {
      suchstand.textContent = '';
      return;
    }
    if (wort !== letzteSuche) {
      letzteSuche = wort;
      trefferNr = -1;
    }
    const treffer = [];
    durchlaufe((e, oben) => {
      if (istZeile(e) && e.text.toLowerCase().includes(wort)) treffer.push({ e, oben });
    });
    if (!treffer.length) {
      suchstand.textContent = 'Not found';
      return;
    }
    trefferNr = (trefferNr + (rueckwaerts ? -1 : 1) + treffer.length) % treffer.length;
    const { e, oben } = treffer[trefferNr];
    for (const a of ahnenVon(oben)) if (a.bar) setzeFaltung(a, false);
    zeigeSeite('struktur');
    if (markiert) markiert.classList.remove('treffer');
    markiert = e._dom || null;
    if (markiert) {
      markiert.classList.add('treffer');
      markiert.scrollIntoView({ block: 'center', inline: 'nearest' });
    }
    suchstand.textContent = trefferNr + 1 + ' of ' + treffer.length;
  }

  suche.addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter') {
      ev.preventDefault();
      finde(ev.shiftKey);
    }
  });
  suche.addEventListener('search', () => finde(false));

  // ---- pages ----

  const reiter = {
    struktur: document.getElementById('reiter-struktur'),
    quelle: document.getElementById('reiter-quelle'),
  };
  const seiten = {
    struktur: document.getElementById('seite-struktur'),
    quelle: document.getElementById('seite-quelle'),
  };
  const Zeilenhoehe = 16; // the source page's line pitch in pixels, as in the style
  let quelleGebaut = false;
  let quellmarke = null;

  // The numbered source as two columns of one text each: cheap to build
  // and a line's place is its number times the pitch.
  function baueQuelle() {
    const ziel = document.getElementById('quelltext');
    const nummern = neu('pre', 'qnr');
    const texte = neu('pre', 'qtext');
    nummern.textContent = quelle.map((_, i) => i + 1).join('\n');
    texte.textContent = quelle.join('\n');
    quellmarke = neu('div', 'qmarke');
    quellmarke.hidden = true;
    ziel.append(nummern, texte, quellmarke);
    quelleGebaut = true;
  }

  function zeigeSeite(name) {
    if (name === 'quelle' && !quelleGebaut) baueQuelle();
    for (const n of Object.keys(seiten)) {
      const an = n === name;
      seiten[n].hidden = !an;
      reiter[n].setAttribute('aria-selected', String(an));
      reiter[n].tabIndex = an ? 0 : -1;
    }
  }

  function springeZuZeile(nr) {
    zeigeSeite('quelle');
    const ziel = document.getElementById('quelltext');
    const oben = (nr - 1) * Zeilenhoehe;
    quellmarke.style.top = oben + 'px';
    quellmarke.hidden = false;
    quellmarke.dataset.line = nr;
    window.scrollTo(0, ziel.getBoundingClientRect().top + window.scrollY + oben - window.innerHeight / 3);
  }

  for (const n of Object.keys(reiter)) {
    reiter[n].addEventListener('click', () => zeigeSeite(n));
    reiter[n].addEventListener('keydown', (ev) => {
      if (ev.key !== 'ArrowLeft' && ev.key !== 'ArrowRight') return;
      const anderer = n === 'quelle' ? 'struktur' : 'quelle';
      zeigeSeite(anderer);
      reiter[anderer].focus();
    });
  }

  diagramm.addEventListener('click', (ev) => {
    const knopf = ev.target.closest('.knopf');
    if (knopf) {
      const f = knopf._falte;
      setzeFaltung(f.e, !f.e.bar.folded);
      return;
    }
    const z = ev.target.closest('.z');
    if (z) springeZuZeile(Number(z.dataset.line));
  });

  document.getElementById('alle-auf').addEventListener('click', () => setzeAlle(false));
  document.getElementById('alle-zu').addEventListener('click', () => setzeAlle(true));

  zeichneAlles();
})();

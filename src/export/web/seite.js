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
  // From this many source lines on, the browser lays out only what is near
  // the view (the class "lang" of the style).
  const LangAb = 10000;
  diagramm.classList.toggle('lang', quelle.length >= LangAb);

  // The width of the window without its scroll bar, for the bar at the top.
  const setzeFensterbreite = () =>
    document.body.style.setProperty('--fensterbreite', document.documentElement.clientWidth + 'px');
  setzeFensterbreite();
  window.addEventListener('resize', setzeFensterbreite);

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

  // A new element, appended to ziel when one is given.
  function neu(tag, klasse, text, ziel) {
    const n = document.createElement(tag);
    if (klasse) n.className = klasse;
    if (text !== undefined) n.textContent = text;
    if (ziel) ziel.append(n);
    return n;
  }

  // The same, drawn in the colour of e's depth.
  function gefaerbt(tag, klasse, e, ziel) {
    const n = neu(tag, klasse, undefined, ziel);
    n.style.setProperty('--f', farbe(e.depth));
    return n;
  }

  // ---- lines and chains ----
  //
  // Every builder appends its node to its parent first and fills it after:
  // a node inserted into a tree costs the browser a walk over everything it
  // already holds, so a diagram built bottom-up costs its size times its
  // depth, one built top-down only its size.

  function zeile(e, ziel) {
    const z = neu('div', 'z', undefined, ziel);
    z.style.color = farbe(e.depth);
    z.dataset.line = e.line;
    if (einst.numbers) neu('span', 'nr', e.line + ':', z);
    neu('span', 't', e.text, z);
    e._dom = z;
    return z;
  }

  const istZeile = (e) => e.line !== undefined;

  // Appends the elements of a chain, lines and figures alike.
  function kette(ziel, glieder) {
    for (const g of glieder) figur(g, ziel);
  }

  function alleGlieder(e) {
    const g = [];
    for (const k of e.items || []) for (const x of k) g.push(x);
    return g;
  }

  // A chain that stands on its own beside routines and sections (a comment,
  // a declaration list) sits in a dashed box.
  function freieKette(glieder, ziel) {
    if (!glieder.length || !istZeile(glieder[0])) kette(ziel, glieder);
    else kette(gefaerbt('div', 'fig kommentar', glieder[0], ziel), glieder);
  }

  // ---- command bars ----

  // Puts the bar's fold box (and the text shown while folded) into kasten;
  // baue() builds the construct's folding parts inside figur (kasten or the
  // figure around it) and returns them.
  function faltbar(e, kasten, baue, figur = kasten) {
    const reihe = neu('div', 'leiste', undefined, kasten);
    const knopf = neu('button', 'knopf', undefined, reihe);
    knopf.type = 'button';
    knopf.setAttribute('aria-label', e.bar.text);
    const text = neu('span', 'leistentext', e.bar.text, reihe);
    const f = { e, kasten, figur, knopf, text, baue, teile: null };
    knopf._falte = f;
    e._falte = f;
    zeigeFaltung(f);
  }

  function zeigeFaltung(f) {
    const auf = !f.e.bar.folded;
    f.knopf.setAttribute('aria-expanded', String(auf));
    f.text.hidden = auf;
    f.kasten.classList.toggle('zu', !auf);
    if (auf && !f.teile) f.teile = baueAbseits(f.figur, f.baue);
    if (f.teile) for (const t of f.teile) t.hidden = !auf;
  }

  // Runs baue with figur taken out of the page meanwhile. Every node
  // appended costs the browser a walk up through its ancestors, so parts
  // built deep inside a long nesting cost that depth each; built apart they
  // cost their own depth, and figur goes back in one step.
  function baueAbseits(figur, baue) {
    const platz = figur.parentNode;
    if (!figur.isConnected) return baue();
    const marke = document.createComment('');
    platz.replaceChild(marke, figur);
    try {
      return baue();
    } finally {
      platz.replaceChild(figur, marke);
    }
  }

  function setzeFaltung(e, gefaltet) {
    if (e.bar.folded === gefaltet) return;
    e.bar.folded = gefaltet;
    if (e._falte) zeigeFaltung(e._falte);
  }

  // A large open block shows fold boxes at its other corners as well, so that
  // it folds from wherever one looks at it: bottom left when it is taller
  // than 200 pixels, top right when wider than 300, bottom right when both.
  // The browser tells the sizes as they change; the boxes are made when a
  // block first grows large, and hidden while it is folded.
  const Ecken = ['unten-links', 'oben-rechts', 'unten-rechts'];
  const eckenMesser = typeof ResizeObserver === 'function'
    ? new ResizeObserver((eintraege) => {
      for (const x of eintraege) {
        const figur = x.target;
        const hoch = figur.offsetHeight > 200, breit = figur.offsetWidth > 300;
        if ((hoch || breit) && !figur._ecken) figur._ecken = baueEcken(figur);
        figur.classList.toggle('hoch', hoch);
        figur.classList.toggle('breit', breit);
      }
    })
    : null;

  function baueEcken(figur) {
    return Ecken.map((ecke) => {
      const k = neu('button', 'eckknopf ' + ecke, undefined, figur);
      k.type = 'button';
      k.tabIndex = -1; // the bar's own fold box is the one the keyboard reaches
      k.setAttribute('aria-hidden', 'true');
      k._falte = figur._falte;
      return k;
    });
  }

  // figur carries the bar of e (already made) and may get corner boxes.
  function mitEcken(e, figur) {
    figur._falte = e._falte;
    if (eckenMesser) eckenMesser.observe(figur);
  }

  // ---- figures ----

  function kopfzeilen(e, ziel, klasse) {
    const k = neu('div', 'kopfzeilen' + (klasse ? ' ' + klasse : ''), undefined, ziel);
    kette(k, e.head || []);
    return k;
  }

  // A body: its collection stacked, with the box the figure gives it.
  function rumpf(e, ziel, klasse) {
    const r = neu('div', 'rumpf' + (klasse ? ' ' + klasse : ''), undefined, ziel);
    if (e) {
      r.style.setProperty('--f', farbe(e.depth));
      kette(r, alleGlieder(e));
    }
    return r;
  }

  // The browser is left to skip what lies out of view (the class "fern")
  // only in the outer trees: every such box is checked against the view at
  // each frame, which in a deep nesting costs more than it saves.
  const FernBis = 3;

  // A tree's children hang one level further in than the tree itself
  // (_stufe, 0 for the outermost trees).
  function baumRumpf(e, ziel) {
    const b = neu('div', 'baum', undefined, ziel);
    const stufe = e._stufe || 0;
    for (const k of e.items || []) {
      for (const g of k) {
        g._stufe = stufe;
        if (g.body) g.body._stufe = stufe + 1;
      }
      const ast = neu('div', stufe < FernBis ? 'ast fern' : 'ast', undefined, b);
      freieKette(k, ast);
    }
    return b;
  }

  // A routine or unit section: a rounded box with the bar and the head lines,
  // its body hung below on a tree.
  function routine(e, ziel) {
    const f = gefaerbt('div', 'fig routine', e, ziel);
    const kasten = neu('div', 'rkasten', undefined, f);
    const teile = () => {
      const t = [kopfzeilen(e, kasten)];
      if (e.body) t.push(figur(e.body, f));
      return t;
    };
    if (e.bar) faltbar(e, kasten, teile, f);
    else teile();
    return f;
  }

  // A begin block or declaration section: a box with the bar at its corner.
  function block(e, ziel) {
    const f = gefaerbt('div', 'fig block', e, ziel);
    faltbar(e, f, () => [rumpf(e, f, (e._stufe || 0) < FernBis ? 'inhalt fern' : 'inhalt')]);
    mitEcken(e, f);
    return f;
  }

  // Parts one below the other in one box, divided by dashed lines
  // (initialization and finalization).
  function abschnitte(e, ziel) {
    const f = gefaerbt('div', 'fig block abschnitte', e, ziel);
    const teile = () => {
      const t = [];
      for (const g of e.head || []) t.push(abschnitt(g, f));
      if (e.body) t.push(abschnitt(e.body, f));
      for (const g of alleGlieder(e)) t.push(abschnitt(g, f));
      return t;
    };
    if (e.bar) {
      faltbar(e, f, teile);
      mitEcken(e, f);
    } else {
      teile();
    }
    return f;
  }

  function abschnitt(e, ziel) {
    if (!istZeile(e)) return rumpf(e, ziel, 'abschnitt inhalt');
    const a = neu('div', 'abschnitt inhalt', undefined, ziel);
    zeile(e, a);
    return a;
  }

  // A loop, or any head without a figure of its own: the head across the
  // top, the body right of the bar.
  function schleife(e, ziel) {
    const f = gefaerbt('div', 'fig schleife', e, ziel);
    kopfzeilen(e, f);
    if (e.body) rumpf(e.body, f, 'kasten');
    return f;
  }

  function wiederhole(e, ziel) {
    const f = gefaerbt('div', 'fig wiederhole', e, ziel);
    if (e.body) rumpf(e.body, f, 'kasten');
    kopfzeilen(e, f);
    return f;
  }

  function mit(e, ziel) {
    const f = gefaerbt('div', 'fig mit', e, ziel);
    kopfzeilen(e, f);
    if (e.body) rumpf(e.body, f, 'pseudo');
    return f;
  }

  function wenn(e, ziel) {
    const f = gefaerbt('div', 'fig wenn', e, ziel);
    const bedingung = neu('div', 'bedingung', undefined, f);
    neu('span', 'marke', einst.then, neu('span', 'dreieck links', undefined, bedingung));
    kopfzeilen(e, bedingung);
    neu('span', 'marke', einst.else, neu('span', 'dreieck rechts', undefined, bedingung));
    const zweige = neu('div', 'zweige', undefined, f);
    rumpf(e.body, zweige, 'dann');
    rumpf(e.else, zweige, 'sonst');
    return f;
  }

  // Case and exception handlers: the head across the top, the branches as
  // columns side by side.
  function fall(e, art, ziel) {
    const f = gefaerbt('div', 'fig ' + art, e, ziel);
    kopfzeilen(e, f, art === 'fall' ? 'schraeg' : '');
    const spalten = neu('div', 'spalten', undefined, f);
    for (const z of e.body ? alleGlieder(e.body) : []) figur(z, spalten);
    return f;
  }

  function spalte(e, ziel) {
    const f = gefaerbt('div', 'spalte', e, ziel);
    kopfzeilen(e, f, 'marken');
    rumpf(e.body, f, 'zweig');
    return f;
  }

  function versuch(e, ziel) {
    const f = gefaerbt('div', 'fig versuch', e, ziel);
    kette(neu('div', 'abschnitt', undefined, f), e.head || []);
    if (e.body) figur(e.body, neu('div', 'abschnitt', undefined, f));
    return f;
  }

  // Appends the figure of e to ziel and returns it.
  function figur(e, ziel) {
    if (istZeile(e)) return zeile(e, ziel);
    const art = Figuren[e.class];
    if (art === 'wenn') return wenn(e, ziel);
    if (art === 'fall' || art === 'ausnahme') return fall(e, art, ziel);
    if (art === 'spalte') return spalte(e, ziel);
    if (art === 'wiederhole') return wiederhole(e, ziel);
    if (art === 'mit') return mit(e, ziel);
    if (art === 'versuch') return versuch(e, ziel);
    if (art === 'abschnitte') return abschnitte(e, ziel);
    if (Routinen.has(e.class)) return routine(e, ziel);
    if (e.bar) return e.head || e.body ? routine(e, ziel) : block(e, ziel);
    if (e.head) return schleife(e, ziel);
    if (Baeume.has(e.class)) return baumRumpf(e, ziel);
    return rumpf(e, ziel, 'los');
  }

  // The whole diagram is built in a detached box, top-down, and put into the
  // page in one step.
  function zeichneAlles() {
    const neuesBild = neu('div');
    for (const k of baum.root.items || []) freieKette(k, neuesBild);
    diagramm.replaceChildren(neuesBild);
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
      // Boxes the browser skipped keep the size they had folded, so the page
      // would end above the match: the boxes around it are laid out first.
      for (let k = markiert.parentElement; k && k !== diagramm; k = k.parentElement)
        if (k.classList.contains('fern')) k.style.contentVisibility = 'visible';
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
    // Folding from a corner brings the folded block's bar into view.
    const eck = ev.target.closest('.eckknopf');
    if (eck) {
      setzeFaltung(eck._falte.e, true);
      eck._falte.knopf.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      return;
    }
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

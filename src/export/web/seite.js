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
  // The site's index and find pages have no diagram.
  if (!document.getElementById('baum')) return;
  const lies = (id) => JSON.parse(document.getElementById(id).textContent);
  const liesWennDa = (id, sonst) => (document.getElementById(id) ? lies(id) : sonst);
  const einst = lies('einstellungen');
  const baum = lies('baum');
  const quelle = lies('quelle');
  // A page of a site: the names that lead elsewhere, by source line
  // ({LINE: [[NAME, HREF], ...]}), and the routines with their callers
  // ([{n: ANCHOR, l: LINE, c: [[CALLER, HREF], ...]}]).
  const verweise = liesWennDa('verweise', {});
  const routinenDaten = liesWennDa('routinen', []);
  const routineAnZeile = new Map(routinenDaten.map((r) => [r.l, r]));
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
    verknuepfe(neu('span', 't', undefined, z), e.text, e.line, 3);
    e._dom = z;
    z._e = e;
    return z;
  }

  // Fills knoten with text, the names of the lines from zeile on (a diagram
  // line may join up to bis source lines) that lead elsewhere as links.
  const Sonderzeichen = /[.*+?^${}()|[\]\\]/g;
  function verknuepfe(knoten, text, zeile, bis) {
    const ziele = new Map();
    for (let l = zeile; l < zeile + bis; l++)
      for (const [name, href] of verweise[l] || []) if (!ziele.has(name)) ziele.set(name, href);
    if (!ziele.size) {
      knoten.textContent = text;
      return;
    }
    const muster = new RegExp('(^|[^A-Za-z0-9_&])(' +
      [...ziele.keys()].map((n) => n.replace(Sonderzeichen, '\\$&')).join('|') +
      ')(?![A-Za-z0-9_])', 'g');
    let bei = 0;
    for (let m; (m = muster.exec(text));) {
      const anfang = m.index + m[1].length;
      knoten.append(text.slice(bei, anfang));
      const a = neu('a', 'verweis', m[2], knoten);
      a.href = ziele.get(m[2]);
      bei = anfang + m[2].length;
      muster.lastIndex = bei;
    }
    knoten.append(text.slice(bei));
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

  // The height a box the browser skips is taken to have until it is first
  // laid out, estimated from the elements it shows (a line, a fold bar, the
  // frame of a figure), so that the page is about as long as it will be and
  // the end of the page is near the end of the diagram at once; the pass
  // over the skipped boxes below then makes it exact.
  const Zeilenpixel = 15, Figurpixel = 11, Astpixel = 12, Bedingungspixel = 18, Faltpixel = 30;
  function schaetze(knoten, glieder) {
    let h = 0;
    const stapel = glieder.slice();
    while (stapel.length) {
      const e = stapel.pop();
      if (istZeile(e)) {
        h += Zeilenpixel;
        continue;
      }
      h += Figurpixel;
      if (Baeume.has(e.class)) h += Astpixel * (e.items || []).length;
      if (e.class === 'TIfKopf') h += Bedingungspixel; // the condition's slanted corners
      if (e.bar && e.bar.folded) {
        h += Faltpixel - Figurpixel;
        continue;
      }
      stapel.push(...teileVon(e));
    }
    // Width first, then height: a single size would stand for both, and a
    // long part would make the page as wide as it is high.
    knoten.style.containIntrinsicSize = 'auto 40px auto ' + Math.max(Zeilenpixel, Math.round(h)) + 'px';
  }

  // Lays out the boxes the browser skipped, a few at a time while it is idle,
  // so that each keeps its real size from then on and the page's length is
  // exact; begun again by each change that builds them anew.
  let vermessung = 0;
  function vermiss() {
    const lauf = ++vermessung;
    const boxen = [...diagramm.querySelectorAll('.fern')];
    let i = 0;
    const schritt = (frist) => {
      if (lauf !== vermessung) return;
      const bis = Math.min(boxen.length, i + 200);
      const teil = boxen.slice(i, bis);
      for (const b of teil) b.style.contentVisibility = 'visible';
      void diagramm.offsetHeight;
      for (const b of teil) b.style.contentVisibility = '';
      i = bis;
      if (i < boxen.length) naechster(schritt);
      else diagramm.dataset.vermessen = 'ja';
      void frist;
    };
    const naechster = (f) => (window.requestIdleCallback ? requestIdleCallback(f) : setTimeout(f, 0));
    delete diagramm.dataset.vermessen;
    naechster(schritt);
  }

  // A tree's children hang one level further in than the tree itself
  // (_stufe, 0 for the outermost trees).
  function baumRumpf(e, ziel) {
    const b = neu('div', 'baum', undefined, ziel);
    const stufe = e._stufe || 0;
    const ketten = e.items || [];
    ketten.forEach((k, i) => {
      for (const g of k) {
        g._stufe = stufe;
        g._ast = i;
        if (g.body) g.body._stufe = stufe + 1;
      }
    });
    if (ketten.length >= VirtuellAb) {
      e._virtuell = new VirtuellerBaum(b, ketten, stufe);
      return b;
    }
    for (const k of ketten) {
      const ast = neu('div', stufe < FernBis ? 'ast fern' : 'ast', undefined, b);
      if (stufe < FernBis) schaetze(ast, k);
      freieKette(k, ast);
    }
    return b;
  }

  // ---- trees of very many branches ----
  //
  // A tree of thousands of branches (a unit of a hundred thousand routines)
  // has only the branches in the window and near it built, as a virtual list
  // has: the others are stood in for by two spacers as high as they are, as
  // measured when they were last built or, never built, as the branches built
  // so far are on average. Find, the addresses and printing build what they
  // need first.
  const VirtuellAb = 2000;
  const Vorlauf = 1500; // pixels built above and below the window
  const virtuelle = new Set();

  class VirtuellerBaum {
    constructor(b, ketten, stufe) {
      this.b = b;
      this.ketten = ketten;
      this.stufe = stufe;
      this.hoehe = new Float64Array(ketten.length); // 0: not measured
      this.summe = 0;
      this.gemessen = 0;
      this.von = 0;
      this.bis = 0;
      this.aeste = []; // the branches built, von .. bis - 1
      this.vor = neu('div', 'ast-platz', undefined, b);
      this.nach = neu('div', 'ast-platz', undefined, b);
      this.oben = 0; // the spacers' heights
      this.unten = 0;
      virtuelle.add(this);
      requestAnimationFrame(() => this.zeige());
    }
    schaetzung(i) {
      return this.hoehe[i] || (this.gemessen ? this.summe / this.gemessen : 30);
    }
    miss(i, ast) {
      const h = ast.offsetHeight;
      if (!this.hoehe[i]) this.gemessen++;
      else this.summe -= this.hoehe[i];
      this.hoehe[i] = h;
      this.summe += h;
      return h;
    }
    ast(i) {
      const ast = neu('div', 'ast');
      freieKette(this.ketten[i], ast);
      return ast;
    }
    setzePlatz() {
      this.oben = Math.max(0, this.oben);
      this.unten = Math.max(0, this.unten);
      if (this.von === 0) this.oben = 0;
      if (this.bis === this.ketten.length) this.unten = 0;
      this.vor.style.height = this.oben + 'px';
      this.nach.style.height = this.unten + 'px';
      this.vor.hidden = this.von === 0;
      this.nach.hidden = this.bis === this.ketten.length;
    }
    // The branches from..to-1 built anew, the rest stood in for as estimated.
    baue(von, bis) {
      for (const a of this.aeste) a.remove();
      this.aeste = [];
      const teil = document.createDocumentFragment();
      for (let i = von; i < bis; i++) {
        const a = this.ast(i);
        teil.append(a);
        this.aeste.push(a);
      }
      this.nach.before(teil);
      this.von = von;
      this.bis = bis;
      this.aeste.forEach((a, k) => this.miss(von + k, a));
      this.oben = 0;
      this.unten = 0;
      for (let i = 0; i < von; i++) this.oben += this.schaetzung(i);
      for (let i = bis; i < this.ketten.length; i++) this.unten += this.schaetzung(i);
      this.setzePlatz();
    }
    // Builds what the window shows and near it (nothing while the tree is
    // hidden). What is in view stays where it is: branches are added and
    // dropped at the ends, the spacers taking up the difference.
    zeige() {
      if (!this.b.isConnected) {
        virtuelle.delete(this);
        return;
      }
      const r = this.b.getBoundingClientRect();
      if (!r.height && !r.width) return;
      const n = this.ketten.length;
      const fenster = window.innerHeight;
      const anfang = this.vor.getBoundingClientRect().bottom;
      const ende = this.nach.getBoundingClientRect().top;
      if (!this.aeste.length || ende < -Vorlauf || anfang > fenster + Vorlauf) {
        // Far from what is built: built anew where the estimates place the window.
        const oben = -r.top - Vorlauf / 2, unten = -r.top + fenster + Vorlauf / 2;
        let y = 0, von = 0;
        while (von < n - 1 && y + this.schaetzung(von) < oben) y += this.schaetzung(von++);
        let bis = von + 1;
        y += this.schaetzung(von);
        while (bis < n && y < unten) y += this.schaetzung(bis++);
        this.baue(von, bis);
        return;
      }
      let oben = anfang, unten = ende;
      while (this.von > 0 && oben > -Vorlauf / 2) {
        const a = this.ast(--this.von);
        this.aeste[0].before(a);
        this.aeste.unshift(a);
        const h = this.miss(this.von, a);
        this.oben -= h;
        oben -= h;
      }
      while (this.bis < n && unten < fenster + Vorlauf / 2) {
        // The spacer below stood for the branch by its estimate.
        const geschaetzt = this.schaetzung(this.bis);
        const a = this.ast(this.bis);
        this.nach.before(a);
        this.aeste.push(a);
        unten += this.miss(this.bis++, a);
        this.unten -= geschaetzt;
      }
      while (this.aeste.length > 1) {
        const h = this.aeste[0].offsetHeight;
        if (anfang + h > -2 * Vorlauf) break;
        this.aeste.shift().remove();
        this.von++;
        this.oben += h;
      }
      while (this.aeste.length > 1) {
        const letzter = this.aeste[this.aeste.length - 1];
        if (letzter.getBoundingClientRect().top < fenster + 2 * Vorlauf) break;
        this.unten += letzter.offsetHeight;
        this.aeste.pop().remove();
        this.bis--;
      }
      this.setzePlatz();
    }
    // Brings branch i into the built part.
    zeigeAst(i) {
      if (i >= this.von && i < this.bis) return;
      this.baue(Math.max(0, i - 20), Math.min(this.ketten.length, i + 20));
    }
    alle() {
      if (this.von > 0 || this.bis < this.ketten.length) this.baue(0, this.ketten.length);
    }
  }

  let geplant = false;
  function zeigeVirtuelle() {
    if (geplant) return;
    geplant = true;
    requestAnimationFrame(() => {
      geplant = false;
      for (const v of virtuelle) v.zeige();
    });
  }
  window.addEventListener('scroll', zeigeVirtuelle, { passive: true });
  window.addEventListener('resize', zeigeVirtuelle);

  // Builds the branches of virtual trees on the way to an element (ahnen,
  // outermost first, the element last).
  function baueWeg(ahnen) {
    for (let k = 0; k + 1 < ahnen.length; k++)
      if (ahnen[k]._virtuell && ahnen[k + 1]._ast !== undefined) ahnen[k]._virtuell.zeigeAst(ahnen[k + 1]._ast);
  }

  // A routine or unit section: a rounded box with the bar and the head lines,
  // its body hung below on a tree.
  function routine(e, ziel) {
    const f = gefaerbt('div', 'fig routine', e, ziel);
    const kasten = neu('div', 'rkasten', undefined, f);
    const teile = () => {
      const t = [kopfzeilen(e, kasten)];
      const r = e.head && e.head.length ? routineAnZeile.get(e.head[0].line) : undefined;
      if (r && r.c.length) t.push(aufrufer(r, kasten));
      if (e.body) t.push(figur(e.body, f));
      return t;
    };
    if (e.bar) faltbar(e, kasten, teile, f);
    else teile();
    return f;
  }

  // "Called from" below a routine's heading, each caller a link.
  function aufrufer(r, ziel) {
    const d = neu('div', 'aufrufer', 'Called from: ', ziel);
    r.c.forEach(([text, href], i) => {
      if (i) d.append(', ');
      neu('a', 'verweis', text, d).href = href;
    });
    return d;
  }

  // A begin block or declaration section: a box with the bar at its corner.
  function block(e, ziel) {
    const f = gefaerbt('div', 'fig block', e, ziel);
    faltbar(e, f, () => {
      const fern = (e._stufe || 0) < FernBis;
      const r = rumpf(e, f, fern ? 'inhalt fern' : 'inhalt');
      if (fern) schaetze(r, alleGlieder(e));
      return [r];
    });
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
      delete e._virtuell;
    });
    virtuelle.clear();
    zeichneAlles();
    if (diagramm.classList.contains('lang')) vermiss();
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
      markiere(null);
      return;
    }
    trefferNr = (trefferNr + (rueckwaerts ? -1 : 1) + treffer.length) % treffer.length;
    const { e, oben } = treffer[trefferNr];
    for (const a of ahnenVon(oben)) if (a.bar) setzeFaltung(a, false);
    zeigeSeite('struktur');
    baueWeg(ahnenVon(oben).concat([e]));
    markiere(e._dom || null);
    suchstand.textContent = trefferNr + 1 + ' of ' + treffer.length;
  }

  // Marks a diagram line (none: takes the mark away) and brings it into view.
  function markiere(z) {
    if (markiert) markiert.classList.remove('treffer');
    markiert = z;
    if (!z) return;
    z.classList.add('treffer');
    // Boxes the browser skipped keep the size they had folded, so the page
    // would end above the line: the boxes around it are laid out first.
    for (let k = z.parentElement; k && k !== diagramm; k = k.parentElement)
      if (k.classList.contains('fern')) k.style.contentVisibility = 'visible';
    z.scrollIntoView({ block: 'center', inline: 'nearest' });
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
    // Runs of lines without links are one text each.
    let von = 0;
    quelle.forEach((z, i) => {
      if (!verweise[i + 1]) return;
      texte.append(quelle.slice(von, i).join('\n') + (i > von ? '\n' : ''));
      const s = neu('span', undefined, undefined, texte);
      verknuepfe(s, z, i + 1, 1);
      if (i + 1 < quelle.length) texte.append('\n');
      von = i + 1;
    });
    texte.append(quelle.slice(von).join('\n'));
    quellmarke = neu('div', 'qmarke');
    quellmarke.hidden = true;
    ziel.append(nummern, texte, quellmarke);
    quelleGebaut = true;
  }

  // Each page keeps its own scroll place.
  let gezeigt = 'struktur';
  const orte = {};
  function zeigeSeite(name) {
    if (name === 'quelle' && !quelleGebaut) baueQuelle();
    if (name === gezeigt) return;
    orte[gezeigt] = [window.scrollX, window.scrollY];
    gezeigt = name;
    for (const n of Object.keys(seiten)) {
      const an = n === name;
      seiten[n].hidden = !an;
      reiter[n].setAttribute('aria-selected', String(an));
      reiter[n].tabIndex = an ? 0 : -1;
    }
    const [x, y] = orte[name] || [0, 0];
    window.scrollTo(x, y);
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
    if (ev.target.closest('a')) return; // a link leads where it says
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

  // The diagram line at the top of the window, below the bar, with its
  // distance from the window's top; none above or below the diagram.
  function obersteZeile() {
    const leiste = document.querySelector('.leiste-oben').getBoundingClientRect().bottom;
    let beste = null;
    for (const z of diagramm.querySelectorAll('.z')) {
      const r = z.getBoundingClientRect();
      if (r.height && r.bottom > leiste) {
        beste = { e: z._e, oben: r.top };
        break;
      }
    }
    return beste;
  }

  // The way from the root to e, outermost first, e last; none when e is not
  // in the tree.
  function wegZu(ziel) {
    let weg = null;
    durchlaufe((e, oben) => {
      if (e !== ziel) return true;
      weg = ahnenVon(oben).concat([e]);
      return false;
    });
    return weg;
  }

  // Unfold all and Fold all keep the line at the top in view: unfolded it
  // stays where it was; folded, the bar that now holds it comes to the top.
  function setzeAlleAmOrt(gefaltet) {
    const oben = seiten.struktur.hidden ? null : obersteZeile();
    setzeAlle(gefaltet);
    if (!oben) return;
    const weg = wegZu(oben.e) || [];
    const zu = weg.find((a) => a.bar && a.bar.folded);
    baueWeg(zu ? weg.slice(0, weg.indexOf(zu) + 1) : weg);
    const leiste = document.querySelector('.leiste-oben').getBoundingClientRect().bottom;
    if (zu && zu._falte) {
      const r = zu._falte.knopf.getBoundingClientRect();
      window.scrollBy(0, r.top - leiste);
    } else if (oben.e._dom) {
      const r = oben.e._dom.getBoundingClientRect();
      window.scrollBy(0, r.top - oben.oben);
    }
  }

  document.getElementById('alle-auf').addEventListener('click', () => setzeAlleAmOrt(false));
  document.getElementById('alle-zu').addEventListener('click', () => setzeAlleAmOrt(true));

  // ---- places: #L123 and #Name.Method ----

  // The line element that shows source line nr: of the lines starting at or
  // before nr the one starting last, else the first line.
  function zeileZu(nr) {
    let beste = null, erste = null;
    durchlaufe((e, oben) => {
      if (!istZeile(e)) return true;
      if (!erste || e.line < erste.e.line) erste = { e, oben };
      if (e.line <= nr && (!beste || e.line > beste.e.line)) beste = { e, oben };
      return !(beste && beste.e.line === nr);
    });
    return beste || erste;
  }

  // The head line of the routine named name, with the way to it; the routine
  // itself is opened too.
  function routineZu(name) {
    // As written first; else as Pascal compares names, case-blind.
    const klein = name.toLowerCase();
    const r = routinenDaten.find((x) => x.n === name) ||
      routinenDaten.find((x) => x.n.toLowerCase() === klein);
    if (!r) return null;
    let fund = null;
    durchlaufe((e, oben) => {
      if (!Routinen.has(e.class) || !e.head || !e.head.length || e.head[0].line !== r.l)
        return true;
      fund = { e: e.head[0], oben: { e, oben } };
      return false;
    });
    return fund;
  }

  // Shows the place the address names: the element unfolded and marked.
  function geheZuOrt() {
    let ort = '';
    try {
      ort = decodeURIComponent(location.hash.slice(1));
    } catch (e) {
      return; // not a place of this page
    }
    if (!ort) return;
    const m = /^L(\d+)$/.exec(ort);
    const fund = m ? zeileZu(Number(m[1])) : routineZu(ort);
    if (!fund) return;
    for (const a of ahnenVon(fund.oben)) if (a.bar) setzeFaltung(a, false);
    zeigeSeite('struktur');
    baueWeg(ahnenVon(fund.oben).concat([fund.e]));
    markiere(fund.e._dom || null);
  }
  window.addEventListener('hashchange', geheZuOrt);
  window.addEventListener('popstate', () => {
    if (location.hash) return geheZuOrt();
    zeigeSeite('struktur');
    markiere(null);
  });

  // A click on a diagram line leads to the source and the address to that
  // line, so that Back returns to where the reader was.
  diagramm.addEventListener('click', (ev) => {
    const z = ev.target.closest('.z');
    if (z && !ev.target.closest('a, .knopf, .eckknopf'))
      history.pushState(null, '', '#L' + z.dataset.line);
  });

  // Printed from the browser, each part of the diagram that is wider than
  // the paper is scaled to the paper's width on its own (never enlarged), so
  // that no line is cut at the right edge and the rest keeps its size: one
  // wide case statement does not shrink the whole unit. The parts are those
  // a tree hangs on its branches, as the printed document prints its objects
  // one after the other: a tree too wide is looked into, anything else too
  // wide is scaled whole.
  const Druckbreite = 700; // pixels of an A4 or Letter page within its margins
  let verkleinert = [];
  // The width of t's own content: a line or a bar stretches to its figure.
  function eigeneBreite(t) {
    if (!t.classList.contains('z') && !t.classList.contains('leiste')) return t.getBoundingClientRect().width;
    const r = document.createRange();
    r.selectNodeContents(t);
    const stil = getComputedStyle(t);
    return r.getBoundingClientRect().width + parseFloat(stil.paddingLeft) + parseFloat(stil.paddingRight);
  }
  function passeDruckAn(druck) {
    if (druck === true) for (const v of virtuelle) v.alle();
    for (const t of verkleinert) {
      t.classList.remove('druckzoom');
      t.style.removeProperty('--druckzoom');
    }
    verkleinert = [];
    // The boxes the browser skipped have guessed sizes: for a print they are
    // measured laid out.
    const fern = druck === true ? [...diagramm.querySelectorAll('.fern')] : [];
    for (const b of fern) b.style.contentVisibility = 'visible';
    const links = diagramm.getBoundingClientRect().left;
    const stapel = [...diagramm.children];
    while (stapel.length) {
      const t = stapel.pop();
      const frei = Druckbreite - (t.getBoundingClientRect().left - links);
      const breite = eigeneBreite(t);
      if (breite <= frei) continue;
      const baum = [...t.children].find((c) => c.classList.contains('baum'));
      // A tree, or what holds the chains of the outermost tree: its parts.
      if (baum || !(t.classList.contains('fig') || t.classList.contains('z') || t.classList.contains('leiste'))) {
        for (const c of t.children) {
          if (c !== baum) stapel.push(c);
        }
        if (baum) for (const ast of baum.children) stapel.push(...ast.children);
        continue;
      }
      verkleinert.push([t, Math.max(frei, Druckbreite / 4) / breite]);
    }
    // Set once everything is measured: each change would lay the page out anew.
    for (const [t, zoom] of verkleinert) {
      t.classList.add('druckzoom');
      t.style.setProperty('--druckzoom', String(zoom));
    }
    verkleinert = verkleinert.map(([t]) => t);
    for (const b of fern) b.style.contentVisibility = '';
  }
  window.addEventListener('beforeprint', () => passeDruckAn(true));
  if (window.matchMedia) {
    const druck = window.matchMedia('print');
    if (druck.addEventListener) druck.addEventListener('change', (m) => { if (m.matches) passeDruckAn(true); });
  }

  zeichneAlles();
  geheZuOrt();
  passeDruckAn(false);
  window.Veltrano = { geheZuOrt };
})();

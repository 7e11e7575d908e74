#!/usr/bin/env python3
"""Compares the statement structure of the element tree with Free Pascal's own parser.

For every unit of a seeded sample (COUNT units of /usr/share/fpcsrc and COUNT of
Lazarus under /usr/lib/lazarus: every .pas and .pp file whose first word is
`unit`, sorted by path, chosen with random.Random(SEED).sample), the structured
statements of every routine (if, case, while, for, repeat, with, try and begin
blocks that stand as statements of their own) are listed twice, each with its
line and the line of the nearest enclosing one (0 directly in the routine's
block):

- by tools/struktur/fpcstruktur.pas, built here with fpc against fcl-passrc
  (Free Pascal's parser, installed with fpc), which reads the unit as the
  compiler does (its defines, its {$mode}; include files it cannot find read as
  empty; statements from include files are left out);
  the tree's statements on lines the compiler does not read (inactive
  conditional branches: no element of the parser there) are left out too;
- from "veltrano --tree" (add --classic to read by the classic rules).

A unit agrees when both lists are the same. Units fcl-passrc cannot parse are
counted apart, never as agreeing. The last line reads
  structure agrees with Free Pascal's parser: U/N units (S/T statements); P units it could not parse
where S counts the parser's statements the tree has in the same place.

  tools/struktur_vergleich.py [--veltrano BUILD/veltrano] [--classic] [--count N]
                              [--seed S] [--jobs J] [--list] [--files FILE...]
--list names every unit that disagrees with the statements only one side has.
Needs fpc 3.2 with fcl-passrc and, for the Lazarus half, Debian's lazarus-src-2.2.
"""

import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
UNIT = re.compile(r"(?:\s|\{[^}]*\}|\(\*.*?\*\)|//[^\n]*)*unit\b", re.IGNORECASE | re.DOTALL)
QUELLEN = [("fpc", "/usr/share/fpcsrc"), ("lazarus", "/usr/lib/lazarus")]

# Construct heads of the tree and the kind of statement each stands for;
# loops tell while from for by their keyword.
KOPF = {
    "TRepeatKopf": "repeat",
    "TIfKopf": "if",
    "TCaseKopf": "case",
    "TWithKopf": "with",
    "TTryKopf": "try",
    "TBlock": "begin",
}
SCHLEIFE = {4: "while", 9: "for"}


def units(wurzel):
    gefunden = []
    for ordner, _, dateien in os.walk(wurzel, followlinks=True):
        for d in dateien:
            if d.lower().endswith((".pas", ".pp")):
                pfad = os.path.join(ordner, d)
                try:
                    with open(pfad, "rb") as f:
                        anfang = f.read(16384).decode("latin-1")
                except OSError:
                    continue
                if UNIT.match(anfang):
                    gefunden.append(pfad)
    return sorted(gefunden)


def baue_fpc(ziel):
    quelle = os.path.join(HIER, "struktur", "fpcstruktur.pas")
    r = subprocess.run(
        ["fpc", "-O1", "-v0", "-FE" + ziel, "-FU" + ziel, quelle],
        capture_output=True,
        text=True,
    )
    programm = os.path.join(ziel, "fpcstruktur")
    if r.returncode != 0 or not os.path.exists(programm):
        sys.exit("fpc could not build fpcstruktur:\n" + r.stdout + r.stderr)
    return programm


def fpc_liste(programm, pfad):
    """The parser's statements as a Counter, or None when it cannot parse the unit.
    A unit without a {$mode} is tried in each mode the compiler might be told."""
    for modus in ([], ["-Mobjfpc"], ["-Mdelphi"]):
        try:
            r = subprocess.run(
                [programm] + modus + [pfad], capture_output=True, text=True, errors="replace",
                timeout=60,
            )
        except subprocess.TimeoutExpired:
            continue
        zeilen = r.stdout.splitlines()
        if r.returncode == 0 and len(zeilen) > 1 and zeilen[0] == "ok":
            gelesen = set(zeilen[1].split()[1:])
            return collections.Counter(tuple(z.split()) for z in zeilen[2:] if z), gelesen
    return None, None


def baum_liste(veltrano, pfad, klassisch):
    aufruf = [veltrano, "--tree"] + (["--classic"] if klassisch else []) + [pfad]
    try:
        r = subprocess.run(aufruf, capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return None
    if r.returncode != 0:
        return None
    baum = json.loads(r.stdout.decode("utf-8", "replace"))
    ergebnis = collections.Counter()

    def erste_zeile(e):
        if "line" in e:
            return e["line"]
        for h in e.get("head", []):
            z = erste_zeile(h)
            if z:
                return z
        for kette in e.get("items", []):
            for x in kette:
                z = erste_zeile(x)
                if z:
                    return z
        if "body" in e:
            return erste_zeile(e["body"])
        return None

    # Iterative walk: (element, enclosing line or None outside routines,
    # class of the element the element stands in).
    stapel = [(baum["root"], None, "")]
    while stapel:
        e, umgebung, eltern = stapel.pop()
        klasse = e["class"]
        art = KOPF.get(klasse)
        if klasse == "TWKopf":
            art = SCHLEIFE.get(e.get("code"))
        innen = umgebung
        if klasse == "tProcKopf":
            innen = 0
        elif art == "begin" and eltern == "TProcRumpf":
            art = None  # the routine's own block
        elif art and umgebung is not None:
            zeile = erste_zeile(e)
            ergebnis[(art, str(zeile), str(umgebung))] += 1
            innen = zeile
        kinder = []
        for k in e.get("head", []):
            kinder.append(k)
        for kette in e.get("items", []):
            kinder.extend(kette)
        for k in ("body", "else"):
            if k in e:
                kinder.append(e[k])
        for k in reversed(kinder):
            stapel.append((k, innen, klasse))
    return ergebnis


def pruefe(programm, veltrano, klassisch, pfad):
    f, gelesen = fpc_liste(programm, pfad)
    if f is None:
        return pfad, None, None
    b = baum_liste(veltrano, pfad, klassisch)
    if b is not None:
        # Statements on lines the compiler does not read (an inactive
        # conditional branch) have nothing to be compared with.
        b = collections.Counter({s: n for s, n in b.items() if s[1] in gelesen})
    return pfad, f, b


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--veltrano", default=os.path.join(HIER, "..", "build", "veltrano"))
    ap.add_argument("--classic", action="store_true")
    ap.add_argument("--count", type=int, default=400)
    ap.add_argument("--seed", type=int, default=18)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--files", nargs="*")
    a = ap.parse_args()

    if a.files:
        gruppen = [("files", a.files)]
    else:
        gruppen = []
        for name, wurzel in QUELLEN:
            alle = units(wurzel)
            if not alle:
                sys.exit(wurzel + " holds no units (install fpc-source / lazarus-src-2.2)")
            gruppen.append((name, random.Random(a.seed).sample(alle, min(a.count, len(alle)))))

    gesamt = [0, 0, 0, 0, 0]  # agreeing, parsed, statements right, statements, unparsed
    with tempfile.TemporaryDirectory() as tmp:
        programm = baue_fpc(tmp)
        for name, dateien in gruppen:
            werte = [0, 0, 0, 0, 0]
            with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
                ergebnisse = list(
                    pool.map(lambda p: pruefe(programm, a.veltrano, a.classic, p), dateien)
                )
            for pfad, f, b in ergebnisse:
                if f is None:
                    werte[4] += 1
                    continue
                werte[1] += 1
                werte[3] += sum(f.values())
                if b is None:
                    if a.list:
                        print("disagrees:", pfad, "(veltrano failed)")
                    continue
                werte[2] += sum((f & b).values())
                if f == b:
                    werte[0] += 1
                elif a.list:
                    print("disagrees:", pfad)
                    for s in sorted(f - b, key=lambda t: int(t[1])):
                        print("   only fpc:     ", " ".join(s))
                    for s in sorted(b - f, key=lambda t: int(t[1])):
                        print("   only veltrano:", " ".join(s))
            print(
                f"{name}: {werte[0]}/{werte[1]} units ({werte[2]}/{werte[3]} statements); "
                f"{werte[4]} units it could not parse"
            )
            gesamt = [x + y for x, y in zip(gesamt, werte)]
    print(
        f"structure agrees with Free Pascal's parser: {gesamt[0]}/{gesamt[1]} units "
        f"({gesamt[2]}/{gesamt[3]} statements); {gesamt[4]} units it could not parse"
    )


if __name__ == "__main__":
    main()

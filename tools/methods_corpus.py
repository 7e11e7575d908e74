#!/usr/bin/env python3
"""Counts how well the element tree keeps the method implementations of real units.

A sample of units is drawn from a source tree (default /usr/share/fpcsrc): every
.pas and .pp file whose first word is `unit`, sorted by path, and COUNT of them
chosen with random.Random(SEED).sample, so the same seed always gives the same
units. Each unit is run through "veltrano --tree" once under the default rules
and once under --classic (when the program accepts it).

A method implementation is a routine heading with a qualified name
(`procedure TList.Add`, `class function TFoo<T>.Make`, `operator TVec.+`) after
the unit's `implementation`, outside comments and strings and outside every
alternative of a conditional directive but the first ({$ELSE}, {$ELSEIF}): the
drawing follows the first alternative. It is right when the tree holds a
routine head (tProcKopf) whose head lines cover the heading's line, whose text
names the method, and which is an element of the implementation section itself
(TImpleRumpf), not of a block, a declaration block or another routine.

Prints, per rule set: the units with every method right, the methods right of
all, the units reporting "Structure not terminated" on stderr and the runs
that failed; then the units whose tree differs between the rule sets.
  tools/methods_corpus.py [--root DIR] [--count N] [--seed S] [--jobs J]
                          [--list] [--files FILE...]
--list also names every unit and method that came out wrong, and why.
--files checks the given files instead of a sample (for debugging a case).
"""

import argparse
import bisect
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile

TOKEN = re.compile(
    r"""(?P<brace>\{[^}]*\}?)
      | (?P<paren>\(\*.*?(?:\*\)|\Z))
      | (?P<line>//[^\n]*)
      | (?P<string>'(?:[^'\n]|'')*'?)
      | (?P<char>\#\$?[0-9A-Fa-f]+)
      | (?P<word>&?[A-Za-z_][A-Za-z0-9_]*)
      | (?P<number>\$[0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?)
      | (?P<space>\s+)
      | (?P<other>.)""",
    re.VERBOSE | re.DOTALL,
)
NEWLINE = re.compile(r"\n")
UNIT = re.compile(r"(?:\s|\{[^}]*\}|\(\*.*?\*\)|//[^\n]*)*unit\b", re.IGNORECASE | re.DOTALL)
DIRECTIVE = re.compile(r"\{\$([A-Za-z]+)|\(\*\$([A-Za-z]+)")
ROUTINE = {"PROCEDURE", "FUNCTION", "CONSTRUCTOR", "DESTRUCTOR", "OPERATOR"}
OPERATOR_SYMBOLS = {"+", "-", "*", "/", "=", "<", ">", ":"}


def tokens(text):
    """(word or symbol in upper case, line) for every token of the text that the
    first alternative of each conditional directive keeps; comments, strings
    and other alternatives are left out."""
    ends = [m.start() for m in NEWLINE.finditer(text)]
    alternatives = []  # per open {$IF...}: 0 while in its first alternative
    result = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("space", "line"):
            continue
        if kind in ("brace", "paren"):
            d = DIRECTIVE.match(m.group())
            if d:
                name = (d.group(1) or d.group(2)).upper()
                if name in ("IF", "IFDEF", "IFNDEF", "IFOPT", "IFC"):
                    alternatives.append(0)
                elif name in ("ELSE", "ELSEIF", "ELSEC", "ELIFC") and alternatives:
                    alternatives[-1] += 1
                elif name in ("ENDIF", "IFEND", "ENDC") and alternatives:
                    alternatives.pop()
            continue
        if any(alternatives):
            continue
        line = bisect.bisect_left(ends, m.start()) + 1
        value = m.group().upper() if kind in ("word", "other") else kind
        result.append((value.lstrip("&") if kind == "word" else value, line, kind))
    return result


def is_unit(path):
    try:
        with open(path, "rb") as f:
            head = f.read(65536).decode("latin-1")
    except OSError:
        return False
    return UNIT.match(head) is not None


def methods(text):
    """(line, name) of every method implementation heading."""
    toks = tokens(text)
    start = next((i for i, t in enumerate(toks) if t[2] == "word" and t[0] == "IMPLEMENTATION"), None)
    if start is None:
        return []
    found = []
    i = start + 1
    n = len(toks)
    while i < n:
        value, line, kind = toks[i]
        if kind != "word" or value not in ROUTINE:
            i += 1
            continue
        if i > 0 and toks[i - 1][0] == "CLASS":
            line = toks[i - 1][1]
        j = i + 1
        parts = []
        while j < n and toks[j][2] == "word":
            parts.append(toks[j][0])
            j += 1
            if j < n and toks[j][0] == "<":  # generic parameters
                depth = 0
                while j < n:
                    if toks[j][0] == "<":
                        depth += 1
                    elif toks[j][0] == ">":
                        depth -= 1
                        if depth == 0:
                            j += 1
                            break
                    elif toks[j][0] in (";", "BEGIN"):
                        break
                    j += 1
            if j < n and toks[j][0] == ".":
                j += 1
                if j < n and toks[j][0] in OPERATOR_SYMBOLS:
                    parts.append(toks[j][0])
                    j += 1
                    break
                continue
            break
        qualified = len(parts) >= 2
        resolution = j < n and toks[j][0] == "="  # procedure IFoo.Bar = Baz;
        if qualified and not resolution:
            found.append((line, ".".join(parts)))
        i = j if j > i else i + 1
    return found


def routine_heads(root):
    """(first line, last line, head text, parent class, ancestor classes) of every
    tProcKopf, walked without recursion."""
    heads = []
    stack = [(root, "", ())]
    while stack:
        e, parent, ancestors = stack.pop()
        cls = e.get("class", "")
        inner = ancestors + (cls,)
        if cls == "tProcKopf" and e.get("head"):
            lines = [h.get("line", 0) for h in e["head"]]
            text = " ".join(h.get("text", "") for h in e["head"])
            heads.append((min(lines), max(lines), text, parent, ancestors))
        body = e.get("body")
        if body:
            stack.append((body, cls, inner))
        other = e.get("else")
        if other:
            stack.append((other, cls, inner))
        for chain in e.get("items", ()):
            for item in chain:
                stack.append((item, cls, inner))
    return heads


def judge(expected, tree):
    """The wrong methods: (line, name, why)."""
    heads = routine_heads(tree["root"]) if tree else []
    wrong = []
    for line, name in expected:
        last = name.rsplit(".", 1)[-1].lower()
        covering = [h for h in heads if h[0] <= line <= h[1] and last in h[2].lower()]
        if not covering:
            wrong.append((line, name, "no routine head"))
        elif not any(h[3] == "TImpleRumpf" for h in covering):
            path = "/".join(c for c in covering[0][4] if c not in ("TProgrammRumpf",))
            wrong.append((line, name, "inside " + path))
    return wrong


def run(exe, settings, path, classic, timeout):
    """(tree text or None, stderr, status)."""
    args = [exe, "--settings", settings] + (["--classic"] if classic else []) + ["--tree", path]
    try:
        p = subprocess.run(args, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "hang", -9
    return p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace"), p.returncode


def check(path, exe, settings, rule_sets, timeout):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    expected = methods(text)
    result = {"path": path, "methods": expected}
    for name, classic in rule_sets:
        out, err, status = run(exe, settings, path, classic, timeout)
        tree = None
        if status == 0 and out:
            try:
                tree = json.loads(out)
            except (ValueError, RecursionError):
                status = "bad json"
        result[name] = {
            "tree": out if status == 0 else None,
            "status": status,
            "unterminated": "Structure not terminated" in err,
            "wrong": judge(expected, tree),
        }
    return result


def accepts_classic(exe):
    p = subprocess.run([exe, "--help"], capture_output=True)
    return b"--classic" in p.stdout + p.stderr


def sample(root, count, seed):
    files = []
    for top, dirs, names in os.walk(root):
        dirs.sort()
        for n in names:
            if n.lower().endswith((".pas", ".pp")):
                files.append(os.path.join(top, n))
    units = sorted(f for f in files if is_unit(f))
    return sorted(random.Random(seed).sample(units, min(count, len(units))))


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    a = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    a.add_argument("--root", default="/usr/share/fpcsrc")
    a.add_argument("--count", type=int, default=400)
    a.add_argument("--seed", type=int, default=9)
    a.add_argument("--jobs", type=int, default=8)
    a.add_argument("--timeout", type=int, default=60)
    a.add_argument("--exe", default=os.environ.get("VELTRANO_EXE", os.path.join(top, "build", "veltrano")))
    a.add_argument("--list", action="store_true", help="name the wrong units and methods")
    a.add_argument("--files", nargs="+", help="check these files instead of a sample")
    o = a.parse_args()
    if not os.access(o.exe, os.X_OK):
        sys.exit(f"no executable at {o.exe} (run tools/setup.sh first)")
    units = o.files or sample(o.root, o.count, o.seed)
    rule_sets = [("modern", False)]
    if accepts_classic(o.exe):
        rule_sets.append(("classic", True))
    else:
        print("(the program has no --classic: one rule set only)")
    print(f"units: {len(units)}" + ("" if o.files else f" (seed {o.seed}, of the units under {o.root})"))

    with tempfile.NamedTemporaryFile(suffix=".ini") as settings, \
            concurrent.futures.ProcessPoolExecutor(o.jobs) as pool:
        jobs = [pool.submit(check, p, o.exe, settings.name, rule_sets, o.timeout) for p in units]
        results = [j.result() for j in jobs]

    total = sum(len(r["methods"]) for r in results)
    for name, _ in rule_sets:
        right_units = sum(1 for r in results if not r[name]["wrong"] and r[name]["status"] == 0)
        wrong = sum(len(r[name]["wrong"]) for r in results)
        unterminated = [r["path"] for r in results if r[name]["unterminated"]]
        failed = [(r["path"], r[name]["status"]) for r in results if r[name]["status"] != 0]
        share = 100.0 * right_units / len(results) if results else 0.0
        print(f"{name}: units with all methods right {right_units}/{len(results)} ({share:.2f} %), "
              f"methods right {total - wrong}/{total}, \"Structure not terminated\" {len(unterminated)}, "
              f"failed runs {len(failed)}")
        for path, status in failed:
            print(f"  failed ({status}): {path}")
        if o.list:
            for path in unterminated:
                print(f"  Structure not terminated: {path}")
            for r in results:
                for line, method, why in r[name]["wrong"]:
                    print(f"  {r['path']}:{line}: {method}: {why}")
    if len(rule_sets) == 2:
        differ = [r["path"] for r in results if r["modern"]["tree"] != r["classic"]["tree"]]
        print(f"trees differing between the rule sets: {len(differ)}")
        for path in differ:
            print(f"  {path}")


if __name__ == "__main__":
    main()

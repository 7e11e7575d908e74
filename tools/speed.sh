#!/usr/bin/env bash
# The speed and memory figures of a build on the largest input: 6,000,000
# bytes of Debian's fpc-source units (built as bench/fpcquelltext.h builds
# them), CR LF.
#
#   tools/speed.sh [BUILD [OLD_BUILD]]      (default BUILD: ./build)
#
# Every figure is printed for BUILD and, given OLD_BUILD (a build directory
# or a folder holding its veltrano and *_bench programs), for OLD_BUILD in the
# same run, so that the two are measured on the same machine state. The
# command line is timed against Free Pascal's formatter ptop (Debian fp-utils,
# installed when missing), CPU time (user + system) and peak memory of the
# whole process; the in-process figures come from the Google benchmarks.
# SPEED_ROWS selects rows (default: "cli scanner capture fold reload window
# image pdf growth"; "imagegrowth" times --image PNG and SVG of 6, 16 and
# 32 MB; "imagebands" times the PNG of two tall units, 5.1 MB of nested lines
# and 250,000 routines; "many" times --image OUTDIR/ over 5,000 to 40,000 tiny
# units, where the time per source must stay flat; "site" times the
# documentation site, --html OUTDIR/, of Free Pascal's rtl and, when installed,
# the Lazarus LCL with its include files; tools/auftritt_zeiten.py times the
# site in a browser); the window row starts each
# build's desktop program (which wants
# its installation files, demo.pas and quorbix.hlp, beside it) on the unit of
# routines that bench/fold_bench opens;
# SPEED_RULES=classic runs the command line of every build that knows the
# classic rules under --classic, so that it compares with a build older than
# them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
neu=$(cd "${1:-$top/build}" && pwd)
alt=""
[ $# -ge 2 ] && alt=$(cd "$2" && pwd)
zeilen=${SPEED_ROWS:-cli scanner capture fold reload window image pdf growth}
arbeit=${SPEED_DIR:-${TMPDIR:-/tmp}/veltrano-speed}
mkdir -p "$arbeit"
gross="$arbeit/gross.pas"

if ! command -v ptop >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends fp-utils
fi
[ -d /usr/share/fpcsrc ] || { echo "needs /usr/share/fpcsrc (Debian package fpc-source)" >&2; exit 1; }

# fpcvorsatz FILE BYTES: the units in path order, LF line ends made CR LF,
# cut at BYTES.
fpcvorsatz() {
    python3 - "$1" "$2" <<'EOF'
import os, sys
dateien = []
for basis in sorted(os.listdir("/usr/share/fpcsrc")):
    for wurzel in ("rtl", "packages"):
        ordner = os.path.join("/usr/share/fpcsrc", basis, wurzel)
        for d, _, namen in os.walk(ordner):
            for n in namen:
                p = os.path.join(d, n)
                if n.endswith((".pp", ".pas")) and os.path.isfile(p):
                    dateien.append(p)
dateien.sort(key=lambda p: p.split("/"))
grenze = int(sys.argv[2])
t = bytearray()
for p in dateien:
    if len(t) >= grenze:
        break
    b = open(p, "rb").read()
    t += b if b"\r" in b else b.replace(b"\n", b"\r\n")
del t[grenze:]
open(sys.argv[1], "wb").write(t)
EOF
}
fpcvorsatz "$gross" 6000000

# runs N COMMAND...: prints "cpu_ms peak_MiB" as the median of N runs (CPU
# time of the command and of the worker processes it waited for); with WAND=1
# also the median wall time, "wall wall_ms".
laeufe() {
    local n=$1
    shift
    python3 - "$n" "$@" <<'EOF'
import os, subprocess, sys, statistics, time
n = int(sys.argv[1]); befehl = sys.argv[2:]
cpu, spitze, wand = [], [], []
for _ in range(n):
    anfang = time.monotonic()
    p = subprocess.Popen(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, r = os.wait4(p.pid, 0)
    wand.append((time.monotonic() - anfang) * 1000)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(befehl))
    cpu.append((r.ru_utime + r.ru_stime) * 1000)
    spitze.append(r.ru_maxrss / 1024)
zeile = "%.0f %.1f" % (statistics.median(cpu), statistics.median(spitze))
if os.environ.get("WAND") == "1":
    zeile += " wall %.0f" % statistics.median(wand)
print(zeile)
EOF
}

# bench BUILD PROGRAM FILTER COUNTER...: the median real time (ms) and the
# given counters of each matching benchmark.
bench() {
    local b=$1 prog=$2 filter=$3
    shift 3
    [ -x "$b/$prog" ] || { echo "  $prog missing in $b"; return; }
    QT_QPA_PLATFORM=offscreen "$b/$prog" --benchmark_filter="$filter" \
        --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        --benchmark_format=json 2>/dev/null |
        python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") != "median": continue
    extra = " ".join("%s %.0f" % (k, b[k]) for k in sys.argv[1:] if k in b)
    print("  %-44s %8.1f ms  %s" % (b["run_name"], b["real_time"], extra))
' "$@"
}

# regeln BUILD: the words that choose the rule set for BUILD's veltrano.
regeln() {
    if [ "${SPEED_RULES:-}" = classic ] && "$1/veltrano" --help 2>&1 | grep -q -- --classic; then
        echo --classic
    fi
}

builds() {
    echo "$neu"
    [ -z "$alt" ] || echo "$alt"
}

for zeile in $zeilen; do
    case $zeile in
    cli)
        echo "== veltrano --stats --unfold BIG against ptop BIG out (CPU ms, peak MiB; median of 11)"
        for b in $(builds); do
            if command -v farm-bench >/dev/null; then
                echo "-- $b"
                farm-bench -n 11 --vs "ptop $gross $arbeit/ptop.out" -- \
                    "$b/veltrano" $(regeln "$b") --stats --unfold "$gross" | grep -E "cpu|peak"
            else
                echo "  $b: veltrano $(laeufe 11 "$b/veltrano" $(regeln "$b") --stats --unfold \
                    "$gross")" \
                    " ptop $(laeufe 11 ptop "$gross" "$arbeit/ptop.out")"
            fi
        done
        ;;
    scanner)
        echo "== scan and declaration pass under either rule set beside the floor, a trivial tokenizer over the same bytes"
        for b in $(builds); do
            echo "-- $b"
            bench "$b" scanner_bench 'BM_ScanUndDeklarationen|BM_Bodentokenizer' tokens |
                tee "$arbeit/scanner.txt"
            python3 - "$arbeit/scanner.txt" <<'EOF2'
import sys
ms = {}
for z in open(sys.argv[1]):
    w = z.split()
    if len(w) >= 3 and w[2] == "ms": ms[w[0]] = float(w[1])
boden = ms.get("BM_Bodentokenizer")
for name, regeln in (("BM_ScanUndDeklarationen/modern:0", "classic"),
                     ("BM_ScanUndDeklarationen/modern:1", "modern")):
    if boden and name in ms:
        print("  scan + declarations / floor, %s rules: %.2f" % (regeln, ms[name] / boden))
EOF2
        done
        ;;
    reload)
        echo "== reloading the open 6 MB unit (F5) in the document window, ten times; memory after the first load and after the tenth reload"
        for b in $(builds); do
            echo "-- $b"
            bench "$b" fold_bench 'Neuladen' rss_loaded_MiB rss_reloaded_MiB
        done
        ;;
    capture)
        echo "== in-process: scan, declaration pass, capture, geometry with every bar open"
        for b in $(builds); do
            echo "-- $b"
            bench "$b" capture_bench 'BM_ScanErfassungGeometrieAufgeklappt|BM_Zerstoeren' elements
        done
        ;;
    fold)
        echo "== document window: opening the 6 MB unit, a full re-measure; peak of the run"
        for b in $(builds); do
            echo "-- $b"
            bench "$b" fold_bench 'Oeffnen|Geometrie_alles_offen'
            echo "  opening alone: CPU ms, peak MiB $(QT_QPA_PLATFORM=offscreen laeufe 3 \
                "$b/fold_bench" --benchmark_filter=Oeffnen)"
        done
        ;;
    window)
        echo "== the desktop program opening a 6 MB unit, until idle (CPU ms, peak MiB, wall ms to idle; median of 3)"
        routinen="$arbeit/routinen.pas"
        # The unit bench/fold_bench opens: the same routine again and again.
        python3 - "$routinen" <<'EOF2'
import sys
t = "unit Gross;\r\n\r\ninterface\r\n\r\nuses SysUtils;\r\n\r\nprocedure Start;\r\n\r\nimplementation\r\n\r\n"
ende = "\r\nend.\r\n"
i = 0
while True:
    n = str(i)
    r = ("function Rechne" + n + "(A, B: Integer): Integer;\r\nvar\r\n  I, Summe: Integer;\r\n\r\n"
         "  procedure Merke(Wert: Integer);\r\n  begin\r\n    Summe := Summe + Wert;\r\n  end;\r\n\r\n"
         "begin\r\n  Summe := 0;\r\n  for I := A to B do\r\n  begin\r\n"
         "    if I mod 3 = 0 then\r\n      Merke(I)\r\n    else\r\n      Merke(-I);\r\n  end;\r\n"
         "  while Summe > 1000 do\r\n    Summe := Summe div 2;\r\n"
         "  case Summe mod 4 of\r\n    0: Result := A;\r\n    1: Result := B;\r\n"
         "  else\r\n    Result := Summe;\r\n  end;\r\n"
         "  try\r\n    Result := Result div (B - A);\r\n  except\r\n"
         "    on E: EDivByZero do\r\n      Result := 0;\r\n  end;\r\nend;\r\n\r\n")
    if len(t) + len(r) + len(ende) > 6000000:
        break
    t += r
    i += 1
open(sys.argv[1], "wb").write((t + ende).encode())
EOF2
        printf '[Moni]\n' >"$arbeit/fenster.ini"
        for quelle in "$routinen" "$gross"; do
        for b in $(builds); do
            echo "  $(basename "$quelle") $b: $(python3 - "$b/veltrano" "$quelle" "$arbeit/fenster.ini" <<'EOF2'
import os, statistics, subprocess, sys, time
prog, datei, ini = sys.argv[1:4]
tick = os.sysconf("SC_CLK_TCK")
cpus, spitzen, waende = [], [], []
for _ in range(3):
    anfang = time.monotonic()
    p = subprocess.Popen([prog, "--settings", ini, datei], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    def cpu():
        f = open("/proc/%d/stat" % p.pid).read().rsplit(")", 1)[1].split()
        return (int(f[11]) + int(f[12])) * 1000 / tick
    # Idle once its CPU time has not moved for a second; the wall time runs
    # to the last move.
    vorher, bewegt = -1, anfang
    while time.monotonic() - bewegt < 1.0:
        time.sleep(0.01)
        jetzt = cpu()
        if jetzt != vorher:
            vorher, bewegt = jetzt, time.monotonic()
    hwm = [z for z in open("/proc/%d/status" % p.pid) if z.startswith("VmHWM")][0].split()[1]
    p.kill()
    p.wait()
    cpus.append(vorher)
    spitzen.append(int(hwm) / 1024)
    waende.append((bewegt - anfang) * 1000)
print("%.0f %.1f wall %.0f" % (statistics.median(cpus), statistics.median(spitzen),
                               statistics.median(waende)))
EOF2
)"
        done
        done
        ;;
    image)
        echo "== --image OUT --unfold BIG (CPU ms, peak MiB, wall ms; median of 3)"
        for b in $(builds); do
            for art in png svg; do
                echo "  $b $art: $(WAND=1 laeufe 3 "$b/veltrano" $(regeln "$b") --image \
                    "$arbeit/bild.$art" --unfold "$gross") file $(stat -c %s "$arbeit/bild.$art") bytes"
            done
        done
        ;;
    pdf)
        echo "== printing to PDF"
        for b in $(builds); do
            echo "-- $b"
            bench "$b" pdf_bench 'BM_PdfFpcQuellen|BM_PdfRoutinen' pages pages/s
        done
        ;;
    growth)
        echo "== growth: --stats --unfold (CPU ms, peak MiB; median of 5)"
        for mb in 0.5 1 2 4 6; do
            bytes=$(python3 -c "print(int($mb * 1000000))")
            head -c "$bytes" "$gross" >"$arbeit/teil.pas"
            for b in $(builds); do
                echo "  $mb MB prefix  $b: $(laeufe 5 "$b/veltrano" $(regeln "$b") --stats --unfold \
                    "$arbeit/teil.pas")"
            done
        done
        python3 -c '
import sys
n = 100000
open(sys.argv[1], "wb").write(b"begin\r\n" * n + b"x;\r\n" + b"end;\r\n" * n)
flach = bytearray(b"program Flach;\r\nbegin\r\n")
while len(flach) < 6000000 - 40:
    flach += b"  Summe := Summe + Wert;\r\n"
flach += b"end.\r\n"
open(sys.argv[2], "wb").write(flach)
' "$arbeit/geschachtelt.pas" "$arbeit/flach.pas"
        for f in geschachtelt flach; do
            for b in $(builds); do
                echo "  $f ($(stat -c %s "$arbeit/$f.pas") bytes)  $b: $(laeufe 5 "$b/veltrano" \
                    $(regeln "$b") --stats --unfold "$arbeit/$f.pas")"
            done
        done
        ;;
    site)
        # Not among the default rows: it writes some 300 MB per build.
        echo "== --html OUTDIR/ of a code base (CPU ms, peak MiB, wall ms; median of 3)"
        lcl=$(ls -d /usr/lib/lazarus/*/lcl 2>/dev/null | sort | tail -n 1 || true)
        for b in $(builds); do
            echo "  rtl  $b: $(WAND=1 laeufe 3 "$b/veltrano" $(regeln "$b") --html "$arbeit/site-rtl/" \
                /usr/share/fpcsrc/3.2.2/rtl)"
            [ -z "$lcl" ] || echo "  lcl  $b: $(WAND=1 laeufe 3 "$b/veltrano" $(regeln "$b") --html \
                "$arbeit/site-lcl/" --include-inc "$lcl")"
            rm -rf "$arbeit/site-rtl" "$arbeit/site-lcl"
        done
        ;;
    many)
        # Not among the default rows: it writes 65,000 pictures per build.
        echo "== many sources: --image OUTDIR/ over tiny units (wall s, µs per source; one run)"
        for n in 5000 20000 40000; do
            [ -d "$arbeit/viele-$n" ] || python3 -c '
import os, sys
n, ordner = int(sys.argv[1]), sys.argv[2]
os.makedirs(ordner)
for i in range(n):
    with open(os.path.join(ordner, "u%05d.pas" % i), "wb") as f:
        f.write(b"program P%d;\r\nbegin\r\n  x := %d;\r\nend.\r\n" % (i, i))
' "$n" "$arbeit/viele-$n"
            for b in $(builds); do
                rm -rf "$arbeit/viele-aus"
                anfang=$(date +%s.%N)
                QT_QPA_PLATFORM=offscreen "$b/veltrano" $(regeln "$b") --image "$arbeit/viele-aus/" \
                    "$arbeit/viele-$n" >/dev/null 2>&1 || echo "  failed: $b"
                ende=$(date +%s.%N)
                awk -v n="$n" -v b="$b" -v a="$anfang" -v e="$ende" \
                    'BEGIN { printf "  %6d sources  %s: %6.1f s  %5.0f us/source\n", n, b, e - a, (e - a) * 1e6 / n }'
            done
        done
        rm -rf "$arbeit/viele-aus"
        ;;
    imagegrowth)
        # Prefixes of 6, 16 and 32 MB of the fpc sources (the units in the same
        # order as BIG, beyond its 6 MB), unfolded into a PNG and an SVG: the
        # CPU per MB should stay about the same (linear growth).
        fpcvorsatz "$arbeit/gross32.pas" 32000000
        for mb in 6 16; do
            head -c "$((mb * 1000000))" "$arbeit/gross32.pas" >"$arbeit/gross$mb.pas"
        done
        echo "== image growth: --image PNG and SVG --unfold of 6, 16, 32 MB (CPU ms, peak MiB; one run)"
        for mb in 6 16 32; do
            for art in png svg; do
                for b in $(builds); do
                    echo "  $mb MB $art  $b: $(laeufe 1 "$b/veltrano" $(regeln "$b") --image \
                        "$arbeit/bild.$art" --unfold "$arbeit/gross$mb.pas")"
                done
                rm -f "$arbeit/bild.$art"
            done
        done
        ;;
    imagebands)
        # Two tall pictures that a PNG scales down to a narrow strip: a unit
        # of 5.1 MB of lines nested in blocks (287 x 6.1 M pixels unfolded)
        # and a unit of 250,000 empty routines (one tree of 314 x 33.8 M).
        # Each band and slice should cost what it shows, not the diagram.
        python3 - "$arbeit" <<'EOF2'
import os, sys
t = ["unit Tief;\r\ninterface\r\nimplementation\r\nprocedure P;\r\nbegin\r\n"]
groesse, i = len(t[0]), 0
while groesse < 5100000:
    b = ("  begin\r\n    begin\r\n" + "".join("      a%d;\r\n" % (i + j) for j in range(20)) +
         "    end;\r\n  end;\r\n")
    t.append(b)
    groesse += len(b)
    i += 20
t.append("end;\r\nend.\r\n")
open(os.path.join(sys.argv[1], "verschachtelt.pas"), "wb").write("".join(t).encode())
r = ["unit Viele;\r\ninterface\r\nimplementation\r\n"]
r += ["procedure P%d;\r\nbegin\r\nend;\r\n" % n for n in range(250000)]
r.append("end.\r\n")
open(os.path.join(sys.argv[1], "routinen250k.pas"), "wb").write("".join(r).encode())
EOF2
        echo "== image bands: --image PNG --unfold of tall units (CPU ms, peak MiB; one run)"
        for quelle in verschachtelt routinen250k; do
            for b in $(builds); do
                echo "  $quelle png  $b: $(laeufe 1 "$b/veltrano" $(regeln "$b") --image \
                    "$arbeit/bild.png" --unfold "$arbeit/$quelle.pas")"
            done
            rm -f "$arbeit/bild.png"
        done
        ;;
    *) echo "unknown row $zeile" >&2; exit 2 ;;
    esac
done

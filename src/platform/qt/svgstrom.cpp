#include "platform/qt/svgstrom.h"

#include "platform/kodierung.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/qtschrift.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t Puffergroesse = std::size_t{1} << 20;
const QByteArray Schluss = QByteArrayLiteral("</g>\n</svg>\n");

// What QSvgGenerator writes for a picture set up as the writer's pictures
// are, painted by male.
QByteArray generatorBild(int breite, int hoehe, const QString& titel,
                         const std::function<void(QPainter&)>& male) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setTitle(titel);
    {
        QPainter maler(&svg);
        // A fresh painter sends its state only once something changed.
        maler.setBackground(Qt::white);
        male(maler);
    }
    return puffer.data();
}

// The state groups and shapes of a small picture: what QSvgGenerator writes
// between its header and the closing of its own outer group. Each state
// group but the last is closed by "</g>\n\n", the last by "</g>\n"; empty
// when nothing was drawn. Null when the picture has another form.
QByteArray rumpf(const std::function<void(QPainter&)>& male) {
    thread_local const QByteArray leer = generatorBild(1, 1, {}, [](QPainter&) {});
    const QByteArray bild = generatorBild(1, 1, {}, male);
    if (!leer.endsWith(Schluss)) return {};
    const qsizetype kopf = leer.size() - Schluss.size();
    if (!bild.startsWith(leer.left(kopf)) || !bild.endsWith(Schluss)) return {};
    QByteArray r = bild.mid(kopf, bild.size() - kopf - Schluss.size());
    return r.isEmpty() ? QByteArray("") : r;
}

// The shapes of the single state group of a small picture: what follows the
// group's opening up to its closing. Null when there is no such group.
QByteArray gruppeninhalt(const QByteArray& r) {
    const qsizetype anfang = r.indexOf("\n>\n");
    if (!r.startsWith("<g ") || anfang < 0 || !r.endsWith("</g>\n")) return {};
    if (r.indexOf("<g ", anfang) >= 0) return {};
    return r.mid(anfang + 3, r.size() - anfang - 3 - 5);
}

bool einfachesZeichen(char16_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF && c != 0xAD);
}

} // namespace

// A font as the SVG engine names it, and which texts this writer may write
// in it without asking Qt how they fall into runs.
struct TSvgStrom::TSchriftEintrag {
    const TQtSchrift* schrift = nullptr;
    std::string attribute; // "font-family=... \n"
    bool ascii = false;    // printable ASCII texts are one text element
    bool latin1 = false;   // and so are texts of printable Latin-1 letters
    bool gueltig = false;
};

void verbieteLigaturen(QByteArray& svg) {
    const qsizetype wurzel = svg.indexOf("<svg ");
    const qsizetype ende = wurzel < 0 ? -1 : svg.indexOf('>', wurzel);
    if (ende < 0) return;
    svg.insert(ende,
               " style=\"font-variant-ligatures:none;font-feature-settings:'liga' 0,'clig' 0\"");
}

TSvgStrom::TSvgStrom(QIODevice& ziel, int breite, int hoehe, const QString& titel,
                     bool zeichenweise)
    : ziel_(ziel) {
    puffer_.reserve(Puffergroesse + 4096);
    QByteArray leer = generatorBild(breite, hoehe, titel, [](QPainter&) {});
    if (!leer.endsWith(Schluss)) {
        nichtAbgedeckt();
        return;
    }
    if (zeichenweise) verbieteLigaturen(leer);
    schreib(std::string_view(leer.constData(), std::size_t(leer.size() - Schluss.size())));
    if (!schriftEintrag(nullptr).gueltig) nichtAbgedeckt();
}

TSvgStrom::~TSvgStrom() {
    warteAufSchreiber();
}

void TSvgStrom::nichtAbgedeckt() {
    abgedeckt_ = false;
    puffer_.clear();
}

// A full buffer goes to the writer thread, which writes it while the
// drawing fills the other one.
void TSvgStrom::leere() {
    if (!abgedeckt_ || puffer_.empty()) return;
    if (!schreiber_.joinable()) schreiber_ = std::thread([this] { schreibeImHintergrund(); });
    std::unique_lock sperre(sperre_);
    wechsel_.wait(sperre, [&] { return !arbeit_; });
    std::swap(puffer_, unterwegs_);
    arbeit_ = true;
    sperre.unlock();
    wechsel_.notify_all();
    puffer_.clear();
    puffer_.reserve(Puffergroesse + 4096);
}

void TSvgStrom::schreibeImHintergrund() {
    std::unique_lock sperre(sperre_);
    for (;;) {
        wechsel_.wait(sperre, [&] { return arbeit_ || schluss_; });
        if (!arbeit_) return;
        const bool weiter = !fehlgeschlagen_;
        sperre.unlock();
        const bool gut = !weiter || ziel_.write(unterwegs_.data(), qint64(unterwegs_.size())) ==
                                        qint64(unterwegs_.size());
        unterwegs_.clear();
        sperre.lock();
        if (!gut) fehlgeschlagen_ = true;
        arbeit_ = false;
        wechsel_.notify_all();
    }
}

void TSvgStrom::warteAufSchreiber() {
    if (!schreiber_.joinable()) return;
    {
        std::lock_guard sperre(sperre_);
        schluss_ = true;
    }
    wechsel_.notify_all();
    schreiber_.join();
}

void TSvgStrom::beende() {
    if (!abgedeckt_ || beendet_) return;
    beendet_ = true;
    if (gruppeOffen_) schreib("</g>\n");
    schreib(std::string_view(Schluss.constData(), std::size_t(Schluss.size())));
    if (schreiber_.joinable()) {
        leere();
        warteAufSchreiber();
    } else if (ziel_.write(puffer_.data(), qint64(puffer_.size())) != qint64(puffer_.size())) {
        fehlgeschlagen_ = true;
    }
    puffer_.clear();
}

void haengeSvgZahlAn(std::string& aus, double v) {
    char b[80];
    if (v == 0) {
        aus += '0';
        return;
    }
    if (std::fabs(v) < 1e6 && v == std::trunc(v)) {
        auto [e, fehler] = std::to_chars(b, b + sizeof b, static_cast<long long>(v));
        aus.append(b, std::size_t(e - b));
        return;
    }
    if (!std::isfinite(v)) {
        // Not drawn by the canvas; QTextStream's spelling.
        aus += std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
        return;
    }
    // The first seven significant digits and the exponent: the seventh
    // decides the rounding.
    const double betrag = std::fabs(v);
    long ziffern = 0;
    int siebte = 0, exponent = 0;
    if (betrag == std::trunc(betrag) && betrag < 1e15) {
        const auto n = static_cast<long long>(betrag);
        long long teiler = 1;
        exponent = 6;
        while (n / teiler >= 10'000'000) {
            teiler *= 10;
            ++exponent;
        }
        const long long kopf = n / teiler;
        ziffern = static_cast<long>(kopf / 10);
        siebte = static_cast<int>(kopf % 10);
    } else {
        // Enough exact digits that no rounding of the conversion reaches
        // the seventh.
        auto [e, fehler] =
            std::to_chars(b, b + sizeof b - 1, betrag, std::chars_format::scientific, 24);
        *e = 0;
        ziffern = b[0] - '0';
        for (int i = 2; i < 7; ++i)
            ziffern = ziffern * 10 + (b[i] - '0');
        siebte = b[7] - '0';
        exponent = std::atoi(std::strchr(b, 'e') + 1);
    }
    if (siebte >= 5) ++ziffern;
    if (ziffern == 1000000) {
        ziffern = 100000;
        ++exponent;
    }
    char d[6];
    for (int i = 5; i >= 0; --i, ziffern /= 10)
        d[i] = char('0' + ziffern % 10);
    int laenge = 6;
    while (laenge > 1 && d[laenge - 1] == '0')
        --laenge;
    if (v < 0) aus += '-';
    if (exponent < -4 || exponent >= 6) {
        aus += d[0];
        if (laenge > 1) {
            aus += '.';
            aus.append(d + 1, std::size_t(laenge - 1));
        }
        aus += exponent < 0 ? "e-" : "e+";
        const int e = std::abs(exponent);
        if (e >= 100) aus += char('0' + e / 100);
        aus += char('0' + e / 10 % 10);
        aus += char('0' + e % 10);
    } else if (exponent < 0) {
        aus += "0.";
        aus.append(std::size_t(-exponent - 1), '0');
        aus.append(d, std::size_t(laenge));
    } else {
        aus.append(d, std::size_t(std::min(laenge, exponent + 1)));
        if (exponent + 1 < laenge) {
            aus += '.';
            aus.append(d + exponent + 1, std::size_t(laenge - exponent - 1));
        } else {
            aus.append(std::size_t(exponent + 1 - std::min(laenge, exponent + 1)), '0');
        }
    }
}

void TSvgStrom::zahl(double v) {
    // Most numbers are small whole ones: written without a detour.
    if (v > -1e6 && v < 1e6) {
        const int i = static_cast<int>(v);
        if (i == v) {
            char b[12];
            char* e = b + sizeof b;
            unsigned u = i < 0 ? 0u - unsigned(i) : unsigned(i);
            do {
                *--e = char('0' + u % 10);
                u /= 10;
            } while (u);
            if (i < 0) *--e = '-';
            puffer_.append(e, std::size_t(b + sizeof b - e));
            return;
        }
    }
    haengeSvgZahlAn(puffer_, v);
}

void TSvgStrom::farbe(QRgb rgb) {
    static constexpr char Hex[] = "0123456789abcdef";
    puffer_ += '#';
    for (int teil : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
        puffer_ += Hex[teil >> 4];
        puffer_ += Hex[teil & 15];
    }
}

const std::string& TSvgStrom::stilText(const QPen& stift, const TPinsel& pinsel) {
    auto gleich = [&](const TStilEintrag& e) {
        return e.pinsel.voll == pinsel.voll && (!pinsel.voll || e.pinsel.farbe == pinsel.farbe) &&
               e.stift == stift;
    };
    // Groups mostly repeat the style of the group before.
    if (letzterStil_ < stile_.size() && gleich(stile_[letzterStil_]))
        return stile_[letzterStil_].text;
    for (std::size_t i = 0; i < stile_.size(); ++i)
        if (gleich(stile_[i])) {
            letzterStil_ = i;
            return stile_[i].text;
        }
    const QByteArray r = rumpf([&](QPainter& p) {
        if (pinsel.voll) p.setBrush(QColor::fromRgba(pinsel.farbe));
        p.setPen(stift);
        p.drawRect(QRect(0, 0, 1, 1));
    });
    const qsizetype ende = r.indexOf("transform=\"matrix(");
    std::string text;
    if (r.startsWith("<g ") && ende > 3)
        text.assign(r.constData() + 3, std::size_t(ende - 3));
    else
        nichtAbgedeckt();
    stile_.push_back({stift, pinsel, std::move(text)});
    letzterStil_ = stile_.size() - 1;
    return stile_.back().text;
}

TSvgStrom::TSchriftEintrag& TSvgStrom::schriftEintrag(const TQtSchrift* schrift) {
    for (auto& e : schriften_)
        if (e->schrift == schrift) return *e;
    auto e = std::make_unique<TSchriftEintrag>();
    e->schrift = schrift;
    const QByteArray r = rumpf([&](QPainter& p) {
        if (schrift) p.setFont(schrift->font);
        p.drawRect(QRect(0, 0, 1, 1));
    });
    const qsizetype matrix = r.indexOf("transform=\"matrix(");
    const qsizetype anfang = matrix < 0 ? -1 : r.indexOf('\n', matrix) + 1;
    const qsizetype ende = anfang <= 0 ? -1 : r.indexOf("\n>\n", anfang);
    if (ende > anfang) {
        e->attribute.assign(r.constData() + anfang, std::size_t(ende + 1 - anfang));
        e->gueltig = true;
    }
    const bool verziert = schrift && (schrift->font.underline() || schrift->font.strikeOut() ||
                                      schrift->font.overline());
    if (e->gueltig && !verziert) {
        // Texts of these letters are written without asking Qt only when Qt
        // writes a sample of all of them as this writer would.
        auto probe = [&](const QString& text) {
            const QByteArray von = gruppeninhalt(rumpf([&](QPainter& p) {
                if (schrift) p.setFont(schrift->font);
                p.setPen(QColor(Qt::black));
                p.drawText(QPointF(0, 10), text);
            }));
            std::string eigen;
            std::swap(eigen, puffer_);
            const TZustand gemerkt = z_;
            z_.stift = QPen(QColor(Qt::black));
            schreibeTextelement(*e, QPointF(0, 10), text.toStdString());
            z_ = gemerkt;
            std::swap(eigen, puffer_);
            return !von.isNull() && eigen == std::string_view(von.constData(), von.size());
        };
        QString ascii, latin1 = QStringLiteral("Aa");
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii += QChar(c);
        for (char16_t c = 0xA0; c <= 0xFF; ++c)
            if (einfachesZeichen(c)) latin1 += QChar(c);
        e->ascii = probe(ascii);
        e->latin1 = e->ascii && probe(latin1);
    }
    schriften_.push_back(std::move(e));
    return *schriften_.back();
}

void TSvgStrom::setPen(const QPen& stift) {
    if (z_.stift == stift) return;
    z_.stift = stift;
    schmutzig_ = true;
}

void TSvgStrom::setPen(const QColor& f) {
    setPen(QPen(f.isValid() ? f : QColor(Qt::black)));
}

void TSvgStrom::setBrush(Qt::BrushStyle stil) {
    if (stil != Qt::NoBrush) {
        nichtAbgedeckt();
        return;
    }
    if (!z_.pinsel.voll) return;
    z_.pinsel.voll = false;
    schmutzig_ = true;
}

void TSvgStrom::setBrush(const QColor& f) {
    // A new brush every time: the painter compares brushes by identity.
    z_.pinsel = {true, f.rgba()};
    schmutzig_ = true;
}

void TSvgStrom::setBackgroundMode(Qt::BGMode modus) {
    if (z_.hintergrundModus == modus) return;
    z_.hintergrundModus = modus;
    schmutzig_ = true;
}

void TSvgStrom::setBackground(const QColor& f) {
    z_.hintergrund = f;
    schmutzig_ = true;
}

void TSvgStrom::setFont(const TQtSchrift& schrift) {
    z_.schrift = &schrift;
    schmutzig_ = true;
}

void TSvgStrom::vorZeichnen() {
    if (schmutzig_) schreibeGruppe();
}

void TSvgStrom::schreibeGruppe() {
    schmutzig_ = false;
    if (!abgedeckt_) return;
    if (gruppeOffen_) schreib("</g>\n\n");
    gruppeOffen_ = true;
    schreib("<g ");
    schreib(stilText(z_.stift, z_.pinsel));
    if (matrixText_.empty() || z_.dx != matrixDx_ || z_.dy != matrixDy_) {
        matrixDx_ = z_.dx;
        matrixDy_ = z_.dy;
        matrixText_ = "transform=\"matrix(1,0,0,1,";
        haengeSvgZahlAn(matrixText_, z_.dx);
        matrixText_ += ',';
        haengeSvgZahlAn(matrixText_, z_.dy);
        matrixText_ += ")\"\n";
    }
    schreib(matrixText_);
    schreib(schriftEintrag(z_.schrift).attribute);
    schreib(">\n");
    if (puffer_.size() >= Puffergroesse) leere();
}

bool TSvgStrom::opak() const {
    return z_.hintergrundModus == Qt::OpaqueMode && z_.stift.style() > Qt::SolidLine;
}

void TSvgStrom::fillRect(const QRect& r, const QColor& f) {
    const TZustand gemerkt = z_;
    z_.stift = QPen(Qt::NoPen);
    z_.pinsel = {true, f.rgba()};
    schreibeGruppe();
    schreibeKasten(QRectF(r).normalized());
    // The painter gives its pen and brush back afterwards, a brush it
    // tells apart from the fill's.
    z_.stift = gemerkt.stift;
    z_.pinsel = gemerkt.pinsel;
    schmutzig_ = true;
}

void TSvgStrom::drawLine(int x1, int y1, int x2, int y2) {
    drawLine(QLineF(x1, y1, x2, y2));
}

void TSvgStrom::drawLine(const QLineF& linie) {
    vorZeichnen();
    if (opak()) {
        opakeLinie(linie);
        return;
    }
    if (linie.p1() == linie.p2()) {
        // A point of a square or round pen is drawn as a small filled shape
        // through saved states: not written by this writer.
        if (z_.stift.capStyle() != Qt::FlatCap) nichtAbgedeckt();
        return;
    }
    if (!abgedeckt_) return;
    schreib("<polyline fill=\"none\" vector-effect=\"");
    schreib(z_.stift.isCosmetic() ? "non-scaling-stroke" : "none");
    schreib("\" points=\"");
    zahl(linie.x1());
    puffer_ += ',';
    zahl(linie.y1());
    puffer_ += ' ';
    zahl(linie.x2());
    puffer_ += ',';
    zahl(linie.y2());
    schreib(" \" />\n");
    if (puffer_.size() >= Puffergroesse) leere();
}

// A dashed line over an opaque background: the painter strokes the line
// with a solid pen of the background colour, then with the pen, each with
// no brush, and leaves the background mode as it was.
void TSvgStrom::opakeLinie(const QLineF& linie) {
    QPainterPath pfad;
    pfad.moveTo(linie.p1());
    pfad.lineTo(linie.p2());
    if (pfad.isEmpty()) return;
    setBackgroundMode(Qt::TransparentMode);
    const QPen stift = z_.stift;
    for (int zug = 0; zug < 2; ++zug) {
        const QPen zugStift = zug == 0 ? QPen(z_.hintergrund, stift.width()) : stift;
        const TPinsel vorher = z_.pinsel;
        setPen(zugStift);
        setBrush(Qt::NoBrush);
        vorZeichnen();
        schreibePfad(pfad);
        setPen(stift);
        if (vorher.voll) {
            z_.pinsel = vorher;
            schmutzig_ = true;
        }
    }
    setBackgroundMode(Qt::OpaqueMode);
}

void TSvgStrom::schreibePfad(const QPainterPath& pfad) {
    if (!abgedeckt_) return;
    schreib("<path vector-effect=\"");
    schreib(z_.stift.isCosmetic() ? "non-scaling-stroke" : "none");
    schreib("\" fill-rule=\"");
    schreib(pfad.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero");
    schreib("\" d=\"");
    const int n = pfad.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = pfad.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
        case QPainterPath::LineToElement:
            puffer_ += e.type == QPainterPath::MoveToElement ? 'M' : 'L';
            zahl(e.x);
            puffer_ += ',';
            zahl(e.y);
            break;
        case QPainterPath::CurveToElement:
            puffer_ += 'C';
            zahl(e.x);
            puffer_ += ',';
            zahl(e.y);
            ++i;
            while (i < n) {
                const QPainterPath::Element& d = pfad.elementAt(i);
                if (d.type != QPainterPath::CurveToDataElement) {
                    --i;
                    break;
                }
                puffer_ += ' ';
                zahl(d.x);
                puffer_ += ',';
                zahl(d.y);
                ++i;
            }
            break;
        default:
            break;
        }
        if (i != n - 1) puffer_ += ' ';
    }
    schreib("\"/>\n");
    if (puffer_.size() >= Puffergroesse) leere();
}

void TSvgStrom::schreibeKasten(const QRectF& r) {
    if (!abgedeckt_) return;
    schreib("<rect");
    if (z_.stift.isCosmetic()) schreib(" vector-effect=\"non-scaling-stroke\"");
    schreib(" x=\"");
    zahl(r.x());
    schreib("\" y=\"");
    zahl(r.y());
    schreib("\" width=\"");
    zahl(r.width());
    schreib("\" height=\"");
    zahl(r.height());
    schreib("\"/>\n");
    if (puffer_.size() >= Puffergroesse) leere();
}

void TSvgStrom::drawRect(const QRect& r) {
    vorZeichnen();
    // Over an opaque background a dashed outline is drawn as two paths.
    if (opak()) nichtAbgedeckt();
    schreibeKasten(QRectF(r).normalized());
}

void TSvgStrom::drawRoundedRect(const QRectF& r, qreal xRadius, qreal yRadius) {
    if (xRadius <= 0 || yRadius <= 0) {
        vorZeichnen();
        if (opak()) nichtAbgedeckt();
        schreibeKasten(r.normalized());
        return;
    }
    QPainterPath pfad;
    pfad.addRoundedRect(r, xRadius, yRadius);
    vorZeichnen();
    if (opak()) nichtAbgedeckt();
    schreibePfad(pfad);
}

void TSvgStrom::schreibeTextelement(const TSchriftEintrag& s, const QPointF& p,
                                    std::string_view utf8) {
    schreib("<text fill=\"");
    farbe(z_.stift.color().rgb());
    schreib("\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"");
    // The painter places text runs on a grid of 1/64 pixel.
    zahl(static_cast<int>(p.x() * 64) / 64.0);
    schreib("\" y=\"");
    zahl(p.y());
    schreib("\" ");
    schreib(s.attribute);
    schreib(" >");
    haengeHtmlAn(puffer_, utf8);
    schreib("</text>\n");
}

void TSvgStrom::drawText(const QPointF& p, std::string_view text) {
    if (!abgedeckt_ || text.empty() || z_.stift.style() == Qt::NoPen) return;
    TSchriftEintrag& s = schriftEintrag(z_.schrift);
    if (!s.gueltig || z_.stift.color().alpha() != 255) {
        nichtAbgedeckt();
        return;
    }
    bool ascii = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            ascii = false;
            break;
        }
    if (ascii && s.ascii) {
        vorZeichnen();
        schreibeTextelement(s, p, text);
        if (puffer_.size() >= Puffergroesse) leere();
        return;
    }
    const QString anzeige = alsAnzeigetext(text);
    if (anzeige.isEmpty()) return;
    bool einfach = s.latin1;
    for (QChar c : anzeige)
        if (!einfachesZeichen(c.unicode())) {
            einfach = false;
            break;
        }
    if (einfach) {
        vorZeichnen();
        const QByteArray utf8 = anzeige.toUtf8();
        schreibeTextelement(s, p, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        if (puffer_.size() >= Puffergroesse) leere();
        return;
    }
    // Any other text: Qt decides how it falls into runs, each a text
    // element of its own; its elements are taken from a picture of that
    // text alone, drawn with the same font and pen.
    if (s.schrift == nullptr || (s.schrift->font.underline() || s.schrift->font.strikeOut() ||
                                 s.schrift->font.overline())) {
        nichtAbgedeckt();
        return;
    }
    const QPen stift = z_.stift;
    const QByteArray r = rumpf([&](QPainter& m) {
        m.setFont(s.schrift->font);
        m.setPen(stift);
        m.drawText(p, anzeige);
    });
    if (r.isNull()) {
        nichtAbgedeckt();
        return;
    }
    if (r.isEmpty()) return; // nothing drawn, no state sent
    const QByteArray inhalt = gruppeninhalt(r);
    if (inhalt.isNull()) {
        nichtAbgedeckt();
        return;
    }
    vorZeichnen();
    schreib(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
    if (puffer_.size() >= Puffergroesse) leere();
}

void TSvgStrom::save() {
    vorZeichnen();
    if (!gesichert_.empty()) nichtAbgedeckt();
    gesichert_.push_back(z_);
}

void TSvgStrom::translate(qreal dx, qreal dy) {
    z_.dx += dx;
    z_.dy += dy;
    schmutzig_ = true;
}

void TSvgStrom::setClipRect(const QRect&) {
    // The painter sends its state at once; the SVG engine writes no clip.
    z_.beschnitten = true;
    schmutzig_ = true;
    vorZeichnen();
}

void TSvgStrom::restore() {
    if (gesichert_.empty() || gesichert_.back().beschnitten) {
        nichtAbgedeckt();
        return;
    }
    z_ = gesichert_.back();
    gesichert_.pop_back();
    // The painter sends the state it goes back to in any case.
    schreibeGruppe();
}

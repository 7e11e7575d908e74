/*
 * Resolves canvas font names and heights to Qt fonts and measures texts in them, keeping the
 * answers per thread. qtSchrift hands out a numbered font entry; qtTextbreite looks up that number
 * and the text bytes in the width store and measures on a miss. TBreitenVorlauf collects texts
 * first, measures them on several threads and fills the calling thread's store. A font number
 * means something only in the thread that gave it.
 */
#include "platform/qt/qtschrift.h"

#include "platform/canvas.h"
#include "platform/qt/anzeigetext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintDevice>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <tuple>

double TQtSchrift::breite(const QString& s) const {
    return bildschirm ? mass.horizontalAdvance(s) : massF.horizontalAdvance(s);
}

namespace {

QString desktopSansSerif() {
    QFont sys = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (QFontDatabase::hasFamily(sys.family())) return sys.family();
    // The desktop may name an alias ("Sans Serif"); ask what it resolves to.
    QFont f(sys.family());
    f.setStyleHint(QFont::SansSerif);
    // QFontInfo tells which font is really used, not the family that was asked for.
    QString wirklich = QFontInfo(f).family();
    if (QFontDatabase::hasFamily(wirklich)) return wirklich;
    return QStringLiteral("DejaVu Sans");
}

// Cell height per pixel of em size, per family and style.
double zellenfaktor(const QString& familie, std::uint8_t stil) {
    thread_local std::map<std::pair<QString, std::uint8_t>, double> faktoren;
    // The 1.0 stays if Qt reports no positive height, so qtSchrift can divide by the factor.
    auto [it, neu] = faktoren.try_emplace({familie, stil}, 1.0);
    if (neu) {
        constexpr int Gross = 1000; // large enough that hinting does not show
        double h = QFontMetricsF(qtFont(familie, stil, Gross)).height();
        if (h > 0) it->second = h / Gross;
    }
    return it->second;
}

} // namespace

QFont qtFont(const QString& familie, std::uint8_t stil, int pixel, bool zeichenweise) {
    QFont f(familie);
    if (zeichenweise) f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPixelSize(pixel);
    f.setBold(stil & fsBold);
    f.setItalic(stil & fsItalic);
    f.setUnderline(stil & fsUnderline);
    f.setStrikeOut(stil & fsStrikeOut);
    return f;
}

QString qtSchriftfamilie(const std::string& name) {
    thread_local std::map<std::string, QString> familien;
    auto [it, neu] = familien.try_emplace(name);
    if (neu) {
        QString n = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        it->second = !n.isEmpty() && QFontDatabase::hasFamily(n) ? n : desktopSansSerif();
    }
    return it->second;
}

const TQtSchrift& qtSchrift(const std::string& name, std::uint8_t stil, double hoehe,
                            QPaintDevice* geraet, bool zeichenweise) {
    // (family, style, pixel size, dpi of the printing device or 0 for the
    // screen, character by character)
    using Schluessel = std::tuple<QString, std::uint8_t, int, int, bool>;
    thread_local std::map<Schluessel, std::unique_ptr<TQtSchrift>> schriften;
    thread_local std::uint32_t naechsteNr = 0;

    QString familie = qtSchriftfamilie(name);
    // A cell height is first turned into an em size: with a factor of 1.25, hoehe 20 gives 16,
    // while hoehe -20 gives 20 directly.
    double em = hoehe >= 0 ? hoehe / zellenfaktor(familie, stil) : -hoehe;
    // Qt wants a pixel size above zero. Heights that round to the same size share one entry.
    int pixel = std::max(1, static_cast<int>(std::lround(em)));
    int dpi = geraet ? geraet->logicalDpiY() : 0;
    // Devices with equal dpi share an entry, whose metrics come from the device that asked first.
    auto& platz = schriften[Schluessel{familie, stil, pixel, dpi, zeichenweise}];
    if (!platz) {
        QFont f = qtFont(familie, stil, pixel, zeichenweise);
        QFontMetrics m(f);
        QFontMetricsF mf = geraet ? QFontMetricsF(f, geraet) : QFontMetricsF(f);
        bool schirm = geraet == nullptr;
        // The font's widest advance, with a device unit to spare for
        // hinting, rounding and the rare kerning pair that widens a text.
        const double zeichen = (schirm ? m.maxWidth() : mf.maxWidth()) + 1.0;
        const double tab = schirm ? m.horizontalAdvance(QStringLiteral("\t"))
                                  : mf.horizontalAdvance(QStringLiteral("\t"));
        platz.reset(new TQtSchrift{f, naechsteNr++, schirm,
                                   schirm ? double(m.ascent()) : mf.ascent(),
                                   schirm ? double(m.height()) : mf.height(), m, mf, familie, stil,
                                   pixel, zeichenweise, zeichen, std::max(zeichen, tab + 1.0)});
    }
    return *platz;
}

TBreitenspeicher::TBreitenspeicher(std::size_t budgetBytes) : budget_(budgetBytes) {}

// Multiplying by an odd constant keeps different numbers different, so the same text in two fonts
// never gets the same hash.
std::uint64_t TBreitenspeicher::streuwert(std::uint32_t nr, std::string_view text) {
    return std::hash<std::string_view>{}(text) ^ (std::uint64_t{nr} * 0x9E3779B97F4A7C15u);
}

const float* TBreitenspeicher::Generation::finde(std::uint64_t h, std::uint32_t nr,
                                                 std::string_view text) const {
    if (plaetze.empty()) return nullptr;
    std::size_t maske = plaetze.size() - 1;
    // Linear probing: a slot taken by another entry sends the search on to the next, wrapping at
    // the end. It stops because at least half the slots stay free.
    for (std::size_t i = h & maske;; i = (i + 1) & maske) {
        const Platz& p = plaetze[i];
        if (p.laenge == Frei) return nullptr;
        if (p.hash == h && p.nr == nr && p.laenge == text.size() &&
            texte.compare(p.anfang, p.laenge, text) == 0)
            return &p.breite;
    }
}

void TBreitenspeicher::Generation::fuegeEin(std::uint64_t h, std::uint32_t nr,
                                            std::string_view text, float w) {
    // Grows before the table would be more than half full: with 16 slots the ninth entry makes 2 *
    // 9 = 18 and doubles it to 32. Stored hashes place the old entries anew; their texts stay
    // where they are. Duplicates are not looked for, so the caller must have missed with finde
    // first.
    if (2 * (anzahl + 1) > plaetze.size()) {
        std::vector<Platz> alt = std::move(plaetze);
        plaetze.assign(std::max<std::size_t>(16, 2 * alt.size()), Platz{});
        std::size_t maske = plaetze.size() - 1;
        for (const Platz& p : alt) {
            if (p.laenge == Frei) continue;
            std::size_t i = p.hash & maske;
            while (plaetze[i].laenge != Frei)
                i = (i + 1) & maske;
            plaetze[i] = p;
        }
    }
    std::size_t maske = plaetze.size() - 1;
    std::size_t i = h & maske;
    while (plaetze[i].laenge != Frei)
        i = (i + 1) & maske;
    // texte.size() is the start of this text only until the append below.
    plaetze[i] = Platz{h, static_cast<std::uint32_t>(texte.size()),
                       static_cast<std::uint32_t>(text.size()), nr, w};
    texte.append(text);
    ++anzahl;
}

void TBreitenspeicher::merke(std::uint64_t h, std::uint32_t nr, std::string_view text, float w) {
    jung_.fuegeEin(h, nr, text, w);
    if (jung_.bytes() > budget_) {
        alt_ = std::move(jung_);
        // Moving leaves the plain counter anzahl as it was, so a fresh Generation is needed to
        // count from zero again.
        jung_ = Generation{};
    }
}

void TBreitenspeicher::leere() {
    jung_ = Generation{};
    alt_ = Generation{};
}

TBreitenspeicher& Breitenspeicher() {
    thread_local TBreitenspeicher speicher;
    return speicher;
}

double qtTextbreite(const TQtSchrift& f, std::string_view s) {
    if (s.empty()) return 0;
    return Breitenspeicher().hole(f.nr, s, [&] { return f.breite(alsAnzeigetext(s)); });
}

void TBreitenVorlauf::merke(const TQtSchrift& f, const std::string& name, std::uint8_t stil,
                            double hoehe, QPaintDevice* geraet, std::string_view text) {
    if (text.empty()) return;
    bool neu = false;
    // gesehen_ serves as a set: hole calls the lambda only for a font and text it does not hold,
    // so neu marks a first sighting. The stored 0.0 is not used as a width.
    gesehen_.hole(f.nr, text, [&] {
        neu = true;
        return 0.0;
    });
    if (!neu) return;
    auto s = std::find_if(schriften_.begin(), schriften_.end(),
                          [&](const TSchriftwahl& w) { return w.nr == f.nr; });
    if (s == schriften_.end())
        s = schriften_.insert(s, TSchriftwahl{f.nr, name, stil, hoehe, geraet, f.zeichenweise});
    // Offsets rather than views, since bytes_ may move as it grows; its size is read before the
    // text is appended.
    texte_.push_back(
        {std::uint32_t(s - schriften_.begin()), std::uint32_t(text.size()), bytes_.size()});
    bytes_.append(text);
}

void TBreitenVorlauf::messe(unsigned faeden) {
    std::vector<double> breiten(texte_.size());
    const auto text = [&](const TText& t) {
        return std::string_view(bytes_).substr(t.anfang, t.laenge);
    };
    constexpr std::size_t Stueck = 256;
    std::atomic<std::size_t> naechstes{0};
    const auto arbeite = [&] {
        std::vector<const TQtSchrift*> schriften(schriften_.size(), nullptr);
        // Each fetch_add claims a block for one thread, so no two write the same element of
        // breiten. With 600 texts the blocks start at 0, 256 and 512, the last holding 88; a claim
        // at 768 ends the loop.
        for (std::size_t a; (a = naechstes.fetch_add(Stueck)) < texte_.size();) {
            for (std::size_t i = a, e = std::min(texte_.size(), a + Stueck); i < e; ++i) {
                const TSchriftwahl& w = schriften_[texte_[i].schrift];
                const TQtSchrift*& f = schriften[texte_[i].schrift];
                if (!f) f = &qtSchrift(w.name, w.stil, w.hoehe, w.geraet, w.zeichenweise);
                breiten[i] = f->breite(alsAnzeigetext(text(texte_[i])));
            }
        }
    };
    std::vector<std::thread> helfer;
    try {
        for (unsigned i = 1; i < faeden; ++i)
            helfer.emplace_back(arbeite);
    } catch (const std::system_error&) {
        // Fewer helpers: the calling thread measures the rest.
    }
    // The caller works too, so with faeden 0 or 1 everything is measured here.
    arbeite();
    for (std::thread& t : helfer)
        t.join();

    // Filled only after the joins, when breiten is complete. The numbers in schriften_ come from
    // the noting thread, so messe must run on that same thread. A width the young generation or
    // the old one already holds is kept.
    TBreitenspeicher& speicher = Breitenspeicher();
    for (std::size_t i = 0; i < texte_.size(); ++i)
        speicher.hole(schriften_[texte_[i].schrift].nr, text(texte_[i]),
                      [&] { return breiten[i]; });
}

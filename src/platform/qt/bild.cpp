#include "platform/qt/bild.h"

#include "platform/abbruch.h"
#include "platform/qt/ausgabedatei.h"
#include "platform/qt/pngdatei.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/svgstrom.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::string fehlerText(const std::string& pfad, const QString& grund) {
    return "Cannot write " + pfad + ": " + grund.toStdString();
}

// The fewest picture rows worth a band of their own.
constexpr int BandMinZeilen = 512;
using TMasse = TPngMass;

} // namespace

TPngMass pngMass(int breite, int hoehe, int prozent) {
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);
    const double flaeche = double(breite) * hoehe;
    double mass = std::max(1, prozent) / 100.0;
    if (flaeche * mass * mass > BildMaxPixel) mass = std::sqrt(BildMaxPixel / flaeche);
    mass = std::min({mass, double(BildMaxSeite) / breite, double(BildMaxSeite) / hoehe});
    return {mass, std::max(1, static_cast<int>(breite * mass)),
            std::max(1, static_cast<int>(hoehe * mass))};
}

namespace {

// 566330 -> "566,330".
std::string mitTausendern(long long n) {
    std::string s = std::to_string(n);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

// 0.0396 -> "4", 0.0042 -> "0.42": two figures at least.
std::string alsProzent(double mass) {
    const double p = mass * 100;
    char text[32];
    std::snprintf(text, sizeof text, p >= 10 ? "%.0f" : p >= 1 ? "%.1f" : "%.2f", p);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

} // namespace

std::string pngVerkleinerung(int breite, int hoehe, int prozent) {
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);
    const TPngMass m = pngMass(breite, hoehe, prozent);
    if (m.Mass >= std::max(1, prozent) / 100.0) return {};
    const bool seite = m.Mass < std::sqrt(BildMaxPixel / (double(breite) * hoehe));
    return "the diagram is " + mitTausendern(breite) + " \u00d7 " + mitTausendern(hoehe) +
           " pixels; PNG is limited to " +
           (seite ? mitTausendern(BildMaxSeite) + " pixels a side"
                  : std::to_string(BildMaxPixel / 1'000'000) + " Mpixel") +
           ", so it was scaled to " + alsProzent(m.Mass) + " %; an SVG keeps full size";
}

namespace {

// Paints the picture rows oben .. unten - 1 into bild, the whole picture:
// a band is clipped to its rows, so that only the band's pixels change, on a
// view of the picture that holds every line reaching those rows whole, so
// that lines are cut (where the phase of a dotted line starts) only where
// one pass cuts them, at the picture's edges. Elements clamp their
// coordinates to +-32000, so no line is longer than 64,000 rows. The view,
// not the whole picture, is the device because the painter works out its
// clip for every row of the device, again whenever the clip changes: for a
// tall picture drawn in slices, once per slice.
void maleBand(QImage& bild, int oben, int unten, const TMasse& m, int breite, int hoehe,
              const std::function<void(Canvas&)>& zeichne) {
    const bool ganz = oben == 0 && unten == m.Hoehe;
    const auto rand = static_cast<long long>(std::ceil(64000 * m.Mass)) + 4;
    const int von = ganz ? 0 : static_cast<int>(std::max<long long>(0, oben - rand));
    const int bis = ganz ? m.Hoehe : static_cast<int>(std::min<long long>(m.Hoehe, unten + rand));
    QImage sicht;
    if (!ganz)
        sicht = QImage(const_cast<uchar*>(bild.constScanLine(von)), bild.width(), bis - von,
                       bild.bytesPerLine(), bild.format());
    QPainter maler(ganz ? &bild : &sicht);
    if (!ganz) {
        maler.setClipRect(QRect(0, oben - von, m.Breite, unten - oben));
        maler.translate(0, -von);
    }
    maler.scale(m.Mass, m.Mass);
    maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
    TQtCanvas canvas(&maler);
    zeichne(canvas);
}

// The picture painted in bands at once, one worker process each, into
// pixels shared with them. A thread of its own waits for the workers in band
// order, so that the rows of the first bands can be used while later ones
// are still being painted.
class TBandmaler {
  public:
    TBandmaler(QImage& bild, unsigned baender, const TMasse& m, int breite, int hoehe,
               const std::function<void(Canvas&)>& zeichne) {
        const int n = static_cast<int>(baender);
        for (int i = 0; i < n && !gescheitert_; ++i) {
            const int oben = int(std::int64_t(m.Hoehe) * i / n);
            const int unten = int(std::int64_t(m.Hoehe) * (i + 1) / n);
            const pid_t pid = fork();
            if (pid < 0) {
                gescheitert_ = true;
            } else if (pid == 0) {
                // Killed when this process ends, however it ends. That
                // follows the thread that forked: the one that waits for
                // the picture, which outlives its workers.
                alsArbeiterEinrichten();
                maleBand(bild, oben, unten, m, breite, hoehe, zeichne);
                _exit(0);
            } else {
                merkeArbeiter(pid);
                arbeiter_.push_back({pid, unten});
            }
        }
        try {
            waechter_ = std::thread([this] { warte(); });
        } catch (const std::system_error&) {
            warte();
        }
    }
    // Every worker has ended.
    ~TBandmaler() {
        if (waechter_.joinable()) waechter_.join();
    }

    // Returns once rows 0 .. zeilen - 1 are painted; false when a band failed.
    bool bereit(int zeilen) {
        std::unique_lock<std::mutex> l(m_);
        fertig_.wait(l, [&] { return gescheitert_ || gemalt_ >= zeilen || ende_; });
        return !gescheitert_ && gemalt_ >= zeilen;
    }
    // Every band painted.
    bool ganz() {
        std::unique_lock<std::mutex> l(m_);
        fertig_.wait(l, [&] { return ende_; });
        return !gescheitert_;
    }

  private:
    struct TArbeiter {
        pid_t pid;
        int unten; // the row below its band
    };

    void warte() {
        for (const TArbeiter& a : arbeiter_) {
            int status = 0;
            while (waitpid(a.pid, &status, 0) < 0)
                if (errno != EINTR) {
                    status = -1;
                    break;
                }
            vergissArbeiter(a.pid);
            {
                std::lock_guard<std::mutex> l(m_);
                if (status != 0) gescheitert_ = true;
                if (!gescheitert_) gemalt_ = a.unten;
            }
            fertig_.notify_all();
        }
        {
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        fertig_.notify_all();
    }

    std::vector<TArbeiter> arbeiter_;
    std::mutex m_;
    std::condition_variable fertig_;
    int gemalt_ = 0; // rows painted from the top
    bool gescheitert_ = false, ende_ = false;
    std::thread waechter_;
};

std::string schreibePng(TAusgabeDatei& datei, const std::string& pfad, int breite, int hoehe,
                        const std::function<void(Canvas&)>& zeichne, unsigned baender,
                        int prozent) {
    const TMasse m = pngMass(breite, hoehe, prozent);
    const unsigned faeden = std::max(1u, baender);
    baender = unsigned(std::clamp<long long>(baender, 1, std::max(1, m.Hoehe / BandMinZeilen)));

    // The banded picture lies in memory shared with the workers; QImage
    // only looks at it.
    void* geteilt = MAP_FAILED;
    const std::size_t zeilenBytes = std::size_t(m.Breite) * 4;
    const std::size_t bytes = zeilenBytes * std::size_t(m.Hoehe);
    if (baender > 1)
        geteilt = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QImage bild;
    bool gespeichert = false;
    if (geteilt != MAP_FAILED) {
        bild = QImage(static_cast<uchar*>(geteilt), m.Breite, m.Hoehe, qsizetype(zeilenBytes),
                      QImage::Format_RGB32);
        bool gemalt;
        {
            TBandmaler maler(bild, baender, m, breite, hoehe, zeichne);
            if (datei.neuBeginnbar()) {
                // Written while the lower bands are still painted, into a
                // file that starts afresh should a band fail.
                gespeichert = kodierePng(bild, datei, faeden,
                                         [&](int zeilen) { return maler.bereit(zeilen); });
                gemalt = maler.ganz();
            } else {
                gemalt = maler.ganz();
                if (gemalt) gespeichert = kodierePng(bild, datei, faeden);
            }
        }
        if (!gemalt) {
            bild = QImage();
            munmap(geteilt, bytes);
            geteilt = MAP_FAILED;
            datei.close();
            if (!datei.open(QIODevice::WriteOnly)) return datei.fehler();
        }
    }
    if (geteilt == MAP_FAILED) {
        bild = QImage(m.Breite, m.Hoehe, QImage::Format_RGB32);
        if (bild.isNull())
            return fehlerText(pfad, QStringLiteral("not enough memory for the image"));
        maleBand(bild, 0, m.Hoehe, m, breite, hoehe, zeichne);
        gespeichert = kodierePng(bild, datei, faeden);
    }
    bild = QImage();
    if (geteilt != MAP_FAILED) munmap(geteilt, bytes);
    if (!gespeichert)
        return datei.ok() ? fehlerText(pfad, QStringLiteral("the PNG encoder failed"))
                          : datei.fehler();
    return {};
}

std::string schreibeSvg(TAusgabeDatei& datei, int breite, int hoehe,
                        const std::function<void(Canvas&)>& zeichne, bool zeichenweise) {
    // The root element's style is added to the finished text, so a picture
    // that asks for it is held in memory once more.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(zeichenweise ? static_cast<QIODevice*>(&puffer) : &datei);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setTitle(QStringLiteral("Veltrano"));
    {
        QPainter maler(&svg);
        maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
        TQtCanvas canvas(&maler);
        zeichne(canvas);
    }
    if (zeichenweise) {
        QByteArray text = puffer.buffer();
        puffer.close();
        puffer.setData(QByteArray());
        verbieteLigaturen(text);
        if (datei.write(text) != text.size()) return datei.fehler();
    }
    return datei.ok() ? std::string() : datei.fehler();
}

} // namespace

bool streameSvg(QIODevice& ziel, int breite, int hoehe, const std::function<void(Canvas&)>& zeichne,
                bool zeichenweise) {
    TSvgStrom svg(ziel, breite, hoehe, QStringLiteral("Veltrano"), zeichenweise);
    svg.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
    TQtCanvas canvas;
    canvas.setzeSvg(&svg);
    zeichne(canvas);
    svg.beende();
    return svg.abgedeckt();
}

std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne, unsigned baender, TSvgWeg weg,
                         int prozent, bool zeichenweise) {
    QString name = QString::fromStdString(pfad);
    bool png = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    bool svg = name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!png && !svg) return "The image file name must end in .png or .svg: " + pfad;
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);

    if (svg && weg == TSvgWeg::Strom) {
        TAusgabeDatei datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)) return datei.fehler();
        if (streameSvg(datei, breite, hoehe, zeichne, zeichenweise)) {
            if (!datei.ok() || !datei.abschliessen()) return datei.fehler();
            return {};
        }
        // Drawn with something only the generator writes: a new file from it.
    }

    TAusgabeDatei datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return datei.fehler();
    std::string fehler = png ? schreibePng(datei, pfad, breite, hoehe, zeichne, baender, prozent)
                             : schreibeSvg(datei, breite, hoehe, zeichne, zeichenweise);
    if (!fehler.empty()) return fehler;
    if (!datei.abschliessen()) return datei.fehler();
    return {};
}

std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne) {
    return schreibeBild(pfad, breite, hoehe, zeichne, 1, TSvgWeg::Strom);
}

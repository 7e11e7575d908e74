#include "platform/qt/bild.h"

#include "platform/qt/ausgabedatei.h"
#include "platform/qt/qtcanvas.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

std::string fehlerText(const std::string& pfad, const QString& grund) {
    return "Cannot write " + pfad + ": " + grund.toStdString();
}

void maleAuf(QPainter& maler, int breite, int hoehe, const std::function<void(Canvas&)>& zeichne) {
    maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
    TQtCanvas canvas(&maler);
    zeichne(canvas);
}

std::string schreibePng(TAusgabeDatei& datei, const std::string& pfad, int breite, int hoehe,
                        const std::function<void(Canvas&)>& zeichne) {
    double flaeche = double(breite) * hoehe;
    double mass = flaeche > BildMaxPixel ? std::sqrt(BildMaxPixel / flaeche) : 1.0;
    mass = std::min({mass, double(BildMaxSeite) / breite, double(BildMaxSeite) / hoehe});
    int b = std::max(1, static_cast<int>(breite * mass));
    int h = std::max(1, static_cast<int>(hoehe * mass));
    QImage bild(b, h, QImage::Format_RGB32);
    if (bild.isNull()) return fehlerText(pfad, QStringLiteral("not enough memory for the image"));
    {
        QPainter maler(&bild);
        maler.scale(mass, mass);
        maleAuf(maler, breite, hoehe, zeichne);
    }
    if (!bild.save(&datei, "PNG"))
        return datei.ok() ? fehlerText(pfad, QStringLiteral("the PNG encoder failed")) : datei.fehler();
    return {};
}

std::string schreibeSvg(TAusgabeDatei& datei, int breite, int hoehe,
                        const std::function<void(Canvas&)>& zeichne) {
    QSvgGenerator svg;
    svg.setOutputDevice(&datei);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setTitle(QStringLiteral("Veltrano"));
    {
        QPainter maler(&svg);
        maleAuf(maler, breite, hoehe, zeichne);
    }
    return datei.ok() ? std::string() : datei.fehler();
}

} // namespace

std::string schreibeBild(const std::string& pfad, int breite, int hoehe,
                         const std::function<void(Canvas&)>& zeichne) {
    QString name = QString::fromStdString(pfad);
    bool png = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    bool svg = name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!png && !svg) return "The image file name must end in .png or .svg: " + pfad;
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);

    TAusgabeDatei datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return datei.fehler();
    std::string fehler = png ? schreibePng(datei, pfad, breite, hoehe, zeichne)
                             : schreibeSvg(datei, breite, hoehe, zeichne);
    if (!fehler.empty()) return fehler;
    if (!datei.abschliessen()) return datei.fehler();
    return {};
}

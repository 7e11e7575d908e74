#pragma once
// Printing on Qt: the printer canvas and the printer object, for a real
// printer (Qt print support, CUPS) and for PDF files alike.
#include "platform/drucker.h"
#include "platform/qt/qtcanvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class TAusgabeDatei;

// One painting step of the printer canvas, with everything it paints with:
// a page of them can be painted later, on another thread (see TDruckseite).
struct TDruckbefehl {
    enum class Art : std::uint8_t {
        Linie,    // from A to B with the pen
        Text,     // the text at base point A, its cell Flaeche filled first if Fuellt
        Rechteck, // Flaeche outlined with the pen, filled first if Fuellt
        Rund,     // Flaeche with corners of radii A, outlined, filled if Fuellt
        Fuellung, // Flaeche filled
    };
    Art art;
    TStiftStil stiftStil;
    bool fuellt;
    TFarbe stift;       // the pen's colour; for a text the font's
    TFarbe pinsel;      // the fill colour
    double stiftbreite; // device units
    QRectF flaeche;
    QPointF a, b;
    const TQtSchrift* schrift;            // of a text
    std::uint32_t textAnfang, textLaenge; // of a text, in the page's texts
};

// What the printer canvas painted on one page, in device units.
struct TDruckseite {
    std::vector<TDruckbefehl> befehle;
    std::string texte; // the texts of the steps, end to end

    bool leer() const { return befehle.empty(); }
};

// Paints the steps on maler, exactly as the canvas that recorded them would
// have painted them itself. May run on any thread: fonts are this thread's
// own copies of those recorded.
void maleDruckseite(const TDruckseite& seite, QPainter& maler);
// One step, text its text (if any).
void maleBefehl(const TDruckbefehl& b, std::string_view text, QPainter& maler);

// The printer canvas. It starts in device units (y down, as a fresh printer
// canvas does); setLometric() switches it to tenths of a millimetre with the
// origin at the top-left corner of the printable area and y growing upwards,
// so that points on the page have y <= 0. Coordinates are converted to device
// units here; the painter's own coordinate system is left alone, so texts stay
// upright. A text is anchored at the top-left corner of its cell; font heights
// are in the canvas's units. Lines, rectangles and texts that lie wholly
// outside the printable area are not drawn at all, so that a page carries only
// what shows on it. floodFill works as on the screen canvas (interior of the
// last rectangle drawn).
class TQtDruckerCanvas : public TQtCanvasBasis {
  public:
    TQtDruckerCanvas() = default;

    // The device printed on (its resolution, printable area and font metrics
    // count) and the painter active on it; either may be null (measuring only,
    // or nothing at all). Neither is owned. Falls back to device units.
    void setzeGeraet(QPainter* maler, QPaintDevice* geraet);

    void lineTo(int x, int y) override;
    void textOut(int x, int y, const std::string& s) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int w, int h) override;
    void floodFill(int x, int y, TFarbe grenze) override;
    void setLometric() override;

    // Paints nothing outside the printable area from here on, as a printer
    // cannot: a PDF page shows exactly what a printed sheet would.
    void begrenzeAufFlaeche();

    // While seite is set, the canvas paints into it instead of on a painter,
    // as it would paint with a painter active on the device of setzeGeraet
    // (which must not change meanwhile). Not owned; nullptr stops it.
    void nimmAuf(TDruckseite* seite) { aufnahme_ = seite; }

  private:
    QPointF aufGeraet(double x, double y) const { return {x * fx_, y * fy_}; }
    QRectF aufGeraet(int x1, int y1, int x2, int y2) const;
    bool sichtbar(const QRectF& r) const { return r.intersects(flaeche_); }
    double stiftbreite() const;
    bool maltNichts() const { return !maler_ && !aufnahme_; }
    // A step with the current pen.
    TDruckbefehl befehl(TDruckbefehl::Art art, const QRectF& flaeche) const;
    // Paints the step now, or records it.
    void male(const TDruckbefehl& b, std::string_view text = {});

    QRectF flaeche_; // the printable area in device units
    TDruckseite* aufnahme_ = nullptr;
};

// The printer object over a QPrinter or a PDF file.
//
// Failures do not throw: beginDoc, newPage and endDoc record the job's first
// one in fehler() (a message for the user that names the printer or file), and
// the job's further drawing is then skipped. Callers check fehler() after
// endDoc; the next beginDoc starts afresh. Over a QPrinter one object serves
// any number of jobs, each with the printer's settings of the moment.
class TQtDrucker : public TDrucker {
  public:
    // A printer the caller has set up (e.g. through the print dialog). Not
    // owned. When it prints into a PDF file, the file is replaced only by a
    // complete job, as for the PDF file below.
    explicit TQtDrucker(QPrinter& drucker);
    // A PDF file, A4 portrait with the page layout of pdfSeite(), fonts
    // embedded. The document is written beside pfad and moved there only by a
    // successful endDoc: an existing file is replaced by a complete new one or
    // not at all.
    explicit TQtDrucker(const std::string& pfad);
    ~TQtDrucker() override;

    void setTitle(const std::string& titel) override { titel_ = titel; }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    // A real printer's job is aborted (the spooler gets nothing more); a
    // file printed into is left as it was.
    void abortDoc() override;
    Canvas& canvas() override { return canvas_; }
    int horzSizeMM() const override;
    int vertSizeMM() const override;

    const std::string& fehler() const override { return fehler_; }
    // The printer is a print preview's: the job paints on it even where the
    // printer itself would write into a file (named or not), as a preview
    // writes nothing.
    void fuerVorschau() { vorschau_ = true; }

    // A4 portrait with margins of 5 mm left and right and 8.5 mm top and
    // bottom: a printable area of 200 x 280 mm.
    static QPageLayout pdfSeite();
    // The resolution of PDF files, dots per inch.
    static constexpr int PdfAufloesung = 1200;
    // The printable width and height of a page in whole millimetres, as
    // horzSizeMM() and vertSizeMM() report them.
    static int breiteMM(const QPageLayout& seite);
    static int hoeheMM(const QPageLayout& seite);

  private:
    void scheitere(const std::string& meldung);
    // A job on a printer that prints into a file: it runs on a PDF writer
    // over that file, set up here and dropped again after the job.
    void beginneDruckdatei();
    void beendeDruckdatei();

    QPagedPaintDevice* geraet_;
    QPrinter* drucker_ = nullptr;
    std::unique_ptr<TAusgabeDatei> datei_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter maler_;
    TQtDruckerCanvas canvas_;
    std::string pfad_, titel_, fehler_;
    bool laeuft_ = false;
    bool druckdatei_ = false; // pdf_ and datei_ serve this job of drucker_
    bool vorschau_ = false;
};

// A printer that prints nothing and counts the pages of a job, measuring
// texts as the QPrinter it stands for would and reporting its printable
// area: the pages the job would take on that printer.
class TQtSeitenzaehler : public TDrucker {
  public:
    explicit TQtSeitenzaehler(QPrinter& drucker);
    ~TQtSeitenzaehler() override;

    int Seiten = 0; // pages of the jobs begun

    void setTitle(const std::string&) override {}
    void beginDoc() override { ++Seiten; }
    void newPage() override { ++Seiten; }
    void endDoc() override {}
    Canvas& canvas() override { return canvas_; }
    int horzSizeMM() const override;
    int vertSizeMM() const override;

  private:
    QPrinter& drucker_;
    TQtDruckerCanvas canvas_;
};

#include "platform/qt/pngdatei.h"

#include <QColorSpace>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// What follows is what libpng does for Qt's handler with its defaults (Qt
// sets no level, strategy, window, buffer size or filter of its own): the
// bytes of the file depend on each of these choices.
namespace {

using Byte = std::uint8_t;

// libpng's compression buffer; an IDAT is written each time it is full.
constexpr uInt IdatBytes = 8192;
constexpr int Fensterbits = 15, Speicherstufe = 8;
// Red, green and blue, 8 bits each: the bytes of a pixel, and how far back
// the filters look.
constexpr std::size_t PixelBytes = 3;

// The filters, by the byte that names them before a filtered row.
enum TFilter : Byte { Keiner, Sub, Oben, Mittel, Paeth };
constexpr unsigned bit(TFilter f) {
    return 1u << f;
}
constexpr unsigned AlleFilter = 0x1F;

void legeAb32(Byte* p, std::uint32_t v) {
    p[0] = Byte(v >> 24);
    p[1] = Byte(v >> 16);
    p[2] = Byte(v >> 8);
    p[3] = Byte(v);
}

// The pictures whose file is written here; Qt writes others with more
// chunks or from other pixel layouts.
bool gedeckt(const QImage& bild) {
    return bild.format() == QImage::Format_RGB32 && !bild.isNull() && bild.textKeys().isEmpty() &&
           !bild.colorSpace().isValid() && bild.offset().isNull();
}

class TChunks {
  public:
    explicit TChunks(QIODevice& ziel) : ziel_(ziel) {}
    bool roh(const void* daten, std::size_t laenge) {
        ok_ = ok_ && ziel_.write(static_cast<const char*>(daten), qint64(laenge)) == qint64(laenge);
        return ok_;
    }
    bool chunk(const char* typ, const Byte* daten, std::uint32_t laenge) {
        Byte kopf[8];
        legeAb32(kopf, laenge);
        std::memcpy(kopf + 4, typ, 4);
        uLong crc = crc32(0, kopf + 4, 4);
        if (laenge > 0) crc = crc32(crc, daten, laenge);
        Byte schluss[4];
        legeAb32(schluss, std::uint32_t(crc));
        return roh(kopf, 8) && (laenge == 0 || roh(daten, laenge)) && roh(schluss, 4);
    }
    bool ok() const { return ok_; }

  private:
    QIODevice& ziel_;
    bool ok_ = true;
};

// The uncompressed size of the picture's data as libpng reckons it for the
// choice of the window: exact only below 32768 rows and row bytes.
std::size_t datengroesse(std::size_t zeilenBytes, std::uint32_t hoehe) {
    return zeilenBytes < 32768 && hoehe < 32768 ? (zeilenBytes + 1) * hoehe : 0xffffffffu;
}

// A small picture gets a window no larger than its data needs.
int fensterbits(std::size_t groesse) {
    int bits = Fensterbits;
    if (groesse <= 16384) {
        unsigned halbesFenster = 1u << (bits - 1);
        while (groesse + 262 <= halbesFenster) {
            halbesFenster >>= 1;
            --bits;
        }
    }
    return bits;
}

// Writes the window the data needs into the zlib header at the start of the
// first IDAT (zlib itself never announces less than 512 bytes).
void passeKopfAn(Byte* daten, std::size_t groesse) {
    if (groesse > 16384) return;
    unsigned cmf = daten[0];
    if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) return;
    unsigned info = cmf >> 4;
    unsigned halbesFenster = 1u << (info + 7);
    if (groesse > halbesFenster) return;
    do {
        halbesFenster >>= 1;
        --info;
    } while (info > 0 && groesse <= halbesFenster);
    cmf = (cmf & 0x0f) | (info << 4);
    daten[0] = Byte(cmf);
    unsigned flg = daten[1] & 0xe0;
    flg += 0x1f - ((cmf << 8) + flg) % 0x1f;
    daten[1] = Byte(flg);
}

// The one zlib stream of the picture, cut into IDAT chunks as it fills the
// buffer.
class TIdat {
  public:
    TIdat(TChunks& chunks, std::size_t groesse, int strategie)
        : chunks_(chunks), groesse_(groesse) {
        ok_ = deflateInit2(&z_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, fensterbits(groesse),
                           Speicherstufe, strategie) == Z_OK;
        bereit_ = ok_;
        z_.next_out = puffer_;
        z_.avail_out = IdatBytes;
    }
    ~TIdat() {
        if (bereit_) deflateEnd(&z_);
    }
    TIdat(const TIdat&) = delete;
    TIdat& operator=(const TIdat&) = delete;

    // Compresses laenge bytes; Z_FINISH ends the stream and writes the rest.
    bool gib(const Byte* daten, std::size_t laenge, int flush) {
        if (!ok_) return false;
        z_.next_in = const_cast<Byte*>(daten);
        for (;;) {
            const uInt stueck = uInt(std::min<std::size_t>(laenge, 0x7fffffff));
            z_.avail_in = stueck;
            laenge -= stueck;
            const int ret = deflate(&z_, laenge > 0 ? Z_NO_FLUSH : flush);
            laenge += z_.avail_in;
            z_.avail_in = 0;
            if (z_.avail_out == 0) {
                if (!schreibe(IdatBytes)) return false;
                if (ret == Z_OK && flush != Z_NO_FLUSH) continue;
            }
            if (ret == Z_OK) {
                if (laenge == 0) return ok_ = flush != Z_FINISH;
            } else if (ret == Z_STREAM_END && flush == Z_FINISH) {
                return schreibe(IdatBytes - z_.avail_out);
            } else {
                return ok_ = false;
            }
        }
    }

  private:
    bool schreibe(uInt bytes) {
        if (erster_) passeKopfAn(puffer_, groesse_);
        erster_ = false;
        if (bytes > 0 && !chunks_.chunk("IDAT", puffer_, bytes)) return ok_ = false;
        z_.next_out = puffer_;
        z_.avail_out = IdatBytes;
        return true;
    }

    TChunks& chunks_;
    std::size_t groesse_;
    z_stream z_{};
    Byte puffer_[IdatBytes];
    bool ok_ = false, bereit_ = false, erster_ = true;
};

// A filtered byte's cost in libpng's choice: its distance from zero, bytes
// of 128 and above counting as negative.
inline unsigned kosten(unsigned v) {
    v &= 0xff;
    return v < 128 ? v : 256 - v;
}

inline int paeth(int a, int b, int c) {
    const int p = b - c, q = a - c;
    const int pa = std::abs(p), pb = std::abs(q), pc = std::abs(p + q);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc) ? b : c;
}

// Filters the row roh of n bytes under vor (the row above, unfiltered; zeros
// above the first row) as libpng does: with the filter whose bytes cost the
// least, the first of equals, among those erlaubt holds. aus takes the
// filter's byte and the n filtered bytes.
void filtere(const Byte* roh, const Byte* vor, std::size_t n, unsigned erlaubt, Byte* aus) {
    TFilter bester = Keiner;
    if (erlaubt != bit(Keiner)) {
        std::size_t summe[5] = {};
        for (std::size_t i = 0; i < n; ++i) {
            const int x = roh[i], b = vor[i];
            const int a = i >= PixelBytes ? roh[i - PixelBytes] : 0;
            const int c = i >= PixelBytes ? vor[i - PixelBytes] : 0;
            summe[Keiner] += kosten(x);
            summe[Sub] += kosten(x - a);
            summe[Oben] += kosten(x - b);
            summe[Mittel] += kosten(x - (a + b) / 2);
            summe[Paeth] += kosten(x - paeth(a, b, c));
        }
        for (TFilter f : {Sub, Oben, Mittel, Paeth})
            if ((erlaubt & bit(f)) && summe[f] < summe[bester]) bester = f;
    }
    aus[0] = bester;
    Byte* d = aus + 1;
    switch (bester) {
    case Keiner:
        std::memcpy(d, roh, n);
        break;
    case Sub:
        for (std::size_t i = 0; i < n; ++i)
            d[i] = Byte(roh[i] - (i >= PixelBytes ? roh[i - PixelBytes] : 0));
        break;
    case Oben:
        for (std::size_t i = 0; i < n; ++i)
            d[i] = Byte(roh[i] - vor[i]);
        break;
    case Mittel:
        for (std::size_t i = 0; i < n; ++i)
            d[i] = Byte(roh[i] - ((i >= PixelBytes ? roh[i - PixelBytes] : 0) + vor[i]) / 2);
        break;
    case Paeth:
        for (std::size_t i = 0; i < n; ++i) {
            const int a = i >= PixelBytes ? roh[i - PixelBytes] : 0;
            const int c = i >= PixelBytes ? vor[i - PixelBytes] : 0;
            d[i] = Byte(roh[i] - paeth(a, vor[i], c));
        }
        break;
    }
}

// A row of the picture as the file holds it: red, green, blue.
void rgbZeile(const QImage& bild, int y, Byte* aus) {
    const auto* p = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0, w = bild.width(); x < w; ++x) {
        aus[0] = Byte(qRed(p[x]));
        aus[1] = Byte(qGreen(p[x]));
        aus[2] = Byte(qBlue(p[x]));
        aus += 3;
    }
}

// The picture's rows, filtered in blocks by worker threads into a ring of
// places that the compressing thread empties in order.
class TFilterung {
  public:
    TFilterung(const QImage& bild, unsigned erlaubt, unsigned faeden,
               const std::function<bool(int)>& bereit)
        : bild_(bild), erlaubt_(erlaubt), n_(std::size_t(bild.width()) * PixelBytes),
          zeilenBereit_(bereit) {
        blockZeilen_ = int(std::clamp<std::size_t>((std::size_t(1) << 20) / (n_ + 1), 1, 64));
        bloecke_ = (bild.height() + blockZeilen_ - 1) / blockZeilen_;
        const std::size_t blockBytes = std::size_t(blockZeilen_) * (n_ + 1);
        const std::size_t plaetze = std::clamp<std::size_t>((std::size_t(64) << 20) / blockBytes, 2,
                                                            std::max(2u, 4 * faeden));
        platz_.resize(plaetze);
        fertig_.assign(plaetze, -1);
        for (auto& p : platz_)
            p.resize(blockBytes);
        frei_ = std::vector<std::condition_variable>(plaetze);
        // More workers than blocks would only wait.
        faeden = std::min<unsigned>(faeden, unsigned(bloecke_));
        if (faeden > 1) try {
                for (unsigned i = 0; i < faeden; ++i)
                    arbeiter_.emplace_back([this] { arbeite(); });
            } catch (const std::system_error&) {
                // Fewer workers, or none: the compressing thread filters
                // what no worker takes.
            }
    }
    ~TFilterung() {
        {
            std::lock_guard<std::mutex> l(m_);
            abbruch_ = true;
        }
        for (auto& f : frei_)
            f.notify_all();
        for (auto& t : arbeiter_)
            t.join();
    }

    int bloecke() const { return bloecke_; }
    // The filtered bytes of block k, once they are there; blocks are taken
    // in order, each after the one before it was given back. Nothing when
    // the picture's rows will never be there.
    std::pair<const Byte*, std::size_t> hole(int k) {
        auto& p = platz_[platzVon(k)];
        if (arbeiter_.empty()) {
            if (!gemalt(k)) return {nullptr, 0};
            filtereBlock(k, p);
        } else {
            std::unique_lock<std::mutex> l(m_);
            gesucht_ = k;
            gefiltert_.wait(l, [&] { return fertig_[platzVon(k)] == k || gescheitert_; });
            gesucht_ = -1;
            if (gescheitert_) return {nullptr, 0};
        }
        return {p.data(), std::size_t(zeilen(k)) * (n_ + 1)};
    }
    // Frees block k's place for the block that takes it next.
    void gibZurueck(int k) {
        {
            std::lock_guard<std::mutex> l(m_);
            verbraucht_ = k + 1;
        }
        frei_[platzVon(k)].notify_all();
    }

  private:
    int zeilen(int k) const { return std::min(blockZeilen_, bild_.height() - k * blockZeilen_); }

    std::size_t platzVon(int k) const { return std::size_t(k) % platz_.size(); }

    void arbeite() {
        for (;;) {
            const int k = naechster_++;
            if (k >= bloecke_) return;
            {
                std::unique_lock<std::mutex> l(m_);
                frei_[platzVon(k)].wait(
                    l, [&] { return abbruch_ || k < verbraucht_ + int(platz_.size()); });
                if (abbruch_) return;
            }
            if (!gemalt(k)) {
                {
                    std::lock_guard<std::mutex> l(m_);
                    gescheitert_ = abbruch_ = true;
                }
                gefiltert_.notify_one();
                for (auto& f : frei_)
                    f.notify_all();
                return;
            }
            filtereBlock(k, platz_[platzVon(k)]);
            bool melden;
            {
                std::lock_guard<std::mutex> l(m_);
                fertig_[platzVon(k)] = k;
                melden = gesucht_ == k;
            }
            if (melden) gefiltert_.notify_one();
        }
    }

    // Whether block k's rows are painted, waiting until they are.
    bool gemalt(int k) const {
        return !zeilenBereit_ || zeilenBereit_(std::min(bild_.height(), (k + 1) * blockZeilen_));
    }

    void filtereBlock(int k, std::vector<Byte>& aus) {
        std::vector<Byte> vor(n_, 0), roh(n_);
        const int oben = k * blockZeilen_;
        if (oben > 0) rgbZeile(bild_, oben - 1, vor.data());
        for (int i = 0, z = zeilen(k); i < z; ++i) {
            rgbZeile(bild_, oben + i, roh.data());
            filtere(roh.data(), vor.data(), n_, erlaubt_, aus.data() + std::size_t(i) * (n_ + 1));
            std::swap(vor, roh);
        }
    }

    const QImage& bild_;
    const unsigned erlaubt_;
    const std::size_t n_;
    const std::function<bool(int)>& zeilenBereit_;
    int blockZeilen_ = 1, bloecke_ = 0;
    std::vector<std::vector<Byte>> platz_;
    std::vector<int> fertig_;
    std::atomic<int> naechster_{0};
    int verbraucht_ = 0, gesucht_ = -1;
    bool abbruch_ = false, gescheitert_ = false;
    std::mutex m_;
    // The compressing thread waits for its block, a worker for its place.
    std::condition_variable gefiltert_;
    std::vector<std::condition_variable> frei_;
    std::vector<std::thread> arbeiter_;
};

} // namespace

bool kodierePng(const QImage& bild, QIODevice& ziel, unsigned faeden,
                const std::function<bool(int)>& bereit) {
    if (!gedeckt(bild)) return (!bereit || bereit(bild.height())) && bild.save(&ziel, "PNG");
    const auto breite = std::uint32_t(bild.width()), hoehe = std::uint32_t(bild.height());
    TChunks chunks(ziel);
    static const Byte signatur[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    Byte kopf[13];
    legeAb32(kopf, breite);
    legeAb32(kopf + 4, hoehe);
    kopf[8] = 8;  // bits per channel
    kopf[9] = 2;  // truecolour
    kopf[10] = 0; // deflate
    kopf[11] = 0; // adaptive filtering
    kopf[12] = 0; // not interlaced
    if (!chunks.roh(signatur, 8) || !chunks.chunk("IHDR", kopf, 13)) return false;
    if (bild.dotsPerMeterX() > 0 || bild.dotsPerMeterY() > 0) {
        Byte phys[9];
        legeAb32(phys, std::uint32_t(bild.dotsPerMeterX()));
        legeAb32(phys + 4, std::uint32_t(bild.dotsPerMeterY()));
        phys[8] = 1; // per metre
        if (!chunks.chunk("pHYs", phys, 9)) return false;
    }

    // A single row has no row above to predict from, a single column no
    // pixel to the left.
    unsigned erlaubt = AlleFilter;
    if (hoehe == 1) erlaubt &= ~(bit(Oben) | bit(Mittel) | bit(Paeth));
    if (breite == 1) erlaubt &= ~(bit(Sub) | bit(Mittel) | bit(Paeth));
    const int strategie = erlaubt == bit(Keiner) ? Z_DEFAULT_STRATEGY : Z_FILTERED;
    const std::size_t zeilenBytes = std::size_t(breite) * PixelBytes;
    {
        TIdat idat(chunks, datengroesse(zeilenBytes, hoehe), strategie);
        TFilterung filterung(bild, erlaubt, faeden, bereit);
        for (int k = 0; k < filterung.bloecke(); ++k) {
            const auto [daten, laenge] = filterung.hole(k);
            if (!daten || !idat.gib(daten, laenge, Z_NO_FLUSH)) return false;
            filterung.gibZurueck(k);
        }
        if (!idat.gib(nullptr, 0, Z_FINISH)) return false;
    }
    return chunks.chunk("IEND", nullptr, 0);
}

#include "platform/qt/anzeigetext.h"

#include "platform/kodierung.h"

namespace {

QString ausCp1252(std::string_view b) {
    QString r(static_cast<qsizetype>(b.size()), Qt::Uninitialized);
    QChar* z = r.data();
    for (unsigned char c : b)
        *z++ = QChar(unzeigbar(c) ? Ersatzzeichen : cp1252Zeichen(c));
    return r;
}

// What XML forbids becomes the mark every output shows for it.
QString zeigbar(QString s) {
    for (QChar& c : s)
        if (unzeigbar(c.unicode())) c = QChar(Ersatzzeichen);
    return s;
}

} // namespace

long utf8Laenge(std::string_view b) {
    bool mehrbytig = false; // a complete multi-byte character has been seen
    for (std::size_t i = 0; i < b.size();) {
        if (static_cast<unsigned char>(b[i]) < 0x80) {
            ++i;
            continue;
        }
        const int z = utf8Zeichen(b, i);
        if (z > 0) {
            i += static_cast<std::size_t>(z);
            mehrbytig = true;
            continue;
        }
        // A lone lead byte at the end is far more likely a Windows-1252
        // letter ("café") than the rest of a cut character.
        return z < 0 && mehrbytig ? static_cast<long>(i) : -1;
    }
    return static_cast<long>(b.size());
}

QString alsAnzeigetext(std::string_view b) {
    long n = utf8Laenge(b);
    if (n < 0) return ausCp1252(b);
    return zeigbar(QString::fromUtf8(b.data(), n));
}

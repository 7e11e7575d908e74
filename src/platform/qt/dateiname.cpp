/*
 * Converts file names between bytes and QString, carrying bytes that are not UTF-8 through as lone
 * low surrogates that the way back recognises.
 */
#include "platform/qt/dateiname.h"

#include "platform/kodierung.h"

namespace {
constexpr char16_t Flucht = 0xDC00;
}

QString dateinameAusBytes(const std::string& bytes) {
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const int n = utf8Zeichen(bytes, i);
        if (n > 0) {
            name += QString::fromUtf8(bytes.data() + i, n);
            i += static_cast<std::size_t>(n);
        } else {
            // A byte 0xE4 that starts no character becomes U+DCE4; only that byte is consumed.
            const auto b = static_cast<unsigned char>(bytes[i++]);
            name += b < 0x80 ? QChar(b) : QChar(static_cast<char16_t>(Flucht + b));
        }
    }
    return name;
}

std::string dateinameAlsBytes(const QString& name) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    qsizetype anfang = 0; // start of the run of ordinary characters
    auto uebernimm = [&](qsizetype ende) {
        if (ende > anfang) bytes += name.mid(anfang, ende - anfang).toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // After a high surrogate the low one belongs to a real character: U+1F480 is D83D DC80,
        // and its DC80 must not become byte 0x80.
        const bool gepaart = i > 0 && QChar::isHighSurrogate(name[i - 1].unicode());
        if (c >= Flucht + 0x80 && c <= Flucht + 0xFF && !gepaart) {
            uebernimm(i);
            bytes.push_back(static_cast<char>(c - Flucht));
            anfang = i + 1;
        }
    }
    // Takes over what follows the last escaped byte.
    uebernimm(name.size());
    return bytes;
}

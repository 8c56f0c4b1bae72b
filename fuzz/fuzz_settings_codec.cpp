// The settings scramble: never crashes, and a text of codes 0..170 comes back whole.
#include "platform/settingsstore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* chars = reinterpret_cast<const char*>(data);
    // Each input is tried as both UTF-8 and Latin-1, so the Latin-1 pass reaches every code from 0
    // to 255 directly.
    for (const QString& text : {QString::fromUtf8(chars, qsizetype(size)), QString::fromLatin1(chars, qsizetype(size))}) {
        const QString encoded = EncodeSetting(text);
        const QString decoded = DecodeSetting(encoded);
        // Neither encoding nor decoding may add characters.
        if (encoded.size() > text.size() || decoded.size() > encoded.size())
            std::abort();
        // Characters above 170 are expected to be lost in the round trip, and the rest must come
        // back in order.
        QString representable;
        for (const QChar c : text) {
            if (c.unicode() <= 170)
                representable += c;
        }
        if (decoded != representable)
            std::abort();
        for (const QChar c : encoded) {
            // This keeps every encoded character within Latin-1.
            if (c.unicode() > 255 || c.unicode() < 85)
                std::abort();
        }
    }
    return 0;
}

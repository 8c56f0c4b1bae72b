// Reading a stored reminder date: any text, in several locales, either gives
// no date or a date that, stored as the program stores it, reads back as the
// same date in every locale. Nothing crashes on any text.
#include "app/updatereminder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
                                      QLocale(QStringLiteral("ja_JP")), QLocale(QStringLiteral("ar_EG"))};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QLocale& locale : locales) {
        const QDate date = readReminderDate(text, locale);
        // The program stores only today's date; ISO 8601 covers the years 1 to 9999.
        if (!date.isValid() || date.year() < 1 || date.year() > 9999)
            continue;
        const QString stored = date.toString(Qt::ISODate);
        for (const QLocale& reader : locales) {
            if (readReminderDate(stored, reader) != date)
                std::abort();
        }
    }
    return 0;
}

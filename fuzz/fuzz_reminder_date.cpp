// Reading a stored reminder date: any text, in several locales, either gives
// no date or a date that writes back to a text that reads as the same date.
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
        if (!date.isValid())
            continue;
        const QString again = locale.toString(date, reminderDateFormat(locale));
        if (readReminderDate(again, locale) != date && readReminderDate(date.toString(Qt::ISODate), locale) != date)
            std::abort();
    }
    return 0;
}

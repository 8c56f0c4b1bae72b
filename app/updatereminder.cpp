#include "updatereminder.h"

#include "settingsstore.h"
#include "ui/messages.h"
#include "web/links.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString kDurationKey = QStringLiteral("Duration");
constexpr qint64 kReminderIntervalDays = 14;

// Today's date as stored: the locale's short form, unless the scramble of the
// settings store cannot carry its characters (digits or marks beyond Latin-1),
// in which case the ISO form keeps the date readable.
QString storedDateText(QDate date, const QLocale& locale)
{
    const QString text = locale.toString(date, reminderDateFormat(locale));
    if (DecodeSetting(EncodeSetting(text)) == text)
        return text;
    return date.toString(Qt::ISODate);
}

} // namespace

QString reminderDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(twoDigitYear, QStringLiteral("yyyy"));
}

QDate readReminderDate(const QString& text, const QLocale& locale)
{
    const QDate date = locale.toDate(text, reminderDateFormat(locale));
    return date.isValid() ? date : QDate::fromString(text, Qt::ISODate);
}

void UpdateReminder(SettingsStore& store, QDate today, const QLocale& locale, const std::function<bool()>& askToCheck)
{
    // A stored text that is no date (the locale changed, say) counts as none.
    const QDate last = readReminderDate(store.ReadSetting(kDurationKey), locale);
    if (!last.isValid()) {
        store.WriteSetting(kDurationKey, storedDateText(today, locale));
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kReminderIntervalDays && days <= kReminderIntervalDays)
        return;
    const bool wantsUpdate = askToCheck();
    store.WriteSetting(kDurationKey, storedDateText(today, locale));
    if (wantsUpdate)
        OpenLink(Link::Download);
}

bool askToCheckForUpdate()
{
    return askYesNo(nullptr,
                    QCoreApplication::translate("UpdateReminder", "There maybe an update to this software available\r"
                                                                  "Do you want to check for an update?"),
                    QMessageBox::Information);
}

#include "updatereminder.h"

#include "settingsstore.h"
#include "ui/messages.h"
#include "web/links.h"

#include <QRegularExpression>

namespace {
const QString kDurationKey = QStringLiteral("Duration");
constexpr qint64 kReminderIntervalDays = 14;
} // namespace

QString reminderDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(twoDigitYear, QStringLiteral("yyyy"));
}

void UpdateReminder(SettingsStore& store, QDate today, const QLocale& locale, const std::function<bool()>& askToCheck)
{
    const QString format = reminderDateFormat(locale);
    const QString todayText = locale.toString(today, format);
    const QDate last = locale.toDate(store.ReadSetting(kDurationKey), format);
    if (!last.isValid()) {
        store.WriteSetting(kDurationKey, todayText);
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kReminderIntervalDays && days <= kReminderIntervalDays)
        return;
    const bool wantsUpdate = askToCheck();
    store.WriteSetting(kDurationKey, todayText);
    if (wantsUpdate)
        OpenLink(Link::Download);
}

bool askToCheckForUpdate()
{
    return askYesNo(nullptr,
                    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
                    QMessageBox::Information);
}

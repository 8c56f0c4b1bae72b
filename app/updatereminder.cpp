#include "updatereminder.h"

#include "platform/settingsstore.h"
#include "ui/messages.h"
#include "web/links.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString kDurationKey = QStringLiteral("Duration");
constexpr qint64 kReminderIntervalDays = 14;

// Dates are stored in ISO 8601, which no locale reads differently (a date
// written as 09/12/2026 in one locale is 12 September in another).
QString storedDateText(QDate date)
{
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
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date : locale.toDate(text, reminderDateFormat(locale));
}

void UpdateReminder(SettingsStore& store, QDate today, const QLocale& locale,
                    const std::function<std::optional<bool>()>& askToCheck)
{
    // A stored text that is no date (the locale changed, say) counts as none.
    const QString stored = store.ReadSetting(kDurationKey);
    const QDate last = readReminderDate(stored, locale);
    if (!last.isValid()) {
        store.WriteSetting(kDurationKey, storedDateText(today));
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kReminderIntervalDays && days <= kReminderIntervalDays)
        return;
    // Where the date cannot be kept (a read-only folder, a full disk), the
    // question would come back at every start, so it is not put at all:
    // writing the stored text back unchanged shows whether it can be.
    if (!store.WriteSetting(kDurationKey, stored))
        return;
    const std::optional<bool> answer = askToCheck();
    if (!answer)
        return;
    store.WriteSetting(kDurationKey, storedDateText(today));
    if (*answer)
        OpenLink(Link::Download);
}

std::optional<bool> updateQuestionAnswer()
{
    return askYesNoAnswer(nullptr,
                          QCoreApplication::translate("UpdateReminder", "There maybe an update to this software available\r"
                                                                        "Do you want to check for an update?"),
                          QMessageBox::Information);
}

#include "referral.h"

#include "links.h"

#include <QUrl>

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString referralProblem(const Referral& r)
{
    if (r.referrerEmail == r.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    const auto hasAt = [](const QString& s) { return s.contains(u'@'); };
    const auto hasDot = [](const QString& s) { return s.contains(u'.'); };
    if (!hasAt(r.referrerEmail) || !hasAt(r.friendEmail) || !hasDot(r.referrerEmail) || !hasDot(r.friendEmail))
        return QStringLiteral("Please Enter Proper Email Address");
    if (r.referrerName.isEmpty() || r.referrerName == u"Your Name")
        return QStringLiteral("Please Enter Your Name");
    if (r.message.isEmpty() || r.message == u"Your Message")
        return QStringLiteral("Please Enter Your Message");
    if (r.friendName.isEmpty() || r.friendName == u"Friend's Name")
        return QStringLiteral("Please Enter Your Friend's Name");
    return {};
}

QString referralAddress(const Referral& r)
{
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return mainSiteBase() + QStringLiteral("/vuze-refer-a-friend.php?taf1=") + encoded(r.referrerName)
        + QStringLiteral("&taf2=") + encoded(r.referrerEmail) + QStringLiteral("&taf3=") + encoded(r.message)
        + QStringLiteral("&taf4=") + encoded(r.friendName) + QStringLiteral("&taf5=") + encoded(r.friendEmail)
        + QStringLiteral("&taf6=") + productSiteBase() + QStringLiteral("/");
}

/*
 * Gives the refer-a-friend form its hints, checks a captured form and builds the address that
 * submits it. A field still showing its hint counts as empty, so the checks compare against the
 * translated hints. The first failing check decides the message.
 */
#include "referral.h"

#include "links.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

QString translated(const char* text) { return QCoreApplication::translate("Referral", text); }

} // namespace

QString referralHint(ReferralField field)
{
    switch (field) {
    case ReferralField::ReferrerName:
        // QT_TRANSLATE_NOOP only marks the text for extraction; translated() looks it up in the
        // same "Referral" context.
        return translated(QT_TRANSLATE_NOOP("Referral", "Your Name"));
    case ReferralField::ReferrerEmail:
        return translated(QT_TRANSLATE_NOOP("Referral", "Your Email Address"));
    case ReferralField::FriendName:
        return translated(QT_TRANSLATE_NOOP("Referral", "Friend's Name"));
    case ReferralField::FriendEmail:
        return translated(QT_TRANSLATE_NOOP("Referral", "Friend's Email Address"));
    case ReferralField::Message:
        return translated(QT_TRANSLATE_NOOP("Referral", "Your Message"));
    }
    return {};
}

QString trimSpaces(const QString& text)
{
    // Only the space character is stripped, not tabs or line breaks: "  a b " becomes "a b".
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
    // Checked first, so two empty addresses report "Distinct" rather than "Proper".
    if (r.referrerEmail == r.friendEmail)
        return translated(QT_TRANSLATE_NOOP("Referral", "Please Enter Distinct Email Addresses"));
    const auto hasAt = [](const QString& s) { return s.contains(u'@'); };
    const auto hasDot = [](const QString& s) { return s.contains(u'.'); };
    // An @ and a dot anywhere will do: "a.b@c" passes.
    if (!hasAt(r.referrerEmail) || !hasAt(r.friendEmail) || !hasDot(r.referrerEmail) || !hasDot(r.friendEmail))
        return translated(QT_TRANSLATE_NOOP("Referral", "Please Enter Proper Email Address"));
    if (r.referrerName.isEmpty() || r.referrerName == referralHint(ReferralField::ReferrerName))
        return translated(QT_TRANSLATE_NOOP("Referral", "Please Enter Your Name"));
    if (r.message.isEmpty() || r.message == referralHint(ReferralField::Message))
        return translated(QT_TRANSLATE_NOOP("Referral", "Please Enter Your Message"));
    if (r.friendName.isEmpty() || r.friendName == referralHint(ReferralField::FriendName))
        return translated(QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Name"));
    return {};
}

QString referralAddress(const Referral& r)
{
    // Each value is percent-encoded so that &, = or a space cannot break the query; the taf6 base
    // goes in as it is.
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return mainSiteBase() + QStringLiteral("/vuze-refer-a-friend.php?taf1=") + encoded(r.referrerName)
        + QStringLiteral("&taf2=") + encoded(r.referrerEmail) + QStringLiteral("&taf3=") + encoded(r.message)
        + QStringLiteral("&taf4=") + encoded(r.friendName) + QStringLiteral("&taf5=") + encoded(r.friendEmail)
        + QStringLiteral("&taf6=") + productSiteBase() + QStringLiteral("/");
}

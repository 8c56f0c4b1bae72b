// The refer-a-friend request: whatever the five fields hold, the address is
// valid and its query decodes to exactly those fields, keys taf1..taf6 in order.
#include "web/links.h"
#include "web/referral.h"

#include <QUrl>
#include <QUrlQuery>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\x01');
    const auto part = [&](int i) { return i < parts.size() ? trimSpaces(parts.at(i)) : QString(); };
    const Referral r{part(0), part(1), part(2), part(3), part(4)};
    (void)referralProblem(r);

    const QUrl url(referralAddress(r), QUrl::StrictMode);
    if (!url.isValid() || !url.fragment().isNull())
        std::abort();
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    const QString expected[] = {r.referrerName, r.referrerEmail, r.message, r.friendName, r.friendEmail,
                                productSiteBase() + QLatin1Char('/')};
    if (items.size() != 6)
        std::abort();
    for (int i = 0; i < 6; ++i) {
        if (items[i].first != QStringLiteral("taf%1").arg(i + 1))
            std::abort();
        // Compared as the bytes the receiving script decodes: Qt's own decoder
        // would turn noncharacters such as U+BFFFF into replacement characters.
        // Unpaired surrogates cannot travel as UTF-8; everything else comes back exactly.
        if (QByteArray::fromPercentEncoding(items[i].second.toLatin1()) != expected[i].toUtf8())
            std::abort();
    }
    return 0;
}

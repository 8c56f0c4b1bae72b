// The refer-a-friend request: whatever the five fields hold, the address is a
// valid URL whose query carries exactly those fields, keys taf1..taf6 in order.
// The address is checked against a percent-decoder of its own, written to
// RFC 3986 (unreserved characters as they are, every other octet as %XX),
// comparing bytes: so noncharacters, unpaired surrogates and every other code
// point are held to the same UTF-8 the program sends.
#include "web/links.h"
#include "web/referral.h"

#include <QUrl>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1; // the program writes upper-case digits only
}

// Decodes one query value; false when it holds anything RFC 3986 would not
// let stand unencoded in a value, or a broken escape.
bool percentDecode(std::string_view in, std::string& out)
{
    for (size_t i = 0; i < in.size(); ++i) {
        if (isUnreserved(in[i])) {
            out += in[i];
            continue;
        }
        if (in[i] != '%' || i + 2 >= in.size() || hexValue(in[i + 1]) < 0 || hexValue(in[i + 2]) < 0)
            return false;
        out += char(hexValue(in[i + 1]) * 16 + hexValue(in[i + 2]));
        i += 2;
    }
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\x01');
    const auto part = [&](int i) { return i < parts.size() ? trimSpaces(parts.at(i)) : QString(); };
    const Referral r{part(0), part(1), part(2), part(3), part(4)};
    (void)referralProblem(r);

    const QString address = referralAddress(r);
    check(QUrl(address, QUrl::StrictMode).isValid());

    const std::string text = address.toStdString();
    const std::string prefix = (mainSiteBase() + QStringLiteral("/vuze-refer-a-friend.php?")).toStdString();
    check(text.compare(0, prefix.size(), prefix) == 0);
    std::string_view query = std::string_view(text).substr(prefix.size());

    const QString values[] = {r.referrerName, r.referrerEmail, r.message, r.friendName, r.friendEmail};
    for (int i = 0; i < 5; ++i) {
        const std::string key = "taf" + std::to_string(i + 1) + "=";
        check(query.substr(0, key.size()) == key);
        query.remove_prefix(key.size());
        const size_t end = query.find('&');
        check(end != std::string_view::npos);
        std::string decoded;
        check(percentDecode(query.substr(0, end), decoded));
        check(decoded == values[i].toStdString()); // the UTF-8 of what was typed, byte for byte
        query.remove_prefix(end + 1);
    }
    check(query == "taf6=" + (productSiteBase() + QLatin1Char('/')).toStdString());
    return 0;
}

#include "links.h"

#include <QDesktopServices>
#include <QUrl>

QString mainSiteBase() { return QStringLiteral(ZV_MAIN_SITE_BASE); }
QString helpSiteBase() { return QStringLiteral(ZV_HELP_SITE_BASE); }
QString productSiteBase() { return QStringLiteral(ZV_PRODUCT_SITE_BASE); }

QString linkAddress(Link link)
{
    switch (link) {
    case Link::Home:
        return mainSiteBase();
    case Link::SoftwareSite:
        return mainSiteBase() + QStringLiteral("/rozizezsoftwares");
    case Link::Donate:
        return helpSiteBase() + QStringLiteral("/donate.html");
    case Link::FullBrand:
        return helpSiteBase() + QStringLiteral("/fully-branded.html");
    case Link::CoBrand:
        return helpSiteBase() + QStringLiteral("/co-brand.html");
    case Link::OnlineHelp:
        return productSiteBase() + QStringLiteral("/zo-vuru-zivizudeza-help.html");
    case Link::Download:
        return productSiteBase() + QStringLiteral("/download-zo-vuru-zivizudeza.html");
    }
    return {};
}

void OpenLink(Link link)
{
    OpenAddress(linkAddress(link));
}

bool OpenAddress(const QString& address)
{
    // Strict parsing keeps the address's own percent escapes as they are.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // The browser gets the address as one argument of a new program, and
    // the system refuses any one argument longer than this (E2BIG).
    if (url.toEncoded().size() > kLongestLaunchableAddress)
        return false;
    return QDesktopServices::openUrl(url);
}

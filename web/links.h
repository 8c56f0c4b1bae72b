#pragma once

#include <QString>

// The maker's web pages. Every page the program shows goes through OpenLink or
// OpenAddress, which hand the address to the user's default browser.
enum class Link {
    Home,
    SoftwareSite,
    Donate,
    FullBrand,
    CoBrand,
    OnlineHelp,
    Download,
};

QString mainSiteBase();
QString helpSiteBase();
QString productSiteBase();

QString linkAddress(Link link);

// Opens the address without waiting for the browser; the outcome is ignored.
void OpenLink(Link link);
void OpenAddress(const QString& address);

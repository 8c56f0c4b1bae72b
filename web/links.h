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

// Opens the address without waiting for the browser. OpenLink ignores the
// outcome; OpenAddress returns false when the browser could not be started
// with it: an address longer than any one program argument may be (128 KiB
// on Linux) is not even tried.
void OpenLink(Link link);
bool OpenAddress(const QString& address);

// The longest address, in encoded bytes, that can be handed to the browser.
inline constexpr qsizetype kLongestLaunchableAddress = 128 * 1024 - 1;

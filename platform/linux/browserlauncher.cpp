#include "platform/processsetup.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kSchemes[] = {QStringLiteral("http"), QStringLiteral("https")};

// Qt opens addresses through the desktop portal there, as it should.
bool inSandbox()
{
    return QFile::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

} // namespace

BrowserLauncher::BrowserLauncher(QObject* parent)
    : QObject(parent)
{
    if (inSandbox())
        return;
    m_xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (m_xdgOpen.isEmpty())
        return;
    for (const QString& scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserLauncher::~BrowserLauncher()
{
    if (m_xdgOpen.isEmpty())
        return;
    for (const QString& scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void BrowserLauncher::open(const QUrl& url)
{
    // Detached, as Qt starts it: the browser outlives the program. Should the
    // launcher have gone since the start, Qt's own way still tries the rest
    // (called from inside this handler, openUrl goes straight to Qt).
    if (!QProcess::startDetached(m_xdgOpen, {QString::fromLatin1(url.toEncoded())}))
        QDesktopServices::openUrl(url);
}

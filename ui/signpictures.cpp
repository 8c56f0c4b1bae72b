#include "signpictures.h"

#include "engine/catalogue.h"

#include <QGuiApplication>
#include <QPixmapCache>

QPixmap signPicture(int position)
{
    if (position < 1 || position > static_cast<int>(zv::catalogue().size()))
        return {};
    const std::string_view file = zv::catalogue()[static_cast<size_t>(position - 1)].pictureName;
    QString path = QStringLiteral(":/") + QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
    // On a high-density screen the picture drawn at twice the size keeps it sharp.
    const bool highDensity = qApp && qApp->devicePixelRatio() > 1.0;
    if (highDensity)
        path.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));

    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path);
        picture.setDevicePixelRatio(highDensity ? 2.0 : 1.0);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

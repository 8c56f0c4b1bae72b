#include "signpictures.h"

#include "engine/catalogue.h"

#include <QPixmapCache>

QPixmap signPicture(int position)
{
    if (position < 1 || position > static_cast<int>(zv::catalogue().size()))
        return {};
    const std::string_view name = zv::catalogue()[static_cast<size_t>(position - 1)].pictureName;
    const QString path = QStringLiteral(":/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

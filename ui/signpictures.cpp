#include "signpictures.h"

#include "engine/catalogue.h"
#include "signtexts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>

namespace {

// Letters the sign's name onto the blank band of its medallion, in the
// language shown, the way the artwork tool draws the rest of it.
void letterName(QPixmap& picture, const QString& name)
{
    const qreal size = picture.deviceIndependentSize().width();
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.075));
    // A name longer than the longest English one (SAGITTARIUS) narrows to stay
    // clear of the medallion's inner ring.
    const qreal room = size * 0.595;
    for (int stretch = 99; stretch >= 70 && QFontMetricsF(font).horizontalAdvance(name) > room; --stretch)
        font.setStretch(stretch);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0xe3, 0x8a));
    painter.drawText(QRectF(0, size * 0.66, size, size * 0.12), Qt::AlignCenter, name);
}

} // namespace

QPixmap signPicture(int position)
{
    if (position < 1 || position > static_cast<int>(zv::catalogue().size()))
        return {};
    const zv::SignEntry& sign = zv::catalogue()[static_cast<size_t>(position - 1)];
    const std::string_view file = sign.pictureName;
    QString path = QStringLiteral(":/") + QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
    // On a high-density screen the picture drawn at twice the size keeps it sharp.
    const bool highDensity = qApp && qApp->devicePixelRatio() > 1.0;
    if (highDensity)
        path.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));

    const QString name = catalogueText(sign.name).toUpper();
    const QString key = path + u'|' + name;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture.load(path);
        picture.setDevicePixelRatio(highDensity ? 2.0 : 1.0);
        letterName(picture, name);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

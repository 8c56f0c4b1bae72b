// Draws the program's artwork: the twelve sign medallions (200 x 200 pixels,
// and 400 x 400 for high-density screens) and the program icon.
//
//   signart <assets folder>
//
// Each medallion shows the sign's figure from the Noto Color Emoji font and
// its astrological glyph from DejaVu Sans, inside a golden rim on a dark red
// ground. The band below the figure stays blank: the program letters the
// sign's name there in the language it speaks (ui/signpictures.cpp). Both fonts come from Debian's packages; their licences are kept in
// assets/licenses/.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

namespace {

// One sign. file is the base name for its two JPEG files, and glyph and figure are drawn as text.
// twoFishes asks for the figure twice, the second upside down.
struct Sign {
    const char* file;
    QString glyph;  // the astrological symbol
    QString figure; // the ram, the bull, …
    bool twoFishes = false;
};

// Dark reds for the ground and face; gold in three shades for the rim: light for the highlight,
// plain for the middle, dark for the edge.
const QColor kGroundDark(0x4a, 0x06, 0x0b);
const QColor kGroundLight(0x8c, 0x12, 0x1a);
const QColor kGoldLight(0xff, 0xe3, 0x8a);
const QColor kGold(0xd4, 0xa0, 0x17);
const QColor kGoldDark(0x7a, 0x55, 0x05);

// Callers pass sizes as fractions of the image, so they are rounded here; 0.11 of 200 gives 22 px.
QFont fontOf(const char* family, qreal pixelSize, bool bold = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawGround(QPainter& p, qreal size)
{
    // A radius of 0.75 of the size reaches past the corners, which lie about 0.71 of the size from
    // the centre, so the whole square is shaded. At 200 px that is 150 against 141.
    QRadialGradient ground(QPointF(size / 2, size / 2), size * 0.75);
    ground.setColorAt(0, kGroundLight);
    ground.setColorAt(1, kGroundDark);
    p.fillRect(QRectF(0, 0, size, size), ground);
}

void drawMedallion(QPainter& p, qreal size)
{
    const QPointF centre(size / 2, size / 2);
    // At 200 px the rim's outer radius is 94 and the face's is 80. The face is painted over the
    // rim and leaves a gold band 14 px wide.
    const qreal outer = size * 0.47;
    const qreal inner = size * 0.40;

    // The gradient's centre sits up and to the left of the medallion's, so the gold looks lit from
    // that side.
    QRadialGradient rim(centre - QPointF(size * 0.12, size * 0.12), outer * 1.6);
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(0.5, kGold);
    rim.setColorAt(1, kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(centre, outer, outer);

    QRadialGradient face(centre, inner);
    face.setColorAt(0, QColor(0x6e, 0x0d, 0x14));
    face.setColorAt(1, QColor(0x38, 0x03, 0x07));
    p.setBrush(face);
    p.drawEllipse(centre, inner, inner);

    // a fine inner ring, as on a struck coin
    p.setBrush(Qt::NoBrush);
    // The pen width scales with the size: 1.2 px at 200, 2.4 at 400.
    p.setPen(QPen(kGold, size * 0.006));
    p.drawEllipse(centre, inner * 0.95, inner * 0.95);
}

void drawCentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage medallion(const Sign& sign, int size)
{
    // An opaque format for JPEG output; drawGround then fills every pixel.
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const qreal s = size;
    drawGround(p, s);
    drawMedallion(p, s);

    // The glyph band spans 0.13 to 0.27 of the height, above the figure.
    drawCentredText(p, QRectF(0, s * 0.13, s, s * 0.14), sign.glyph, fontOf("DejaVu Sans", s * 0.11, true), kGoldLight);

    const QFont figureFont = fontOf("Noto Color Emoji", s * 0.30);
    if (sign.twoFishes) {
        p.save();
        // Moves the origin between the two fishes so that the flip below turns about that point.
        p.translate(s * 0.5, s * 0.43);
        drawCentredText(p, QRectF(-s * 0.30, -s * 0.13, s * 0.60, s * 0.22), sign.figure, fontOf("Noto Color Emoji", s * 0.17), Qt::white);
        // Scaling both axes by -1 turns the drawing through 180 degrees. The second box, at -0.28
        // to -0.06 in flipped coordinates, lands at 0.49 to 0.71 of the height, below the first
        // fish (0.30 to 0.52) and overlapping it slightly.
        p.scale(-1, -1);
        drawCentredText(p, QRectF(-s * 0.30, -s * 0.28, s * 0.60, s * 0.22), sign.figure, fontOf("Noto Color Emoji", s * 0.17), Qt::white);
        p.restore();
    } else {
        // The figure box ends at 0.64 of the height, which leaves the band below blank.
        drawCentredText(p, QRectF(0, s * 0.26, s, s * 0.38), sign.figure, figureFont, Qt::white);
    }
    return image;
}

QImage icon(int size)
{
    // Premultiplied alpha with a transparent fill keeps everything outside the rim see-through in
    // the PNG.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal s = size;
    const QPointF centre(s / 2, s / 2);
    QRadialGradient rim(centre - QPointF(s * 0.15, s * 0.15), s * 0.8);
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(0.5, kGold);
    rim.setColorAt(1, kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    // A rim radius of 0.49 leaves a margin. The face, at 0.40, is painted over it and leaves a
    // gold band 0.09 of the size wide.
    p.drawEllipse(centre, s * 0.49, s * 0.49);
    p.setBrush(kGroundLight);
    p.drawEllipse(centre, s * 0.40, s * 0.40);
    drawCentredText(p, QRectF(0, 0, s, s), QStringLiteral("\U0001F434"), fontOf("Noto Color Emoji", s * 0.46), Qt::white);
    return image;
}

bool save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    // A quality of -1 lets Qt pick its default. On failure the path goes to stderr and false is
    // returned.
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "signart: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before QGuiApplication exists, so the offscreen platform is chosen and no display is
    // needed; the application object is still needed for fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication has taken out its own arguments. Anything other than one
    // folder ends with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: signart <assets folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    const Sign signs[] = {
        {"aries", QStringLiteral("\u2648"), QStringLiteral("\U0001F40F")},
        {"taurus", QStringLiteral("\u2649"), QStringLiteral("\U0001F402")},
        {"gemini", QStringLiteral("\u264A"), QStringLiteral("\U0001F46C")},
        {"cancer", QStringLiteral("\u264B"), QStringLiteral("\U0001F980")},
        {"leo", QStringLiteral("\u264C"), QStringLiteral("\U0001F981")},
        {"virgo", QStringLiteral("\u264D"), QStringLiteral("\U0001F478")},
        {"libra", QStringLiteral("\u264E"), QStringLiteral("\u2696\uFE0F")},
        {"scorpio", QStringLiteral("\u264F"), QStringLiteral("\U0001F982")},
        {"sagittarius", QStringLiteral("\u2650"), QStringLiteral("\U0001F3F9")},
        {"capricorn", QStringLiteral("\u2651"), QStringLiteral("\U0001F410")},
        {"aquarius", QStringLiteral("\u2652"), QStringLiteral("\U0001F3FA")},
        {"pisces", QStringLiteral("\u2653"), QStringLiteral("\U0001F41F"), true},
    };

    // Combined with &= so that one failed file does not stop the rest; the status is 1 if any file
    // failed.
    bool ok = true;
    for (const Sign& sign : signs) {
        const QString base = out.filePath(QLatin1String(sign.file));
        ok &= save(medallion(sign, 200), base + QStringLiteral(".jpg"), "JPG", 92);
        // The 400-pixel copy takes the @2x suffix, by which Qt finds high-density versions of an
        // image.
        ok &= save(medallion(sign, 400), base + QStringLiteral("@2x.jpg"), "JPG", 92);
    }
    // ZV_ICON_SIZES must expand to a comma-separated list of ints. Each icon goes to
    // icons/<size>.png.
    for (const int size : {ZV_ICON_SIZES})
        ok &= save(icon(size), out.filePath(QStringLiteral("icons/%1.png").arg(size)), "PNG");
    return ok ? 0 : 1;
}

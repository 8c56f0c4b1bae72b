#include "appearance.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace {

// Gives the application the program's palette where the desktop's differs. A
// palette set on the application makes every widget take a copy of its own,
// and with it Fusion caches a new set of pictures for each window ever built;
// where the desktop's palette already has the program's colours, it is kept.
void usePalette(QApplication& app, const QPalette& palette)
{
    if (app.palette() != palette)
        app.setPalette(palette);
}

// Keeps the program's palette when the desktop changes its theme while the
// program runs.
class ThemeWatch : public QObject {
public:
    ThemeWatch(QApplication& app, const QPalette& palette)
        : QObject(&app)
        , m_app(app)
        , m_palette(palette)
    {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange)
            usePalette(m_app, m_palette);
        return false;
    }

private:
    QApplication& m_app;
    const QPalette m_palette;
};

} // namespace

void applyProgramAppearance(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        usePalette(app, fusion->standardPalette());
        new ThemeWatch(app, fusion->standardPalette());
    }
    // DejaVu Sans descends from Bitstream Vera, whose metrics follow Verdana's.
    // A substitute is only used where the named family is not installed.
    for (const char* wanted : {"Verdana", "MS Sans Serif"})
        QFont::insertSubstitution(QLatin1String(wanted), QStringLiteral("DejaVu Sans"));
    app.setWindowIcon(programIcon());
}

void fixClientSizeAndCentre(QWidget* window, QSize clientSize)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->centralWidget()->setFixedSize(clientSize);
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
        mainWindow->adjustSize();
    } else {
        window->setFixedSize(clientSize);
    }
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void condenseCaptionsToFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        label->ensurePolished();
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int room = label->contentsRect().width();
        if (needed <= room)
            continue;
        QFont font = label->font();
        font.setStretch(std::max(75, room * 100 / needed));
        label->setFont(font);
    }
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap programIconPixmap(int size)
{
    // Once the appearance is applied the program's icon is the application's:
    // taking it from there saves decoding all six files again for one size.
    QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        icon = programIcon();
    return icon.pixmap(QSize(size, size), qApp ? qApp->devicePixelRatio() : 1.0);
}

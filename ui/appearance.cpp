#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

void applyProgramAppearance(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
    // DejaVu Sans descends from Bitstream Vera, whose metrics follow Verdana's.
    const QStringList families = QFontDatabase::families();
    for (const char* wanted : {"Verdana", "MS Sans Serif"}) {
        if (!families.contains(QLatin1String(wanted)))
            QFont::insertSubstitution(QLatin1String(wanted), QStringLiteral("DejaVu Sans"));
    }
    app.setWindowIcon(QIcon(programIconPath()));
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

QString programIconPath() { return QStringLiteral(":/icon.png"); }

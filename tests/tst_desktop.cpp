// How the windows meet the desktop: screen readers, dark themes, missing
// fonts and high-density screens.
#include "engine/catalogue.h"
#include "scripted.h"
#include "ui/appearance.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/signpictures.h"
#include "ui/signtexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Every window of the program, the result window holding a reading.
std::vector<std::unique_ptr<QWidget>> allWindows(RandomSource& random, const zv::SignEntry& sign)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<FrmMain>());
    auto display = std::make_unique<FrmDisplay>();
    display->setSignName(catalogueText(sign.name));
    display->setKeyWords(catalogueText(sign.keyWords));
    display->setColours(catalogueText(sign.colours));
    display->setDescription(catalogueText(sign.description));
    display->setPicture(signPicture(sign.index));
    windows.push_back(std::move(display));
    windows.push_back(std::make_unique<FrmAbout>());
    windows.push_back(std::make_unique<FrmNagScreen2>(random));
    for (auto& w : windows)
        w->show();
    return windows;
}

void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out)
{
    if (!iface)
        return;
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out);
}

QAccessibleInterface* accessibleOf(QWidget* window, const char* name)
{
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(window), all);
    for (QAccessibleInterface* iface : all) {
        if (iface->object() && iface->object()->objectName() == QLatin1String(name))
            return iface;
    }
    return nullptr;
}

QString plain(QString text) { return text.remove(u'&'); }

// The access key a caption marks with '&', as a lower-case letter; 0 for none.
QChar accessKey(const QString& text)
{
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
    }
    return {};
}

// The widest entry of a drop-down list against the room its box shows it in:
// the style's field less the pixel kept from each edge, the ink of every
// letter counted (a bold letter's ink can reach past its advance).
bool comboFits(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const int room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        const QFontMetrics metrics = list->fontMetrics();
        if (std::max(metrics.horizontalAdvance(entry), metrics.boundingRect(entry).right() + 1) > room)
            return false;
    }
    return true;
}

// Where a caption's text lies in the window's client area, as the label draws it.
QRect textExtent(const QLabel* label, const QWidget* client)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect drawn = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    return drawn.translated(label->mapTo(client, QPoint()));
}

// The least room left between the left and the right edge of each window's
// client area and what the window shows there, by the window's name: the
// captions' texts, the fields, lists, buttons and pictures (not the frames,
// which may run to the edges).
QHash<QString, QPair<int, int>> layoutMargins(const std::vector<std::unique_ptr<QWidget>>& windows)
{
    QHash<QString, QPair<int, int>> margins;
    for (const auto& window : windows) {
        const auto* mainWindow = qobject_cast<QMainWindow*>(window.get());
        const QWidget* client = mainWindow ? mainWindow->centralWidget() : window.get();
        QPair<int, int> least(client->width(), client->width());
        const auto take = [&](const QRect& shown) {
            least.first = std::min(least.first, shown.left());
            least.second = std::min(least.second, client->width() - 1 - shown.right());
        };
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->objectName().startsWith(u"qt_"))
                continue;
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->text().isEmpty())
                take(textExtent(label, client));
            else if (w->focusPolicy() != Qt::NoFocus || (label && !label->pixmap().isNull()))
                take(QRect(w->mapTo(client, QPoint()), w->size()));
        }
        margins.insert(window->objectName(), least);
    }
    return margins;
}

// While alive, the program speaks the given language (English: as written).
class Speaking {
public:
    explicit Speaking(const QString& language)
    {
        if (language == u"en")
            return;
        if (!m_translator.load(QStringLiteral(":/i18n/zavovidovu_") + language))
            qFatal("no translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Speaking() { QCoreApplication::removeTranslator(&m_translator); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    QTranslator m_translator;
};

// English, as written, and every language built into the program.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    const QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zavovidovu_*.qm")});
    if (shipped.isEmpty())
        qFatal("no translation built in"); // they come with the app layer
    for (const QString& file : shipped) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        QTest::newRow(qPrintable(language)) << language;
    }
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyFocusableControlHasAName();
    void readingIsReadable();
    void rebuiltWindowsReuseCachedDrawing();
    void coloursSurviveADarkTheme();
    void noTextIsCutOff_data();
    void noTextIsCutOff();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void picturesAtEveryScale();
};

void TestDesktop::initTestCase()
{
    applyProgramAppearance(*qApp);
}

void TestDesktop::everyFocusableControlHasAName()
{
    ScriptedRandom random;
    const auto windows = allWindows(random, *zv::lookupSign("Leo"));
    for (const auto& window : windows) {
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* w : widgets) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || w->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(window->objectName() + u'.' + w->objectName()));
            ++checked;
        }
        QVERIFY2(checked >= 2, qPrintable(window->objectName()));
    }
    QCOMPARE(accessibleOf(windows[0].get(), "txtName")->text(QAccessible::Name), QStringLiteral("Horse's name"));
    // Qt on Linux names a drop-down list by its current entry; its purpose is
    // its label, and the entry is its description too, for screen readers
    // that read a labelled list's label instead of its name.
    QAccessibleInterface* year = accessibleOf(windows[0].get(), "cboYear");
    QVERIFY(!year->relations(QAccessible::Label).isEmpty());
    QCOMPARE(year->relations(QAccessible::Label).first().first->text(QAccessible::Name), QStringLiteral("Year of birth"));
    QCOMPARE(year->text(QAccessible::Description), year->text(QAccessible::Name));
    QCOMPARE(accessibleOf(windows[1].get(), "cmdBack")->text(QAccessible::Name), QStringLiteral("Back"));
    QCOMPARE(accessibleOf(windows[1].get(), "picSunSign")->text(QAccessible::Name), QStringLiteral("Leo"));
    QCOMPARE(accessibleOf(windows[3].get(), "txtFriendEmail")->text(QAccessible::Name),
             QStringLiteral("Friend's Email Address"));
    QCOMPARE(accessibleOf(windows[3].get(), "Picture1")->text(QAccessible::Name), QStringLiteral("Program icon"));
}

void TestDesktop::readingIsReadable()
{
    ScriptedRandom random;
    const zv::SignEntry& sign = *zv::lookupSign("Scorpio");
    const auto windows = allWindows(random, sign);
    QWidget* result = windows[1].get();

    // A screen reader walking the result window finds the whole reading.
    QStringList spoken;
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(result), all);
    for (QAccessibleInterface* iface : all) {
        spoken << iface->text(QAccessible::Name);
        if (QAccessibleTextInterface* text = iface->textInterface())
            spoken << text->text(0, text->characterCount());
    }
    for (std::string_view expected : {sign.name, sign.colours, sign.keyWords, sign.description})
        QVERIFY2(spoken.contains(toQString(expected)), expected.data());
}

void TestDesktop::rebuiltWindowsReuseCachedDrawing()
{
    // The style caches parts it draws (scroll bar arrows, say) by palette. A
    // result window built for each reading must meet the same palettes as the
    // last one, or every reading leaves its drawings behind in the cache.
    const auto scrollBarPalettes = [] {
        FrmDisplay display;
        display.show();
        QList<qint64> keys;
        for (const char* box : {"txtKeywords", "txtDesc"}) {
            QScrollBar* bar = display.findChild<QPlainTextEdit*>(QLatin1String(box))->verticalScrollBar();
            bar->ensurePolished();
            keys << bar->palette().cacheKey();
        }
        return keys;
    };
    const QList<qint64> first = scrollBarPalettes();
    QCOMPARE(scrollBarPalettes(), first);
    // The program's colours all the same.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(qApp->palette(), fusion->standardPalette());
}

void TestDesktop::coloursSurviveADarkTheme()
{
    const QPalette before = qApp->palette();
    // A dark desktop palette reaching the program, which keeps its own style.
    qApp->setPalette(darkPalette());

    ScriptedRandom random;
    const auto windows = allWindows(random, *zv::lookupSign("Aries"));
    struct Sample {
        int window;
        const char* control;
        QPoint offset; // inside the control, clear of its text
        QColor colour;
    };
    const QColor olive(79, 78, 26);
    const QColor field(255, 255, 192);
    const Sample samples[] = {
        {0, "Label2_1", QPoint(2, 2), olive},        // window ground through a transparent label
        {0, "txtName", QPoint(3, 3), field},
        {0, "cmdCalculate", QPoint(5, 5), Qt::white},
        {1, "Label1", QPoint(1, 1), olive},
        {1, "txtDesc", QPoint(3, 3), olive},
        {2, "Label1", QPoint(1, 1), olive},
        {2, "cmdOK", QPoint(5, 5), Qt::white},
        {3, "Label2", QPoint(1, 1), Qt::white},
        {3, "txtName", QPoint(3, 3), Qt::white},
        {3, "Frame6", QPoint(20, 60), QColor(0, 0, 128)},
    };
    for (const Sample& s : samples) {
        QWidget* window = windows[size_t(s.window)].get();
        QWidget* control = window->findChild<QWidget*>(QLatin1String(s.control));
        const QImage shot = window->grab().toImage();
        const QPoint at = control->mapTo(window, s.offset) * shot.devicePixelRatio();
        QVERIFY2(shot.pixelColor(at) == s.colour,
                 qPrintable(QStringLiteral("%1.%2 is %3").arg(window->objectName(), QLatin1String(s.control),
                                                              shot.pixelColor(at).name())));
    }
    // The drop-down lists, closed and open: the field colour with olive text.
    const auto mostCommon = [](const QImage& image) {
        QHash<QRgb, int> count;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++count[image.pixel(x, y)];
        QRgb most = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > count.value(most))
                most = it.key();
        return QColor::fromRgb(most);
    };
    const auto holds = [](const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    for (const char* name : {"cboMonth", "cboDate", "cboYear"}) {
        auto* list = windows[0]->findChild<QComboBox*>(QLatin1String(name));
        const QImage closed = list->grab().toImage();
        const qreal ratio = closed.devicePixelRatio();
        // Inside the one-pixel edge, clear of the text: the corners of the field.
        for (const QPoint at : {QPoint(2, 2), QPoint(2, list->height() - 3)}) {
            QVERIFY2(closed.pixelColor(at * ratio) == field,
                     qPrintable(QStringLiteral("%1 closed at %2,%3: %4")
                                    .arg(QLatin1String(name))
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(closed.pixelColor(at * ratio).name())));
        }
        QCOMPARE(mostCommon(closed), field);
        QVERIFY2(holds(closed, olive), name);

        list->showPopup();
        QWidget* open = list->view()->viewport();
        QVERIFY(QTest::qWaitForWindowExposed(open->window()));
        const QImage entries = open->grab().toImage();
        list->hidePopup();
        // No control of the closed list keeps the keyboard focus.
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == open->window())
            focus->clearFocus();
        QVERIFY2(mostCommon(entries) == field,
                 qPrintable(QStringLiteral("%1 open: %2").arg(QLatin1String(name), mostCommon(entries).name())));
        QVERIFY2(holds(entries, olive), name);
    }
    // Captions keep their own colours: some of their pixels are exactly that colour.
    const auto hasColour = [](QWidget* window, const char* control, const QColor& colour) {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(control));
        const QImage shot = window->grab(QRect(w->mapTo(window, QPoint()), w->size())).toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    QVERIFY(hasColour(windows[0].get(), "Label14", QColor(255, 255, 128)));
    QVERIFY(hasColour(windows[0].get(), "Label2_0", QColor(255, 255, 192)));
    QVERIFY(hasColour(windows[1].get(), "lblHorseSign", QColor(224, 224, 224)));
    QVERIFY(hasColour(windows[3].get(), "Check1", QColor(0, 0, 192)));
    QVERIFY(hasColour(windows[3].get(), "lblGoToHome", QColor(255, 255, 0)));

    qApp->setPalette(before);
}

void TestDesktop::noTextIsCutOff_data() { addLanguageRows(); }

void TestDesktop::noTextIsCutOff()
{
    QFETCH(QString, language);
    QHash<QString, QPair<int, int>> english;
    {
        ScriptedRandom asWritten;
        english = layoutMargins(allWindows(asWritten, *zv::lookupSign("Taurus")));
    }
    const Speaking speaking(language);
    ScriptedRandom random;
    // The longest colour text and description.
    const auto windows = allWindows(random, *zv::lookupSign("Taurus"));
    QStringList cut;
    for (const auto& window : windows) {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!comboFits(list))
                cut << window->objectName() + u'.' + list->objectName();
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                ? label->heightForWidth(label->width()) <= label->height()
                : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            if (!fits)
                cut << window->objectName() + u'.' + label->objectName();
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty() || button->objectName().startsWith(u"qt_"))
                continue;
            const int extra = qobject_cast<QCheckBox*>(button) ? 24 : 8;
            if (button->fontMetrics().horizontalAdvance(plain(button->text())) + extra > button->width())
                cut << window->objectName() + u'.' + button->objectName();
        }
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            if (frame->fontMetrics().horizontalAdvance(frame->title()) + 16 > frame->width())
                cut << window->objectName() + u'.' + frame->objectName();
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));

    // Nor the title of a message box, however short its text, as a desktop
    // shows it: in the title bar's font, bold as most desktops draw it, and
    // perhaps centred between two title bar buttons on either side.
    QString title;
    int boxWidth = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            boxWidth = box->width();
            box->accept();
        }
    });
    answer.start(5);
    QTest::keyClick(windows[0]->findChild<QLineEdit*>(QStringLiteral("txtName")), Qt::Key_5); // a refused key
    answer.stop();
    QCOMPARE(title, QStringLiteral("VX Zavovidovu"));
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleBarButton = qApp->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(boxWidth >= QFontMetrics(titleFont).horizontalAdvance(title) + 4 * titleBarButton,
             qPrintable(QStringLiteral("a box %1 pixels wide").arg(boxWidth)));

    // No caption's text comes closer to the left or right edge of its window
    // than the English layout of that window does.
    QStringList crowded;
    for (const auto& window : windows) {
        const auto* mainWindow = qobject_cast<QMainWindow*>(window.get());
        const QWidget* client = mainWindow ? mainWindow->centralWidget() : window.get();
        const QPair<int, int> kept = english.value(window->objectName());
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window.get()))
                continue;
            const QRect text = textExtent(label, client);
            const int left = text.left();
            const int right = client->width() - 1 - text.right();
            if (left < kept.first || right < kept.second)
                crowded << QStringLiteral("%1.%2 (%3 and %4 pixels from the edges, English %5 and %6)")
                               .arg(window->objectName(), label->objectName())
                               .arg(left)
                               .arg(right)
                               .arg(kept.first)
                               .arg(kept.second);
        }
    }
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(u", ")));
}

void TestDesktop::accessKeysAreUnique_data() { addLanguageRows(); }

void TestDesktop::accessKeysAreUnique()
{
    QFETCH(QString, language);
    const Speaking speaking(language);
    ScriptedRandom random;
    const auto windows = allWindows(random, *zv::lookupSign("Leo"));
    // Alt+key reaches the buttons and the menu bar of a window alike; each
    // menu's entries are keyed among themselves.
    QStringList clashes;
    const auto check = [&clashes](const QString& where, const QStringList& captions) {
        QHash<QChar, QString> seen;
        for (const QString& caption : captions) {
            const QChar key = accessKey(caption);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                clashes << where + QStringLiteral(": ") + seen.value(key) + QStringLiteral(" / ") + caption;
            seen.insert(key, caption);
        }
    };
    int menus = 0;
    for (const auto& window : windows) {
        QStringList windowCaptions;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            windowCaptions << button->text();
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (QAction* entry : bar->actions())
                windowCaptions << entry->text();
        }
        check(window->objectName(), windowCaptions);
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (!menu->objectName().startsWith(u"mnu"))
                continue; // the text fields' own context menus
            QStringList captions;
            for (QAction* entry : menu->actions())
                captions << entry->text();
            check(window->objectName() + u'.' + menu->objectName(), captions);
            ++menus;
        }
    }
    QCOMPARE(menus, 4);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u", ")));
}

void TestDesktop::picturesAtEveryScale()
{
    // Run once as it is and once with QT_SCALE_FACTOR=2 (see CMakeLists.txt).
    const qreal ratio = qApp->devicePixelRatio();
    for (int position = 1; position <= 12; ++position) {
        const QPixmap picture = signPicture(position);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(200, 200));
        QCOMPARE(picture.size(), ratio > 1 ? QSize(400, 400) : QSize(200, 200));
    }
    FrmDisplay display;
    display.setPicture(signPicture(3));
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    auto* box = display.findChild<QLabel*>(QStringLiteral("picSunSign"));
    QCOMPARE(box->size(), QSize(200, 200));
    QCOMPARE(box->pixmap().size(), ratio > 1 ? QSize(400, 400) : QSize(200, 200));
    // The window keeps its layout at any scale.
    QCOMPARE(display.centralWidget()->size(), QSize(601, 333));
    const QPixmap icon = programIconPixmap(32);
    QCOMPARE(icon.size(), (QSizeF(32, 32) * ratio).toSize());
    // The windows' icon is the program's own, drawn from its files, pixel for pixel.
    QCOMPARE(icon.toImage(), programIcon().pixmap(QSize(32, 32), ratio).toImage());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

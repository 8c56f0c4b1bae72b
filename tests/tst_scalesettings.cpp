#include "platform/scalesettings.h"

#include <QTest>

namespace {

constexpr const char* kVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

} // namespace

class TestScaleSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keepsWhatQtCanUse_data();
    void keepsWhatQtCanUse();
    void dropsOnlyTheUnusableOne();
};

void TestScaleSettings::init()
{
    for (const char* name : kVariables)
        qunsetenv(name);
}

// Each value as Qt reads it: dropped only where Qt would use it for a scale
// outside 1/4 to 8; a value Qt ignores anyway stays as it is.
void TestScaleSettings::keepsWhatQtCanUse_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");

    const struct {
        const char* name;
        const char* value;
        bool kept;
    } rows[] = {
        {"QT_SCALE_FACTOR", "1", true},
        {"QT_SCALE_FACTOR", "2", true},
        {"QT_SCALE_FACTOR", " 1.5 ", true},
        {"QT_SCALE_FACTOR", "0.25", true},
        {"QT_SCALE_FACTOR", "8", true},
        {"QT_SCALE_FACTOR", "abc", true}, // not a number: Qt ignores it
        {"QT_SCALE_FACTOR", "0", false},
        {"QT_SCALE_FACTOR", "nan", false},
        {"QT_SCALE_FACTOR", "inf", false},
        {"QT_SCALE_FACTOR", "1e9", false},
        {"QT_SCALE_FACTOR", "-2", false},
        {"QT_SCALE_FACTOR", "0.24", false},
        {"QT_SCALE_FACTOR", "8.01", false},
        {"QT_SCREEN_SCALE_FACTORS", "1.5;2", true},
        {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=0.5", true},
        {"QT_SCREEN_SCALE_FACTORS", "0;-1;nan;x", true}, // Qt skips entries that are no positive number
        {"QT_SCREEN_SCALE_FACTORS", "1;1e9", false},
        {"QT_SCREEN_SCALE_FACTORS", "DP-1=inf", false},
        {"QT_SCREEN_SCALE_FACTORS", "a=b=9", false}, // the factor follows the last "="
        {"QT_SCREEN_SCALE_FACTORS", "0.1", false},
        {"QT_FONT_DPI", "96", true},
        {"QT_FONT_DPI", "24", true},
        {"QT_FONT_DPI", "768", true},
        {"QT_FONT_DPI", "0x60", true}, // 96, as Qt reads it
        {"QT_FONT_DPI", "0", true},    // Qt's own "not set"
        {"QT_FONT_DPI", "-5", true},
        {"QT_FONT_DPI", "1e5", true},  // not an integer: Qt ignores it
        {"QT_FONT_DPI", "23", false},
        {"QT_FONT_DPI", "769", false},
        {"QT_FONT_DPI", "100000", false},
    };
    for (const auto& row : rows)
        QTest::addRow("%s=%s", row.name, row.value) << QByteArray(row.name) << QByteArray(row.value) << row.kept;
}

void TestScaleSettings::keepsWhatQtCanUse()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);

    qputenv(name.constData(), value);
    dropUnusableScaleSettings();
    QCOMPARE(qEnvironmentVariableIsSet(name.constData()), kept);
    if (kept)
        QCOMPARE(qgetenv(name.constData()), value);
}

void TestScaleSettings::dropsOnlyTheUnusableOne()
{
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;1.5");
    qputenv("QT_FONT_DPI", "100000");
    dropUnusableScaleSettings();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), QByteArray("1;1.5"));
    QVERIFY(!qEnvironmentVariableIsSet("QT_FONT_DPI"));
}

QTEST_GUILESS_MAIN(TestScaleSettings)
#include "tst_scalesettings.moc"

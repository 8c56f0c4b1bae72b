/*
 * Exercises the sign engine without a GUI. zv::determineSign turns a zero-based month and a day
 * typed as text into a sign name, which it writes through its third argument. zv::catalogue and
 * zv::lookupSign give access to the twelve sign entries. The determination tests fix each month's
 * cut-over day and how odd months and day texts are read. The unusable-day tests show the output
 * is left alone when a day is rejected, and the catalogue tests fix entry order, picture file
 * names and some of the texts.
 */
#include "engine/catalogue.h"
#include "engine/sunsign.h"

#include <QTest>

// QTest runs each slot once for every row its _data twin adds, fetching the columns by name.
class TestEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void determination_data();
    void determination();
    void unusableDayKeepsCurrentSign_data();
    void unusableDayKeepsCurrentSign();
    void catalogueOrderAndTexts();
    void lookupIsExact_data();
    void lookupIsExact();
};

void TestEngine::determination_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("sign");

    // Every month at 1, 21, 22 and 31: the sign changes on the 22nd everywhere.
    const char* const rows[12][2] = {
        {"Capricorn", "Aquarius"}, {"Aquarius", "Pisces"}, {"Pisces", "Aries"},        {"Aries", "Taurus"},
        {"Taurus", "Gemini"},      {"Gemini", "Cancer"},   {"Cancer", "Leo"},          {"Leo", "Virgo"},
        {"Virgo", "Libra"},        {"Libra", "Scorpio"},   {"Scorpio", "Sagittarius"}, {"Sagittarius", "Capricorn"},
    };
    // Month 0 is January: its row gives Capricorn for days 1 and 21 and Aquarius for 22 and 31, so
    // these 48 rows cover every month on both sides of the change.
    for (int month = 0; month < 12; ++month) {
        for (const char* day : {"1", "21"})
            QTest::addRow("month %d day %s", month, day) << month << day << rows[month][0];
        for (const char* day : {"22", "31"})
            QTest::addRow("month %d day %s", month, day) << month << day << rows[month][1];
    }
    // The day is not checked against the month's length: month 1 (February), day 30 is past the
    // 22nd and gives Pisces.
    QTest::newRow("30 February still reads as Pisces") << 1 << "30" << "Pisces";
    // Months outside 0 to 11 fall back to December rather than being rejected: 12 on the 22nd
    // gives Capricorn, -1 on the 5th gives Sagittarius.
    QTest::newRow("month 12 is December") << 12 << "22" << "Capricorn";
    QTest::newRow("negative month is December") << -1 << "5" << "Sagittarius";
    QTest::newRow("huge month is December") << 1000 << "31" << "Capricorn";
    // Blanks around the day are ignored, and a whole value written with ".0" is accepted; 21.0
    // still falls before the change.
    QTest::newRow("day with blanks") << 3 << " 7 " << "Aries";
    QTest::newRow("day written as decimal") << 0 << "21.0" << "Capricorn";
    // Compared as text, "3" would sort after "22" and give Aquarius; compared as a number, 3 < 22
    // gives Capricorn.
    QTest::newRow("day compared as number, not text") << 0 << "3" << "Capricorn";
}

void TestEngine::determination()
{
    QFETCH(int, month);
    QFETCH(QString, day);
    QFETCH(QString, sign);
    // Starts from a value no row expects, so a call that writes nothing fails the comparison.
    std::string current = "previous";
    zv::determineSign(month, day.toStdString(), current);
    QCOMPARE(QString::fromStdString(current), sign);
}

void TestEngine::unusableDayKeepsCurrentSign_data()
{
    QTest::addColumn<QString>("day");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("number then text") << "12x";
    // Taken together, these rows show only whole days from 1 to 31 are used: 0, 32, -3 and 21.5
    // are all refused.
    QTest::newRow("zero") << "0";
    QTest::newRow("32") << "32";
    QTest::newRow("between 21 and 22") << "21.5";
    QTest::newRow("negative") << "-3";
    QTest::newRow("not a finite number") << "inf";
}

void TestEngine::unusableDayKeepsCurrentSign()
{
    QFETCH(QString, day);
    // Each bad day is tried first with an empty output and then with "Leo" in it, using May (month
    // 4). Both must come back unchanged, so a rejected day neither clears nor sets the sign.
    std::string current;
    zv::determineSign(4, day.toStdString(), current);
    QCOMPARE(current, std::string());
    current = "Leo";
    zv::determineSign(4, day.toStdString(), current);
    QCOMPARE(current, std::string("Leo"));
}

void TestEngine::catalogueOrderAndTexts()
{
    const auto& signs = zv::catalogue();
    const char* const names[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                 "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // Entries run from Aries to Pisces with index i + 1, so the catalogue is one-based.
    for (size_t i = 0; i < signs.size(); ++i) {
        QCOMPARE(signs[i].index, static_cast<int>(i + 1));
        QCOMPARE(signs[i].name, std::string_view(names[i]));
        std::string picture(names[i]);
        // Lower-cases the first letter by ASCII offset, so "Aries" must have the picture
        // "aries.jpg".
        picture[0] = static_cast<char>(picture[0] - 'A' + 'a');
        QCOMPARE(signs[i].pictureName, std::string_view(picture + ".jpg"));
        QVERIFY(!signs[i].description.empty());
        // Each description must be a single line of text.
        QVERIFY(signs[i].description.find('\n') == std::string_view::npos);
    }
    QCOMPARE(zv::lookupSign("Virgo")->keyWords, std::string_view("Obsessive, Perfectionist, Clean, Placid. Nervous"));
    QCOMPARE(zv::lookupSign("Capricorn")->keyWords,
             std::string_view("Practical, Hard Working, Materialistic, Detached, Dependable"));
    QCOMPARE(zv::lookupSign("Capricorn")->colours, std::string_view("Grey, Chestnut"));
    QCOMPARE(zv::lookupSign("Aries")->colours, std::string_view("Sorrel, Chestnut"));
    QCOMPARE(zv::lookupSign("Taurus")->colours, std::string_view("Chestnut, Chocolate"));
    QCOMPARE(zv::lookupSign("Cancer")->colours, std::string_view("Light Brown"));
    QCOMPARE(zv::lookupSign("Scorpio")->colours, std::string_view("Dark"));
    for (const char* none : {"Gemini", "Leo", "Virgo", "Libra", "Sagittarius", "Aquarius", "Pisces"})
        QCOMPARE(zv::lookupSign(none)->colours, std::string_view("Not Available"));
    QCOMPARE(zv::lookupSign("Pisces")->description,
             std::string_view("This horse will be lost in his own world. They usually have expressive eyes. They may "
                              "face foot problems and will not be good learners. They make good riding horses for "
                              "children. They need to trust their rider completely before performing well for him."));
}

void TestEngine::lookupIsExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("Leo") << "Leo" << 5;
    QTest::newRow("Pisces") << "Pisces" << 12;
    // Matching is exact: case and surrounding blanks count, and the empty name finds nothing.
    QTest::newRow("lower case") << "aries" << 0;
    QTest::newRow("leading blank") << " Aries" << 0;
    QTest::newRow("trailing blank") << "Aries " << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestEngine::lookupIsExact()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const zv::SignEntry* entry = zv::lookupSign(name.toStdString());
    // A miss returns null, which is mapped to 0; since real indices start at 1, 0 can only mean no
    // match.
    QCOMPARE(entry ? entry->index : 0, index);
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"

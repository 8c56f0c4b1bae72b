#include "platform/scalesettings.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <QList>
#include <QStringView>

#include <cstdio>

namespace {

constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;
constexpr int kBaseDpi = 96; // a scale of 1, as Qt counts it

bool usableScale(double factor) { return factor >= kSmallestScale && factor <= kLargestScale; } // false for nan

// Each variable read as Qt 6.4 reads it: true when Qt would use its value and
// the scale that gives is not usable.
bool unusableScaleFactor(const char* name)
{
    bool ok = false;
    const double factor = qEnvironmentVariable(name).toDouble(&ok);
    return ok && !usableScale(factor);
}

// "1.5;2" or "name=1.5;other=2"; Qt skips entries that are no positive number.
bool unusableScreenScaleFactors(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    for (const QStringView entry : QStringView(value).split(u';')) {
        bool ok = false;
        const double factor = entry.mid(entry.lastIndexOf(u'=') + 1).toDouble(&ok);
        if (ok && factor > 0 && !usableScale(factor))
            return true;
    }
    return false;
}

bool unusableFontDpi(const char* name)
{
    bool ok = false;
    const int dpi = qEnvironmentVariableIntValue(name, &ok);
    return ok && dpi > 0 && !usableScale(double(dpi) / kBaseDpi);
}

} // namespace

void dropUnusableScaleSettings()
{
    struct Setting {
        const char* name;
        bool (*unusable)(const char*);
        const char* range;
    };
    static constexpr Setting kSettings[] = {
        {"QT_SCALE_FACTOR", unusableScaleFactor, "a number from 0.25 to 8"},
        {"QT_SCREEN_SCALE_FACTORS", unusableScreenScaleFactors, "numbers from 0.25 to 8"},
        {"QT_FONT_DPI", unusableFontDpi, "a number from 24 to 768"},
    };
    for (const Setting& setting : kSettings) {
        if (!qEnvironmentVariableIsSet(setting.name) || !setting.unusable(setting.name))
            continue;
        std::fprintf(stderr, "ZOVuruZivizudeza ignores %s=%s: it takes %s.\n", setting.name,
                     qgetenv(setting.name).left(40).constData(), setting.range);
        qunsetenv(setting.name);
    }
}

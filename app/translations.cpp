/*
 * Installs the program's translation for the first preferred user language that has one, plus Qt's
 * own texts in that language where available.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installTranslations(QCoreApplication& app, const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // The texts are written in English: a user who ranks English before
        // another language gets them as they are.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        // Translators are children of the app; one that fails to load is deleted and the next
        // language tried, so de, fr with only a French file loads French.
        auto* program = new QTranslator(&app);
        if (!program->load(language, QStringLiteral("zavovidovu"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        auto* qt = new QTranslator(&app);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return;
    }
}

#pragma once

class QCoreApplication;
class QLocale;

// Makes the program speak the first of the user's languages it has a
// translation for, with Qt's own texts (message-box buttons and the like) in
// the same language. English, the program's own language, and the C locale
// load nothing. Call once, after the application object exists.
void installTranslations(QCoreApplication& app, const QLocale& locale);

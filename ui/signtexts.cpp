#include "signtexts.h"

#include <QCoreApplication>

#include <string>

QString catalogueText(std::string_view english)
{
    // The catalogue marks its texts in this context for the translators.
    return QCoreApplication::translate("Catalogue", std::string(english).c_str());
}

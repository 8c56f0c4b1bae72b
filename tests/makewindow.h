#pragma once

#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "web/randomsource.h"

#include <QString>

#include <memory>

// One of the program's four windows by its form's name; the exit screen draws
// its caption from `random`.
inline std::unique_ptr<QWidget> makeWindow(const QString& name, RandomSource& random)
{
    if (name == u"frmMain")
        return std::make_unique<FrmMain>();
    if (name == u"frmDisplay")
        return std::make_unique<FrmDisplay>();
    if (name == u"frmAbout")
        return std::make_unique<FrmAbout>();
    return std::make_unique<FrmNagScreen2>(random);
}

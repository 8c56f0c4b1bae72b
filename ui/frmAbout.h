#pragma once

#include "ui_frmAbout.h"

#include <QDialog>

// The About window: the program's name and purpose, and two links.
// Enter and Esc close it; the links leave it open.
class FrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent = nullptr);

private:
    Ui::frmAbout ui;
};

#pragma once

#include "ui_frmDisplay.h"

#include <QMainWindow>

// The result window: one reading, and the way back to the input window.
// Touching its two text boxes with the mouse, or changing their text,
// empties the system clipboard (and the primary selection) so that the
// reading is not copied away; nor can the mouse drag text out of them.
class FrmDisplay : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmDisplay(QWidget* parent = nullptr);

    void setSignName(const QString& name);
    void setKeyWords(const QString& keyWords);
    void setColours(const QString& colours);
    void setDescription(const QString& description);
    void setPicture(const QPixmap& picture);

Q_SIGNALS:
    void backRequested();
    void aboutRequested();
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void guardClipboard(QPlainTextEdit* box);
    void describeReading();

    Ui::frmDisplay ui;
};

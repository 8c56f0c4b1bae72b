#pragma once

#include "ui_frmNagScreen2.h"
#include "web/referral.h"

#include <QPointer>
#include <QWidget>

class RandomSource;

// The exit screen, the last window of every run: a thank-you text drawn at
// random, links to the maker's forum and programs, and the refer-a-friend
// form. Leaving it, by its Exit button or its close box, ends the program.
class FrmNagScreen2 : public QWidget {
    Q_OBJECT

public:
    explicit FrmNagScreen2(RandomSource& random, QWidget* parent = nullptr);

    // The form as captured at the last press of the submit button.
    const Referral& referral() const { return m_referral; }

    // The hidden message field's text, with Windows-style CR LF line breaks.
    QString messageText() const;

    static QString supportText(int value);

Q_SIGNALS:
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void submitReferral();
    void clearHint();
    void setMessageText(const QString& text);
    QString fieldText(QWidget* field) const;
    void setFieldText(QWidget* field, const QString& text);

    Ui::frmNagScreen2 ui;
    Referral m_referral;
    QPointer<QWidget> m_hintToClear;
};

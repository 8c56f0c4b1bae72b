#pragma once

#include <QPlainTextEdit>

// A plain text box that holds at most setMaxLength() characters, as a
// QLineEdit with a maximum length does: a paste or a drop is cut to the room
// left before the box lays it out, and a key or an input method that would
// type past the end types nothing more. A long text without spaces costs the
// box time that grows with the square of its length at every change, so that
// a paste of a few megabytes would keep the program busy for minutes.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    void setMaxLength(int length) { m_maxLength = length; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int length() const;
    void removeTypedExcess(int lengthBefore);

    int m_maxLength = 32767;
};

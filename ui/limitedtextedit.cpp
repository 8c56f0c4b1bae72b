/*
 * Keeps the box's text within m_maxLength UTF-16 units. A paste or drop is cut before Qt inserts
 * it. A key or input-method event runs first, and whatever it added past the limit is then removed
 * from just before the cursor.
 */
#include "limitedtextedit.h"

#include <QMimeData>
#include <QTextDocument>

int LimitedTextEdit::length() const
{
    return document()->characterCount() - 1; // the document's closing paragraph mark
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QTextCursor cursor = textCursor();
    // The selection counts as room, since the paste replaces it: a limit of 10, a length of 8 and
    // 3 characters selected give room 5.
    const int room = m_maxLength - length() + (cursor.selectionEnd() - cursor.selectionStart());
    QString text = source->text();
    if (text.size() > room) {
        qsizetype cut = qMax(room, 0);
        // Never half of a character made of two UTF-16 units.
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    QMimeData kept;
    kept.setText(text);
    QPlainTextEdit::insertFromMimeData(&kept);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event)
{
    const int before = length();
    QPlainTextEdit::keyPressEvent(event);
    removeTypedExcess(before);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const int before = length();
    QPlainTextEdit::inputMethodEvent(event);
    removeTypedExcess(before);
}

// Typed text lands just before the cursor, a few characters at a time.
void LimitedTextEdit::removeTypedExcess(int lengthBefore)
{
    // Text already over the limit before this event is left alone; only this event's growth past
    // the larger of the two goes. For example, a limit of 10, 10 before and 12 after give an
    // excess of 2.
    const int excess = length() - qMax(lengthBefore, m_maxLength);
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    int from = cursor.position() - excess;
    if (from > 0 && document()->characterAt(from).isLowSurrogate())
        --from;
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

#pragma once

#include <QLabel>

// A caption that acts as a web link: it shows the pointing hand and reports a
// left click made on it. From the keyboard it takes the focus with Tab and
// reports Enter or Space; a screen reader sees a link it can press. A caption
// hidden behind a sibling in front of it can be neither clicked nor reached
// with Tab, and is not shown to a screen reader.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // True when a sibling in front of the caption covers all of it.
    bool isCovered() const;

    // Acts as a click on the caption.
    void activate();

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateReach();

    bool m_pressed = false;
    int m_heldKey = 0; // the key that opened the page and has not come up since
};

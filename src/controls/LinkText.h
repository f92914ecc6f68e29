// A label that behaves like a hyperlink: blue and underlined, another blue while the pointer is over it
// or the button is down on it, the pointing-hand cursor, and a click that opens sURL in the user's web
// browser. The host sets sURL in its handler of Open.
#pragma once

#include <QLabel>

class LinkText : public QLabel {
    Q_OBJECT
public:
    explicit LinkText(QWidget* parent = nullptr);
    explicit LinkText(const QString& text, QWidget* parent = nullptr);

    QString sURL;

    // The text colours of the link's states.
    static constexpr QRgb kNormalColor = 0x0000FF;
    static constexpr QRgb kOverColor = 0x006699;
    static constexpr QRgb kPressedColor = 0x3366FF;

Q_SIGNALS:
    // Raised once, when the label opens (its first polish), after its own set-up.
    void Open();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setTextColor(QRgb rgb);

    bool mOpened = false;
};

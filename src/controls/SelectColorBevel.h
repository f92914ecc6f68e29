// The colour swatch button: shows a colour as a framed swatch and lets the user change it with the
// colour picker; the host learns of the user's change through ColorChanged.
#pragma once

#include "framework/Picture.h"

#include <QColor>
#include <QPushButton>
#include <QString>
#include <memory>

class SelectColorBevel : public QPushButton {
    Q_OBJECT
public:
    explicit SelectColorBevel(QWidget* parent = nullptr);
    ~SelectColorBevel() override;

    QColor GetColor() const { return ButtonColor; }
    // Shows the colour (its alpha dropped). Raises nothing.
    void SetColor(const QColor& color);
    // "&hRRGGBB": characters 3-4, 5-6 and 7-8 as hexadecimal red, green and blue; a missing pair is 0.
    void SetColorFromString(const QString& text);
    QString GetColorAsString() const;

    // Each channel multiplied by the factor, the fraction dropped.
    static void DarkenColorByPercent(double factor, QColor& color);

    // Redraws the swatch (an 80 % ring, a 90 % ring, the colour inside) and makes it the icon.
    void DisplayColorRect();
    // Makes sure Scrap has the button's size less 12 in each direction, and clears it.
    void CheckScrap();
    // An independent copy of the picture, made in memory.
    static std::shared_ptr<Picture> SaveTempPicture(const std::shared_ptr<Picture>& picture);

    // The swatch buffer; nullptr while the button is too small for one.
    std::shared_ptr<Picture> Scrap() const { return mScrap; }

Q_SIGNALS:
    // At the start of every click, before the picker opens.
    void Action();
    void Open();
    // The user picked a colour other than the current one; the swatch shows it already.
    void ColorChanged();

protected:
    bool event(QEvent* event) override;

private:
    void Clicked();

    QColor ButtonColor = QColor(0, 0, 0);
    std::shared_ptr<Picture> mScrap;
    bool mOpened = false;
};

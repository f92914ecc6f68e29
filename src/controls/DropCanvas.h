// The picture well: holds one picture, set by dropping a picture or an image file on it or by clicking
// it and choosing a file, cleared with the remove button in its top-left corner; shows the picture
// fitted and centred, or a placeholder when empty.
#pragma once

#include "framework/Picture.h"

#include <QString>
#include <QWidget>
#include <memory>

class DropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DropCanvas(QWidget* parent = nullptr);
    ~DropCanvas() override;

    // The picture held, unscaled; nullptr when the well is empty.
    std::shared_ptr<Picture> GetPicture() const { return MyPic; }
    // Stores the picture (nullptr empties the well) and redraws. Raises nothing.
    void SetPicture(const std::shared_ptr<Picture>& picture);

    // A picture file read the well's way: PNG (by extension, any case) with its alpha as the mask,
    // any other image without. nullptr when the file is not a readable picture.
    static std::shared_ptr<Picture> ReadPictureFile(const QString& path);

Q_SIGNALS:
    // The user dropped or chose a picture; the host reads it with GetPicture.
    void NeedsUpdate();
    // The user cleared the well with its remove button.
    void PictureRemoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OpenControl();
    void MouseDown(int32_t x, int32_t y);

    std::shared_ptr<Picture> MyPic;
    std::shared_ptr<Picture> NoPic; // the placeholder
    std::shared_ptr<Picture> mRemoveButton;
    bool mOpened = false;
};

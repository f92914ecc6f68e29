// The page files of a canvas's two maps, as their bytes: the page template around what the canvas's
// outGetHTML or outGetCSS gives, written straight in the page's encoding, so that a map of thousands of
// shapes makes no text in between.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class DrawingCanvas;
class Picture;

// The simple page, with picturePath in place of its placeholder.
QByteArray simpleMapPage(const DrawingCanvas& canvas, QStringView picturePath);
// The effects page: appends the pictures to the list as outGetCSS does and has pathOf(k) in place of the k-th
// picture's placeholder. Names an unnamed map, as outGetCSS does.
QByteArray effectsMapPage(
    DrawingCanvas& canvas, QList<std::shared_ptr<Picture>>& pictures, const std::function<QString(qsizetype)>& pathOf);

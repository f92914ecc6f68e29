// The button slices of the gradient bar's items, loaded once per run and kept: the Aqua look's normal and
// pressed slices and the standard look's roll-over and pressed slices. Each set is a left end, a one-pixel
// middle and a right end, 17 pixels high, read from the application's resource folder.
#pragma once

#include <QImage>

namespace GradientButtonModule {

struct Slices {
    QImage left;
    QImage mid;
    QImage right;
};

// Loads the slices unless they are loaded already.
void LoadPictures();

const Slices& aquaNormal();
const Slices& aquaDown();
const Slices& rollover();
const Slices& pressed();

}

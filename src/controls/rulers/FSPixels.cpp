// The pixel ruler style: one labelled major set and one minor set, spaced by the zoom.
#include "controls/rulers/FSPixels.h"

#include "controls/rulers/GraphicRuler.h"

void FSPixels::BuildRuler(GraphicRuler& ruler)
{
    // Coarser units as the zoom falls keep the labels from running into each other.
    if (!(ruler.scale < 4.0)) {
        ruler.InitRuler(50.0);
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.SetMinor(10.0, 5, 10);
        ruler.SetText(50.0, false, QString());
    } else if (!(ruler.scale < 1.0)) {
        ruler.InitRuler(100.0);
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.SetMinor(10.0, 5, 10);
        ruler.SetText(100.0, false, QString());
    } else {
        ruler.InitRuler(200.0);
        ruler.SetMajor(1.0, 1, 0, false);
        ruler.SetMinor(5.0, 5, 5);
        ruler.SetText(200.0, false, QString());
    }
}

// The pixel ruler style: labels count pixels of the unzoomed picture, and the spacing of the marks
// changes with the zoom in three steps.
#pragma once

#include "controls/rulers/FSRulerStyle.h"

class FSPixels : public FSRulerStyle {
public:
    void BuildRuler(GraphicRuler& ruler) override;
};

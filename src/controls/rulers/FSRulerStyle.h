// The base ruler style: paints a ruler's picture (grey gradient, the engine's marks and labels, the
// selection band, the border) and offers the label hook. It sets up no mark sets; FSPixels does.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class Graphics;
class GraphicRuler;

// A style keeps no reference to the rulers it serves, so one style object can serve several rulers.
class FSRulerStyle {
public:
    FSRulerStyle() = default;
    virtual ~FSRulerStyle();
    FSRulerStyle(const FSRulerStyle&) = delete;
    FSRulerStyle& operator=(const FSRulerStyle&) = delete;

    // Fills the ruler's mark sets for its scale; the base style leaves them as they are.
    virtual void BuildRuler(GraphicRuler& ruler);
    // Paints the whole ruler into its drawing context.
    virtual void DrawRuler(GraphicRuler& ruler);
    // The label hook: true when the style has drawn the label itself. The base style never does.
    virtual bool DrawText(
        Graphics& g, const QString& text, int32_t index, int32_t position, int32_t spacing, int32_t side);
    // The band between selStart and selStart + selWidth, with the ruler's marks drawn on it.
    virtual void DrawSelection(GraphicRuler& ruler, Graphics& g);

    QColor selColor = Qt::black; // fill of the selection band
};

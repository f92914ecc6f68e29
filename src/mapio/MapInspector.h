// What the export entry needs of the shape inspector: when a map has no name, the inspector opens
// (created when it is not open), bound to the document window, on its Map tab, where the name is typed.
#pragma once

class QWidget;

class MapInspector {
public:
    virtual ~MapInspector() = default;
    virtual void showMapTab(QWidget* documentWindow) = 0;
};

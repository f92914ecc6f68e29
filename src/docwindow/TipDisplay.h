// The tip window as the document window asks for it: a numbered tip with an icon and its text. The
// feedback floor installs the real window; until then tips are not shown.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class TipDisplay {
public:
    virtual ~TipDisplay() = default;

    static constexpr int32_t kCautionIcon = 1;

    // Shows the tip. Callers leave out tips the user asked not to see again (preference "HideTip_" + number).
    virtual void ShowTip(int32_t number, int32_t icon, const QString& text) = 0;

    static std::unique_ptr<TipDisplay> makeDefault();
};

// A shown MegaListbox of a fixed size with rows "r0", "r1", ... for the list box tests.
#pragma once

#include "controls/listbox/MegaListbox.h"

#include <QTest>
#include <memory>

namespace TestSupport {

inline std::unique_ptr<MegaListbox> shownList(int rows, int width = 200, int height = 200, int rowHeight = 32)
{
    auto list = std::make_unique<MegaListbox>();
    list->setObjectName(QStringLiteral("List1"));
    list->setDefaultRowHeight(rowHeight);
    list->resize(width, height);
    for (int row = 0; row < rows; ++row)
        list->AddRow(QStringLiteral("r%1").arg(row));
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get()))
        qWarning("the list was not exposed");
    list->doItemsLayout();
    return list;
}

}

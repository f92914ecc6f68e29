// The document framework's access to the menu bar's items.
#include "docframe/DocumentMenus.h"

namespace DocumentMenus {

// The menu bar is not part of the program yet; until it is, there is nothing to change.
void setEnabled(const QString&, bool) { }
void setText(const QString&, const QString&) { }
void setShortcut(const QString&, const QString&) { }

}

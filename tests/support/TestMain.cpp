// Test start-up shared by every test executable.
#include "support/TestMain.h"

namespace TestSupport {

void installFakes() { }

}

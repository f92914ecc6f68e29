// The per-function reset of every test class.
#include "support/TestMain.h"

#include "framework/Services.h"

namespace TestSupport {

void resetServices()
{
    Services::resetAll();
    installFakes();
}

void TestCase::init()
{
    resetServices();
    initTest();
}

void TestCase::cleanup()
{
    cleanupTest();
    // Nothing a test installed outlives it, not even into cleanupTestCase().
    resetServices();
}

void checkTestObject(const QObject& testObject)
{
    const QMetaObject* meta = testObject.metaObject();
    for (const char* slot : { "init()", "cleanup()" }) {
        const int index = meta->indexOfMethod(slot);
        if (index >= 0 && meta->method(index).enclosingMetaObject() != &TestCase::staticMetaObject)
            qFatal("%s declares its own %s, which hides the reset of the services; declare initTest() or "
                   "cleanupTest() instead.",
                meta->className(), slot);
    }
}

}

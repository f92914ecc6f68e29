// The wrappers' ownership of platform references, the missing-reference exception, the type factory, the
// element callback records and the dictionary applier hook.
#include "platform/macos/CFArray.h"
#include "platform/macos/CFBoolean.h"
#include "platform/macos/CFBundle.h"
#include "platform/macos/CFData.h"
#include "platform/macos/CFDate.h"
#include "platform/macos/CFDictionary.h"
#include "platform/macos/CFMutableArray.h"
#include "platform/macos/CFMutableDictionary.h"
#include "platform/macos/CFNumber.h"
#include "platform/macos/CFString.h"
#include "platform/macos/CFURL.h"
#include "support/LeakCheckedCFTest.h"
#include "support/TestMain.h"

#include <functional>

// Follows a platform reference through its wrapper's life by reading reference counts before,
// during and after a scope. The constructor flag decides the ownership: false takes over a count
// the caller already has, true adds one. The same rule is then checked for the factory, which
// picks a wrapper class from the type of the reference, and for the callbacks and applier that
// containers use. The applier hook is state shared by the whole process, so the test that uses it
// clears it before and after. Declaring the metatype lets the test table hold functions that make
// references.
Q_DECLARE_METATYPE(std::function<std::uintptr_t()>)

namespace {

// Checks the exception's two names.
template <typename Work> void expectNilObject(Work work, const QString& method, const QString& className)
{
    // A different exception type passes through to the caller. The Qt Test macros leave only this
    // helper when they fail, so the failure is recorded but the calling slot carries on.
    try {
        work();
        QFAIL("no CFNilObjectException");
    } catch (const CFNilObjectException& e) {
        QCOMPARE(e.MethodName, method);
        QCOMPARE(e.ClassName, className);
    }
}

// Records what the dictionary hands over: the number of calls, the last context and one
// "key=value" text per entry. A key that is not a CFString or a value that is not a CFNumber shows
// up as "?".
class CountingApplier final : public iCFDictionaryApplier {
public:
    int calls = 0;
    QStringList seen;
    std::uintptr_t lastContext = 0;
    void ApplyEntry(
        const std::shared_ptr<CFObject>& key, const std::shared_ptr<CFObject>& value, std::uintptr_t context) override
    {
        ++calls;
        lastContext = context;
        const auto k = std::dynamic_pointer_cast<CFString>(key);
        const auto v = std::dynamic_pointer_cast<CFNumber>(value);
        seen << (k && v ? k->Value() + QLatin1Char('=') + QString::number(v->Value()) : QStringLiteral("?"));
    }
};

}

class tst_CFObject : public LeakCheckedCFTest {
    Q_OBJECT

private Q_SLOTS:
    // Every test gives back every object it made.
    void createOrCopyReferenceIsTakenOverGetReferenceIsRetained()
    {
        const std::uintptr_t made = CFCore::stringCreate(QStringLiteral("owned")); // Create rule: count 1
        {
            // False leaves the count at 1, since the wrapper now owns the count that the creation
            // gave. The inner wrapper adds its own and drops it at the end of its scope.
            CFString takenOver(made, false);
            QCOMPARE(takenOver.GetRetainCount(), 1);
            {
                CFString borrowed(made, true); // Get rule
                QCOMPARE(takenOver.GetRetainCount(), 2);
            }
            QCOMPARE(takenOver.GetRetainCount(), 1);
        }
        // The count the wrapper took over went with it: the string is gone.
        QCOMPARE(CFCore::typeOf(made), CFCore::TypeID(0));
    }

    void destructorReleasesOnce()
    {
        const std::uintptr_t made = CFCore::stringCreate(QStringLiteral("x"));
        // Makes the count 2, one for the wrapper to take over and one for the test. Without the
        // second, the string would be gone after the first Destructor call and its count could not
        // be read.
        CFCore::retain(made);
        {
            CFString wrapper(made, false);
            wrapper.Destructor();
            QCOMPARE(CFCore::retainCount(made), 1);
            // A second call must find nothing to release, otherwise it would take the count that
            // belongs to the test.
            wrapper.Destructor();
            QCOMPARE(CFCore::retainCount(made), 1);
            // Nothing is left to reach: operations raise instead of using the released reference.
            expectNilObject(
                [&] { (void)wrapper.GetRetainCount(); }, QStringLiteral("GetRetainCount"), QStringLiteral("CFObject"));
        }
        // The C++ destructor has run by now as well, and it did not release a second time.
        QCOMPARE(CFCore::retainCount(made), 1);
        CFCore::release(made);
    }

    void zeroReferenceRaisesWithTheNames()
    {
        // A zero reference is refused whether it would be retained or taken over. The base class
        // constructor does the check, so the name is CFObject for strings and arrays alike.
        expectNilObject(
            [] { CFString(std::uintptr_t(0), true); }, QStringLiteral("Constructor"), QStringLiteral("CFObject"));
        expectNilObject(
            [] { CFArray(std::uintptr_t(0), false); }, QStringLiteral("Constructor"), QStringLiteral("CFObject"));
    }

    void equalsComparesThePlatformObjects()
    {
        const CFString a(QStringLiteral("same"));
        const CFString b(QStringLiteral("same"));
        const CFString c(QStringLiteral("other"));
        // Two creations give two objects, so the equality below can only come from their contents.
        QVERIFY(a.GetReference() != b.GetReference());
        QVERIFY(a.Equals(&b));
        QVERIFY(!a.Equals(&c));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, a.Equals(nullptr));
    }

    // Each function returns a reference together with one count that the test must use up. The
    // last column marks objects that outlive that count because something else holds them.
    void factoryWrapsEveryRegisteredType_data()
    {
        QTest::addColumn<std::function<std::uintptr_t()>>("make");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("shared");
        using F = std::function<std::uintptr_t()>;
        QTest::newRow("string") << F([] { return CFCore::stringCreate(QStringLiteral("s")); }) << "CFString" << false;
        // The mutable kinds are expected as the plain wrapper class, since the factory does not
        // tell them apart from the immutable ones.
        QTest::newRow("mutable string") << F([] { return CFCore::stringCreateMutable(); }) << "CFString" << false;
        QTest::newRow("data") << F([] { return CFCore::dataCreate("ab", 2); }) << "CFData" << false;
        QTest::newRow("mutable data") << F([] { return CFCore::dataCreateMutable(); }) << "CFData" << false;
        // The shared object is not created here, so it is retained first; the row then hands over
        // a count like the rows that create.
        QTest::newRow("Boolean") << F([] { return CFCore::retain(CFCore::booleanTrue()); }) << "CFBoolean" << true;
        QTest::newRow("URL") << F([] {
            // The path wrapper releases its string when the function returns; the URL must not
            // depend on it after that.
            const CFString path(QStringLiteral("/tmp"));
            return CFCore::urlCreateWithFileSystemPath(path.Handle(), 0, true);
        }) << "CFURL" << false;
        QTest::newRow("bundle") << F([] { return CFCore::retain(CFCore::bundleGetMain()); }) << "CFBundle" << true;
        QTest::newRow("number") << F([] {
            const double v = 1.5;
            return CFCore::numberCreate(6, &v);
        }) << "CFNumber" << false;
        QTest::newRow("date") << F([] { return CFCore::dateCreate(10); }) << "CFDate" << false;
        QTest::newRow("array") << F([] { return CFCore::arrayCreate(nullptr, 0, nullptr); }) << "CFArray" << false;
        QTest::newRow("mutable array") << F([] { return CFCore::arrayCreateMutable(nullptr); }) << "CFArray" << false;
        QTest::newRow("mutable dictionary")
            << F([] { return CFCore::dictionaryCreateMutable(nullptr, nullptr); }) << "CFDictionary" << false;
    }
    void factoryWrapsEveryRegisteredType()
    {
        QFETCH(std::function<std::uintptr_t()>, make);
        QFETCH(QString, className);
        QFETCH(bool, shared);
        const std::uintptr_t reference = make();
        // Not always 1: the shared objects have other holders, so the checks below are relative to
        // this.
        const std::intptr_t before = CFCore::retainCount(reference);
        {
            // Get rule: the wrapper holds a count of its own beside the one made above.
            const std::shared_ptr<CFObject> wrapper = CoreFoundation::CreateObjectFromReference(reference, true);
            QVERIFY(wrapper);
            // With GCC and Clang the name of a global class is its length followed by the name, so
            // CFString gives "8CFString". Moving a wrapper into a namespace would change this
            // text.
            QCOMPARE(QString::fromLatin1(typeid(*wrapper).name()), QString::number(className.size()) + className);
            QCOMPARE(wrapper->GetReference(), reference);
            QCOMPARE(wrapper->GetRetainCount(), before + 1);
        }
        QCOMPARE(CFCore::retainCount(reference), before);
        // Create rule: the wrapper takes the count over; the object goes with it unless it is shared.
        CoreFoundation::CreateObjectFromReference(reference, false).reset();
        // Type 0 means the object is gone, so the test for non-zero must match the shared column.
        QCOMPARE(CFCore::typeOf(reference) != 0, shared);
    }

    // Unlike the wrapper constructors, which raise for 0, the factory returns a null pointer with
    // either flag.
    void zeroReferenceAnswersNil()
    {
        QVERIFY(!CoreFoundation::CreateObjectFromReference(0, true));
        QVERIFY(!CoreFoundation::CreateObjectFromReference(0, false));
    }

    void unregisteredTypeMakesNoWrapperAndKeepsTheCount()
    {
        const std::uintptr_t null = CFCore::null();
        const std::intptr_t before = CFCore::retainCount(null);
        // The lookup fails although a retain was asked for; the next check shows that no count is
        // left behind on the object.
        QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, CoreFoundation::CreateObjectFromReference(null, true));
        QCOMPARE(CFCore::retainCount(null), before);
        // A number that is no object at all is refused the same way, never followed.
        QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, CoreFoundation::CreateObjectFromReference(0x1234, true));
    }

    void callbackRecordsAreBuiltOnce()
    {
        // Compares addresses: each call must return the same record.
        QCOMPARE(CoreFoundation::ArrayCallbacks(), CoreFoundation::ArrayCallbacks());
        QCOMPARE(CoreFoundation::ArrayCallbacks()->version, 0);
        QVERIFY(CoreFoundation::ArrayCallbacks()->retain == &CoreFoundation::RetainCallback);
        QVERIFY(CoreFoundation::DictionaryKeyCallbacks()->hash == &CoreFoundation::HashCallback);
        QCOMPARE(CoreFoundation::DictionaryValueCallbacks(), CoreFoundation::DictionaryValueCallbacks());
        // The callbacks take 0 and do nothing with it.
        QCOMPARE(CoreFoundation::RetainCallback(0, 0), std::uintptr_t(0));
        CoreFoundation::ReleaseCallback(0, 0);
        QCOMPARE(CoreFoundation::CopyDescriptionCallback(0), std::uintptr_t(0));
        QCOMPARE(CoreFoundation::HashCallback(0), CFCore::HashCode(0));
        const CFNumber two(2.0, 3);
        const std::uintptr_t description = CoreFoundation::CopyDescriptionCallback(two.Handle());
        // The callback returns a description with a count of its own, and passing false lets the
        // temporary wrapper take it over and release it.
        QCOMPARE(CFString(description, false).Value(), QStringLiteral("CFNumber 2 (type 3)"));
    }

    void applierSeesEveryEntryWithWrappersAndContext()
    {
        // Clears the process-wide hook first, so that the direct call below really meets no
        // applier.
        CoreFoundation::CustomDictionaryApplier(nullptr);
        const CFString a(QStringLiteral("a"));
        const CFNumber one(1.0, 3);
        CoreFoundation::DictionaryApplierFunction(a.Handle(), one.Handle(), 7); // no applier: nothing
        QCOMPARE(a.GetRetainCount(), 1);

        CFMutableDictionary dictionary;
        const CFString b(QStringLiteral("b"));
        const CFNumber two(2.0, 3);
        dictionary.Value(&a, &one);
        dictionary.Value(&b, &two);
        auto applier = std::make_shared<CountingApplier>();
        // The context value 42 goes through unchanged and is checked in lastContext.
        dictionary.ApplyFunction(applier, 42);
        QCOMPARE(applier->calls, 2);
        QCOMPARE(applier->lastContext, std::uintptr_t(42));
        QCOMPARE(applier->seen, QStringList({ QStringLiteral("a=1"), QStringLiteral("b=2") }));
        // The wrappers lived for the call only: the counts are the dictionary's and ours.
        QCOMPARE(a.GetRetainCount(), 2);
        QCOMPARE(one.GetRetainCount(), 2);
        // Leaves the hook empty, so that no later test reaches this applier.
        CoreFoundation::CustomDictionaryApplier(nullptr);
    }
};

PW_TEST_MAIN(tst_CFObject)
#include "tst_CFObject.moc"

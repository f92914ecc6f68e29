// Arrays and dictionaries: built from wrappers and raw references, read wrapped and raw, walked, edited,
// with the clamping rules; elements take a count when they come in and give it back when they go.
#include "platform/macos/CFDictionary.h"
#include "platform/macos/CFMutableArray.h"
#include "platform/macos/CFMutableDictionary.h"
#include "platform/macos/CFNumber.h"
#include "platform/macos/CFString.h"
#include "support/LeakCheckedCFTest.h"
#include "support/TestMain.h"

namespace {
// Returned as the base type so that strings and numbers fit the same element lists; a caller that
// needs the text casts back. The new wrapper holds the one count of its object.
std::shared_ptr<CFObject> text(const char* t)
{
    return std::make_shared<CFString>(QString::fromUtf8(t));
}
std::shared_ptr<CFObject> number(double v)
{
    return std::make_shared<CFNumber>(v, 3);
}

// The texts of an array's string elements, in order.
QStringList texts(const CFArray& array)
{
    QStringList out;
    // Use this just for arrays of strings: the cast gives null for another kind of element, and
    // that null would be dereferenced. An empty array asks for zero elements and yields an empty
    // list.
    for (const std::shared_ptr<CFObject>& element : array.Values(0, array.Count()))
        out << std::dynamic_pointer_cast<CFString>(element)->Value();
    return out;
}
}

// The expected retain counts follow one sum: one for the wrapper a test made, one for each place
// in an array or dictionary that holds the object, and one for each further wrapper read back out.
// Containers therefore often live in an inner block, so that the counts can be compared again
// after they are gone.
class tst_CFCollections : public LeakCheckedCFTest {
    Q_OBJECT

private Q_SLOTS:
    void arrayFromWrappersHoldsCountsOfItsOwn()
    {
        const auto a = text("a");
        const auto b = text("b");
        const auto c = text("c");
        std::shared_ptr<CFObject> read;
        {
            const CFArray array({ a, b, c });
            QCOMPARE(array.Count(), 3);
            // One count for the wrapper b and one for the array.
            QCOMPARE(b->GetRetainCount(), 2);
            // Reading makes a second wrapper around the same object, not a copy: the references
            // are equal and the count rises from 2 to 3.
            read = array.Value(1);
            QVERIFY(read->Equals(b.get()));
            QCOMPARE(read->GetReference(), b->GetReference());
            QCOMPARE(b->GetRetainCount(), 3);
            QVERIFY(!array.Value(3)); // outside the array: nil
            QVERIFY(!array.Value(-1));
        }
        // The array is gone and has given back its count, but the wrapper read from it has its
        // own, so the element outlives the array.
        QCOMPARE(b->GetRetainCount(), 2);
        read.reset();
        QCOMPARE(b->GetRetainCount(), 1);
        // The nil comes after a valid element, and the next line checks that a has no count left
        // over from the construction that failed.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFArray({ a, nullptr }));
        QCOMPARE(a->GetRetainCount(), 1);
    }

    void emptyArraysAndTheMutableForm()
    {
        // The list type is spelled out to select the constructor that takes wrappers; an empty
        // list is allowed and gives an empty array.
        const CFArray empty(QList<std::shared_ptr<CFObject>> {});
        QCOMPARE(empty.Count(), 0);
        CFMutableArray mutableEmpty(QList<std::shared_ptr<CFObject>> {});
        const auto x = text("x");
        mutableEmpty.Append(x.get());
        QCOMPARE(mutableEmpty.Count(), 1);
        // Made from elements, the mutable form can still be edited.
        CFMutableArray filled({ text("a") });
        filled.Append(x.get());
        QCOMPARE(texts(filled), QStringList({ QStringLiteral("a"), QStringLiteral("x") }));
    }

    void rawBlocksAndRanges()
    {
        const auto a = text("a");
        const auto b = text("b");
        const auto c = text("c");
        // The block holds bare references as integers and takes no counts, so the wrappers a, b
        // and c must stay alive while it is in use.
        const QVector<std::uintptr_t> block { a->GetReference(), b->GetReference(), c->GetReference() };
        // A count beyond the block is cut to it.
        const CFArray array(block, 99);
        QCOMPARE(array.Count(), 3);
        QCOMPARE(array.RawValue(2), c->GetReference());
        QCOMPARE(array.RawValue(7), std::uintptr_t(0));
        // A start below zero moves to the front and the length stays whole: from -3 with length 2
        // come the elements 0 and 1, not an empty range.
        QCOMPARE(array.RawValues(-3, 2), QVector<std::uintptr_t>({ a->GetReference(), b->GetReference() }));
        QCOMPARE(array.RawValues(0, 100).size(), 3);
        // Only one element is left from index 2, so a length of 5 is cut to 1. A start past the
        // end or a negative length gives an empty result.
        QCOMPARE(array.RawValues(2, 5), QVector<std::uintptr_t>({ c->GetReference() }));
        QVERIFY(array.RawValues(5, 5).isEmpty());
        QVERIFY(array.RawValues(0, -1).isEmpty());
        // A span without data counts as nil and raises even when the count is 0, unlike the empty
        // wrapper list, which makes an empty array.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFArray(std::span<const std::uintptr_t>(), 0));
        // One for the wrapper and one for the array: the raw reads above handed out references
        // without adding counts.
        QCOMPARE(a->GetRetainCount(), 2);
    }

    void zeroElementsAreSkippedWhenWrapped()
    {
        const auto a = text("a");
        const QVector<std::uintptr_t> block { a->GetReference(), 0, a->GetReference() };
        const CFArray array(block, 3);
        // The zero is left out, so an index into this list may not match the index in the array.
        // RawValues keeps the zero and with it the positions.
        QCOMPARE(array.Values(0, array.Count()).size(), 2);
        QCOMPARE(array.RawValues(0, array.Count()).size(), 3);
        QVERIFY(!array.Value(1));
    }

    void elementWithoutAWrapperClass()
    {
        // This object has no wrapper class registered for it, so it can be stored and read raw,
        // while asking for it wrapped raises.
        const QVector<std::uintptr_t> block { CFCore::null() };
        const CFArray array(block, 1);
        QCOMPARE(array.RawValue(0), CFCore::null());
        QVERIFY_THROWS_EXCEPTION(KeyNotFoundException, array.Value(0));
    }

    // An edit is written as the operation, then its index and, for exchange, a second index, with
    // colons between. Every row starts from the array a, b, c.
    void mutableArrayEditsAreClamped_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("insert before the front") << "insert:-5" << QStringList { "N", "a", "b", "c" };
        QTest::newRow("insert past the end appends") << "insert:99" << QStringList { "a", "b", "c", "N" };
        QTest::newRow("raw insert in the middle") << "rawinsert:1" << QStringList { "a", "N", "b", "c" };
        // Setting and inserting clamp differently: set:99 is moved to index 2 and replaces c,
        // while insert:99 is moved to 3, the end, and leaves c in place.
        QTest::newRow("set past the end replaces the last") << "set:99" << QStringList { "a", "b", "N" };
        QTest::newRow("set below the front replaces the first") << "rawset:-2" << QStringList { "N", "b", "c" };
        // Index 3 is one past the last element. Removing and exchanging don't clamp; an index
        // outside leaves the array as it was.
        QTest::newRow("remove outside does nothing") << "remove:3" << QStringList { "a", "b", "c" };
        QTest::newRow("remove") << "remove:0" << QStringList { "b", "c" };
        QTest::newRow("exchange") << "exchange:0:2" << QStringList { "c", "b", "a" };
        QTest::newRow("exchange outside does nothing") << "exchange:0:9" << QStringList { "a", "b", "c" };
        QTest::newRow("remove all") << "removeall" << QStringList {};
    }
    void mutableArrayEditsAreClamped()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        const auto a = text("a");
        const auto b = text("b");
        const auto c = text("c");
        const auto added = text("N");
        {
            CFMutableArray array({ a, b, c });
            const QStringList parts = edit.split(QLatin1Char(':'));
            // For removeall there is no second part: value(1) gives an empty string and toInt
            // gives 0, which that branch doesn't use.
            const int index = parts.value(1).toInt();
            if (parts[0] == QLatin1String("insert"))
                array.Insert(index, added.get());
            else if (parts[0] == QLatin1String("rawinsert"))
                array.RawInsert(index, added->GetReference());
            else if (parts[0] == QLatin1String("set"))
                array.Value(index, added.get());
            else if (parts[0] == QLatin1String("rawset"))
                array.RawValue(index, added->GetReference());
            else if (parts[0] == QLatin1String("remove"))
                array.Remove(index);
            else if (parts[0] == QLatin1String("exchange"))
                array.Exchange(index, parts.value(2).toInt());
            else if (parts[0] == QLatin1String("removeall"))
                array.RemoveAll();
            QCOMPARE(texts(array), expected);
            // Every element the array holds carries one count of the array's own.
            const std::intptr_t inside = expected.count(QStringLiteral("N"));
            // The 1 is the test's own wrapper. After set:99 the array holds N once, so 2 is
            // expected; after remove:0 it holds none, so 1.
            QCOMPARE(added->GetRetainCount(), 1 + inside);
        }
        // Checked after the array is gone. An element pushed out by an edit, such as c in set:99,
        // would show here if its count had not been given back, or had been given back twice.
        for (const auto& element : { a, b, c, added })
            QCOMPARE(element->GetRetainCount(), 1);
    }

    void setOnAnEmptyArrayAppends()
    {
        CFMutableArray array;
        const auto x = text("x");
        // There is no last element to replace, so the clamped index is 0, the end of the array,
        // and the element is appended.
        array.Value(5, x.get());
        QCOMPARE(texts(array), QStringList({ QStringLiteral("x") }));
    }

    // The number selects the call in the switch of the test; 5 is handled by its default branch.
    // Names of the raw operations carry the suffix :Integer in the exception.
    void missingElementsRaiseWithTheOperationsName_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("method");
        QTest::newRow("append") << 0 << "Append";
        QTest::newRow("raw append") << 1 << "RawAppend:Integer";
        QTest::newRow("insert") << 2 << "Insert";
        QTest::newRow("raw insert") << 3 << "RawInsert:Integer";
        QTest::newRow("set") << 4 << "Value";
        QTest::newRow("raw set") << 5 << "RawValue:Integer";
    }
    void missingElementsRaiseWithTheOperationsName()
    {
        QFETCH(int, which);
        QFETCH(QString, method);
        CFMutableArray array;
        try {
            switch (which) {
            case 0:
                array.Append(nullptr);
                break;
            case 1:
                array.RawAppend(0);
                break;
            case 2:
                array.Insert(0, nullptr);
                break;
            case 3:
                array.RawInsert(0, 0);
                break;
            case 4:
                array.Value(0, nullptr);
                break;
            default:
                array.RawValue(0, 0);
                break;
            }
            // Reached when the call didn't raise. QFAIL records the failure and returns, so the
            // checks below are skipped.
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            QCOMPARE(e.MethodName, method);
            QCOMPARE(e.ClassName, QStringLiteral("CFMutableArray"));
        }
        // The refused element must not have been stored: the array is as empty as before the call.
        QCOMPARE(array.Count(), 0);
    }

    // An array that holds itself (directly or through another) compared with one like it recursed until
    // the stack ran out; a pair met again during the comparison, or nesting too deep, answers false.
    void arraysThatHoldThemselvesCompareWithoutEnd_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("each holds itself") << "self";
        QTest::newRow("each holds the other") << "crossed";
        QTest::newRow("through an inner array") << "inner";
        QTest::newRow("nested deeper than the stack") << "deep";
    }
    void arraysThatHoldThemselvesCompareWithoutEnd()
    {
        QFETCH(QString, shape);
        CFMutableArray a;
        CFMutableArray b;
        // Holds a wrapper for every array made below, so that each one can still be reached and
        // emptied at the end.
        QList<std::shared_ptr<CFMutableArray>> inner;
        if (shape == QLatin1String("self")) {
            // The array takes a count of itself here, so letting its wrapper go would not bring
            // the count to zero.
            a.RawAppend(a.GetReference());
            b.RawAppend(b.GetReference());
        } else if (shape == QLatin1String("crossed")) {
            a.RawAppend(b.GetReference());
            b.RawAppend(a.GetReference());
        } else if (shape == QLatin1String("inner")) {
            for (CFMutableArray* outer : { &a, &b }) {
                // Builds the loop outer, middle, outer. Comparing a with b leads to the two
                // middles and from there back to the pair a and b.
                auto middle = std::make_shared<CFMutableArray>();
                middle->RawAppend(outer->GetReference());
                outer->Append(middle.get());
                inner << middle;
            }
        } else {
            // Two equal chains, each array the only element of the one before.
            for (CFMutableArray* outer : { &a, &b }) {
                CFMutableArray* last = outer;
                // Long enough that a comparison with one nested call per level would use up the
                // stack. Nothing in this shape is a cycle; it is the depth that has to be limited.
                for (int level = 0; level < 100000; ++level) {
                    auto next = std::make_shared<CFMutableArray>();
                    last->Append(next.get());
                    inner << next;
                    last = next.get();
                }
            }
        }
        // In the deep shape the two chains really are alike, so false there means that the
        // comparison gave up, not that it found a difference.
        QVERIFY(!a.Equals(&b));
        QVERIFY(!b.Equals(&a));
        // The same object equals itself whatever its shape, cycles and deep nesting included.
        QVERIFY(a.Equals(&a));
        // The cycles are broken by hand: counts that hold each other would never be given back.
        for (const auto& array : std::as_const(inner))
            array->RemoveAll();
        // The inner arrays were emptied first, while their wrappers still held the next ones, so
        // no release ran down the long chain. For the first two shapes there are no inner arrays,
        // and these two lines alone break the cycles.
        a.RemoveAll();
        b.RemoveAll();
    }

    // Guards the other side of the cycle check: ordinary nested arrays with equal content must not
    // be taken for cycles.
    void equalNestedArraysStayEqual()
    {
        CFMutableArray a;
        CFMutableArray b;
        for (CFMutableArray* outer : { &a, &b }) {
            CFMutableArray middle;
            // The temporary wrapper is gone after this statement; the count taken by the array
            // keeps the string alive.
            middle.Append(text("x").get());
            CFMutableArray empty;
            middle.Append(&empty);
            outer->Append(&middle);
            // The same array is added twice on purpose. The pair of middles is then met a second
            // time, side by side and not inside itself, and that must still compare as equal.
            outer->Append(&middle);
        }
        QVERIFY(a.Equals(&b));
        CFMutableArray c;
        c.Append(text("x").get());
        QVERIFY(!a.Equals(&c));
    }

    void mutableCopyOfAnArrayIsIndependent()
    {
        const auto a = text("a");
        const CFArray array({ a });
        // The copy has a list of its own but holds the same elements, so emptying it leaves the
        // first array at one element.
        const std::shared_ptr<CFMutableArray> copy = array.GetMutableCopy();
        copy->RemoveAll();
        QCOMPARE(copy->Count(), 0);
        QCOMPARE(array.Count(), 1);
    }

    void dictionaryFromWrappersMatchesKeysByEquality()
    {
        const auto keyA = text("a");
        const auto keyB = text("b");
        const auto one = number(1);
        const auto two = number(2);
        // Keys and values are paired by position: a with 1, b with 2.
        const CFDictionary dictionary({ keyA, keyB }, { one, two });
        QCOMPARE(dictionary.Count(), 2);
        // A different object with the same text as keyA; finding the value through it shows that
        // keys are compared by content, not by reference.
        const CFString otherA(QStringLiteral("a"));
        const auto found = std::dynamic_pointer_cast<CFNumber>(dictionary.Value(&otherA));
        QVERIFY(found);
        QCOMPARE(found->Value(), 1.0);
        QVERIFY(dictionary.HasKey(&otherA));
        // Asking whether a nil key exists simply answers false, while reading the value of a nil
        // key raises. The cast chooses between the pointer and the integer overload.
        QVERIFY(!dictionary.HasKey(static_cast<const CFObject*>(nullptr)));
        QVERIFY(!dictionary.HasKey(std::uintptr_t(0)));
        const CFString missing(QStringLiteral("z"));
        QVERIFY(!dictionary.Value(&missing));
        // A raw read reports a missing key as 0, where the wrapped read above gives a null
        // pointer.
        QCOMPARE(dictionary.RawValue(missing.Handle()), std::uintptr_t(0));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, dictionary.Value(nullptr));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFDictionary({ keyA }, { nullptr }));
        // Two keys with one value can't be paired, and this raises a different exception from a
        // nil element.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, CFDictionary({ keyA, keyB }, { one }));
    }

    void keysAndValuesStayAligned()
    {
        const auto keyA = text("a");
        const auto keyB = text("b");
        const auto one = number(1);
        const auto two = number(2);
        const QVector<std::uintptr_t> keys { keyA->GetReference(), keyB->GetReference() };
        const QVector<std::uintptr_t> values { one->GetReference(), two->GetReference() };
        const CFDictionary dictionary(keys, values, 2);
        // Starts with an entry already in it: the size of 2 expected below shows that the call
        // replaces the content of the lists and doesn't add to it.
        QList<std::shared_ptr<CFObject>> wrappedKeys { keyA };
        QList<std::shared_ptr<CFObject>> wrappedValues;
        dictionary.GetKeysAndValues(wrappedKeys, wrappedValues);
        QCOMPARE(wrappedKeys.size(), 2);
        QCOMPARE(wrappedValues.size(), 2);
        for (qsizetype i = 0; i < 2; ++i) {
            const QString key = std::dynamic_pointer_cast<CFString>(wrappedKeys[i])->Value();
            const double value = std::dynamic_pointer_cast<CFNumber>(wrappedValues[i])->Value();
            // The expected number is worked out from the key at the same index, so this loop
            // checks the pairing and doesn't depend on the order.
            QCOMPARE(value, key == QLatin1String("a") ? 1.0 : 2.0);
        }
        // Unlike the loop above, these two comparisons do require the order in which the entries
        // were given.
        QCOMPARE(dictionary.GetRawKeys(), keys);
        QCOMPARE(dictionary.GetRawValues(), values);
        QCOMPARE(dictionary.GetKeys().size(), 2);
        QCOMPARE(dictionary.GetValues().size(), 2);
        QVERIFY_THROWS_EXCEPTION(CFNilObjectException, CFDictionary(std::span<const std::uintptr_t>(), values, 2));
    }

    void mutableDictionaryEdits()
    {
        const auto keyA = text("a");
        const auto keyB = text("b");
        const auto one = number(1);
        const auto two = number(2);
        {
            CFMutableDictionary dictionary;
            dictionary.Value(keyA.get(), one.get());
            dictionary.Value(keyB.get(), two.get());
            QCOMPARE(dictionary.Count(), 2);
            // The dictionary takes a count of the key as well as of the value.
            QCOMPARE(keyA->GetRetainCount(), 2);
            QCOMPARE(one->GetRetainCount(), 2);
            dictionary.Value(keyA.get(), two.get()); // replacing lets the old value go
            QCOMPARE(one->GetRetainCount(), 1);
            // One for the wrapper and one for each of the two entries, a and b, that now hold this
            // number.
            QCOMPARE(two->GetRetainCount(), 3);
            dictionary.Value(keyA.get(), nullptr); // a nil value removes the key
            QCOMPARE(dictionary.Count(), 1);
            // Removing the entry gives back the count of the key too, not just that of the value.
            QCOMPARE(keyA->GetRetainCount(), 1);
            try {
                dictionary.Value(nullptr, one.get());
                QFAIL("no exception");
            } catch (const CFNilObjectException& e) {
                QCOMPARE(e.MethodName, QStringLiteral("Value"));
                QCOMPARE(e.ClassName, QStringLiteral("CFMutableDictionary"));
            }
            QVERIFY_THROWS_EXCEPTION(CFNilObjectException, dictionary.RemoveRaw(0));
            QVERIFY_THROWS_EXCEPTION(NilObjectException, dictionary.Remove(nullptr));

            // Taken while one entry, b, is left. Removing it from the copy must leave the source
            // dictionary with its entry.
            const std::shared_ptr<CFMutableDictionary> copy = dictionary.GetMutableCopy();
            copy->Remove(keyB.get());
            QCOMPARE(copy->Count(), 0);
            QCOMPARE(dictionary.Count(), 1);
            dictionary.RemoveAll();
            QCOMPARE(dictionary.Count(), 0);
        }
        // After the block both dictionaries are gone, and just the counts of the four wrappers
        // remain.
        for (const auto& object : { keyA, keyB, one, two })
            QCOMPARE(object->GetRetainCount(), 1);
    }

    void applyFunctionWithoutAnApplierRaises()
    {
        const CFMutableDictionary dictionary;
        try {
            // The dictionary is empty, so the missing applier is refused up front and not at the
            // first entry. The exception names CFDictionary even though the object is a
            // CFMutableDictionary.
            dictionary.ApplyFunction(nullptr, 0);
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            QCOMPARE(e.MethodName, QStringLiteral("ApplyFunction"));
            QCOMPARE(e.ClassName, QStringLiteral("CFDictionary"));
        }
    }
};

// As the Q_OBJECT class lives in this source file, its moc output is included right here, below
// the class.
PW_TEST_MAIN(tst_CFCollections)
#include "tst_CFCollections.moc"

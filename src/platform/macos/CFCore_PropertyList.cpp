// Reading an XML property list into core objects. The bytes come from outside: anything malformed gives
// no object and a message, never a partly built one, and nesting is limited.
#include "platform/macos/CFCore.h"

#include "platform/macos/CFCoreObjects.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <optional>

namespace CFCore {

using namespace detail;

namespace {

    // Parses an XML property list in one forward pass and builds the matching core objects by
    // recursive descent. value() picks a branch by element name, and array() and dictionary() call
    // it back one level deeper for their contents. The calls share the stream reader's position:
    // nextElement() leaves it on a start element, and value() must then read through the matching
    // end element, or the container would take a child's end for its own. The first failure is
    // kept in mError, which read() checks last, so a recorded error discards the result even where
    // a branch still returned an object.
    constexpr int kMaxDepth = 256;
    constexpr double kSecondsFrom1970To2001 = 978307200.0;

    // Owns one count of an object until it is handed on.
    class Owned {
    public:
        explicit Owned(Ref ref = 0)
            : mRef(ref)
        {
        }
        // Runs for an emptied holder too, so release() is called with 0 after take() or a move.
        ~Owned() { release(mRef); }
        Owned(Owned&& other) noexcept
            : mRef(std::exchange(other.mRef, 0))
        {
        }
        // Swapping hands the old reference to the other holder, whose destructor releases it.
        Owned& operator=(Owned&& other) noexcept
        {
            std::swap(mRef, other.mRef);
            return *this;
        }
        // Not copyable: two holders of one count would release it twice.
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        Ref get() const { return mRef; }
        // The caller takes the count; the 0 left behind keeps the destructor from releasing it
        // again.
        Ref take() { return std::exchange(mRef, 0); }

    private:
        Ref mRef;
    };

    class Reader {
    public:
        explicit Reader(const QByteArray& bytes)
            : mXml(bytes)
        {
        }

        // Accepts a value inside a plist element or a bare value as the root. error is written
        // only on failure, and the returned reference carries a count the caller must release.
        Ref read(QString& error)
        {
            Owned result;
            if (nextElement()) {
                if (mXml.name() == QLatin1String("plist")) {
                    // An empty plist element reaches its end element here, which nextElement()
                    // reports as false without a message, so the message is added.
                    if (nextElement())
                        result = value(1);
                    else
                        fail(QStringLiteral("the property list holds no value"));
                } else {
                    result = value(1);
                }
            } else if (mError.isEmpty()) {
                fail(QStringLiteral("no property list found"));
            }
            // Tests the message and not the result, because text() can record an error while its
            // caller still makes an object from what was read. On this path the destructor of
            // result releases that object.
            if (!mError.isEmpty()) {
                error = mError;
                return 0;
            }
            return result.take();
        }

    private:
        QXmlStreamReader mXml;
        QString mError;

        void fail(const QString& why)
        {
            // The first message wins: callers further up may fail as a consequence, and the line
            // number should stay that of the cause.
            if (mError.isEmpty())
                mError = QStringLiteral("Malformed property list at line %1: %2").arg(mXml.lineNumber()).arg(why);
        }

        // Moves to the next start element inside the current one; false at its end or on an error.
        bool nextElement()
        {
            // Comments, processing instructions and white space between elements are passed over.
            // An end element seen here belongs to the container, since each child has already read
            // its own.
            while (!mXml.atEnd()) {
                const QXmlStreamReader::TokenType token = mXml.readNext();
                if (token == QXmlStreamReader::StartElement)
                    return true;
                if (token == QXmlStreamReader::EndElement)
                    return false;
                if (token == QXmlStreamReader::Characters && !mXml.isWhitespace()) {
                    fail(QStringLiteral("unexpected text"));
                    return false;
                }
            }
            // atEnd() also turns true on a parse error, so only this check after the loop tells
            // broken XML from a finished document.
            if (mXml.hasError())
                fail(mXml.errorString());
            return false;
        }

        QString text()
        {
            // Reads up to and including the end element, as value() requires; a child element
            // counts as an error. Callers needn't test for failure, as the recorded message is
            // enough to make read() drop the object.
            const QString t = mXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (mXml.hasError())
                fail(mXml.errorString());
            return t;
        }

        Owned value(int depth)
        {
            // The top value has depth 1, so 256 arrays inside one another pass if the innermost is
            // empty, while a value inside that one would be at depth 257 and fails. The limit
            // bounds the recursion and with it the stack used.
            if (depth > kMaxDepth) {
                fail(QStringLiteral("nested too deeply"));
                return Owned();
            }
            const QString name = mXml.name().toString();
            if (name == QLatin1String("string"))
                return Owned(stringCreate(text()));
            if (name == QLatin1String("integer")) {
                bool ok = false;
                // Base 10 with outer white space dropped. A number outside the range of qint64
                // fails as well: 9223372036854775807 is read, one more is not.
                const qint64 n = text().trimmed().toLongLong(&ok);
                if (!ok) {
                    fail(QStringLiteral("not an integer"));
                    return Owned();
                }
                // The value goes in by address, so the number before it has to suit the variable's
                // type: 4 goes with the qint64 here, 6 with the double below.
                return Owned(numberCreate(4, &n));
            }
            if (name == QLatin1String("real")) {
                bool ok = false;
                const double d = text().trimmed().toDouble(&ok);
                if (!ok) {
                    fail(QStringLiteral("not a real number"));
                    return Owned();
                }
                return Owned(numberCreate(6, &d));
            }
            if (name == QLatin1String("true") || name == QLatin1String("false")) {
                const bool isTrue = name == QLatin1String("true");
                // The call is needed even for an empty element, because it moves the reader to the
                // end element. White space counts as text here, since nothing is trimmed.
                if (!text().isEmpty())
                    fail(QStringLiteral("a Boolean holds no text"));
                // The Boolean objects are shared, so a count is added for the Owned to give back.
                return Owned(retain(isTrue ? booleanTrue() : booleanFalse()));
            }
            if (name == QLatin1String("data")) {
                const QByteArray raw = text().toLatin1();
                auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded) {
                    fail(QStringLiteral("not Base64 data"));
                    return Owned();
                }
                return Owned(dataCreate(decoded.decoded.constData(), decoded.decoded.size()));
            }
            if (name == QLatin1String("date")) {
                const QDateTime when = QDateTime::fromString(text().trimmed(), Qt::ISODate);
                if (!when.isValid()) {
                    fail(QStringLiteral("not a date"));
                    return Owned();
                }
                // The milliseconds count from 1970 in UTC, and dividing by 1000.0 keeps fractions
                // of a second. 2001-01-02T00:00:00Z is 978393600 seconds, less 978307200 leaves
                // 86400.
                return Owned(dateCreate(when.toMSecsSinceEpoch() / 1000.0 - kSecondsFrom1970To2001));
            }
            if (name == QLatin1String("array"))
                return array(depth);
            if (name == QLatin1String("dict"))
                return dictionary(depth);
            fail(QStringLiteral("unknown element <%1>").arg(name));
            return Owned();
        }

        Owned array(int depth)
        {
            Owned result(arrayCreateMutable(objectArrayCallBacks()));
            while (nextElement()) {
                Owned element = value(depth + 1);
                // One failed element ends the whole array; what was gathered is released with
                // result.
                if (!element.get())
                    return Owned();
                // element releases its count at the end of this turn, so the array depends on its
                // callbacks to hold one of its own.
                arrayAppendValue(result.get(), element.get());
            }
            // nextElement() returns false both at the end of the array and on an error; only
            // mError tells them apart.
            return mError.isEmpty() ? std::move(result) : Owned();
        }

        Owned dictionary(int depth)
        {
            Owned result(dictionaryCreateMutable(objectKeyCallBacks(), objectValueCallBacks()));
            while (nextElement()) {
                // Entries alternate strictly between a key and its value. Two keys in a row get
                // past this test, but the second is then read as a value and fails as an unknown
                // element.
                if (mXml.name() != QLatin1String("key")) {
                    fail(QStringLiteral("a dictionary entry without its key"));
                    return Owned();
                }
                Owned key(stringCreate(text()));
                // If broken XML stopped the reader instead, that earlier message stays and this
                // one is ignored.
                if (!nextElement()) {
                    fail(QStringLiteral("a key without its value"));
                    return Owned();
                }
                Owned entry = value(depth + 1);
                if (!entry.get())
                    return Owned();
                dictionarySetValue(result.get(), key.get(), entry.get());
            }
            return mError.isEmpty() ? std::move(result) : Owned();
        }
    };

}

// Returns an object the caller must release, or 0. On failure a string may be left in errorString,
// which the caller must release too.
Ref propertyListCreateFromXMLData(Ref data, Ref* errorString)
{
    if (errorString)
        *errorString = 0;
    // A reference to anything but data gives 0 with no message, so callers can't count on a string
    // after each failure.
    if (typeOf(data) != dataTypeID())
        return 0;
    QString error;
    Reader reader(dataBytes(data, 0, dataLength(data)));
    const Ref result = reader.read(error);
    // The general text covers a result of 0 with no recorded error, as when a creating call itself
    // gave 0.
    if (!result && errorString)
        *errorString = stringCreate(error.isEmpty() ? QStringLiteral("Malformed property list") : error);
    return result;
}

}

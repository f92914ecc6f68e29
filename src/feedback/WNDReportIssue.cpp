// The exception report window and the report it builds.
#include "feedback/WNDReportIssue.h"

#include "controls/ControlFont.h"
#include "controls/LinkText.h"
#include "core/ApplicationFacts.h"
#include "core/LocalizedStrings.h"
#include "core/MakerSite.h"
#include "core/MakerSiteConnection.h"
#include "core/RuntimeExceptionPlus1.h"
#include "core/StringFunctions.h"
#include "core/kCommonStrings.h"
#include "feedback/MailMessage.h"
#include "feedback/SystemDescription.h"
#include "framework/Seams.h"
#include "framework/Services.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

// Asks the user about an exception and turns it into an e-mail report. reportUnhandled makes a
// window on the stack and calls askToSend, which runs it modally and afterwards looks at
// okayToSend, set by the two buttons' handlers. Only when that is true does it join the exception,
// the location, the machine's description and the typed text in reportBody and pass the result to
// MailMessage. The links get their addresses in their Open handlers, which must be connected
// before fitWidth measures them. This carriage return ends some of the report's lines, while
// others end with MailMessage::kEndOfLine.
const QChar kCR(13);

QString kExplanation()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.label0"),
        QStringLiteral(
            "An error occured while trying to perform the operation. You can send a detailed report by email to Zuno "
            "Software so that we can fix this issue for you as soon as possible. The information sent to Zuno Software "
            "includes your operating system, the kind of computer you are using and any details you specify below. "
            "Don't "
            "worry, no data has been lost and you should be able to continue using the software without problems."));
}

// A control with its text in the layout's "System" font at the size in pixels.
template <typename T> T* place(QWidget* parent, const char* name, const QString& text, const QRect& bounds, int size)
{
    // T needs a constructor taking text and then parent, as QLabel, QPushButton and LinkText are
    // used here. The parent owns the control, so no caller deletes it.
    auto* control = new T(text, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(bounds);
    control->setFont(ControlFont::make(QStringLiteral("System"), size));
    return control;
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds, int size)
{
    auto* label = place<QLabel>(parent, name, text, bounds, size);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Wide enough for the whole text in this platform's font, never past the description field's edge.
// Measuring polishes the link, which opens it: its host must be listening by then.
void fitWidth(LinkText* link)
{
    // The width from the layout is the lower bound and 441, the description field's width, the
    // upper. For StaticText3, laid out 250 wide, a hint of 200 keeps 250, 310 gives 310 and 500
    // gives 441. A layout width above 441 would break std::clamp, which needs its bounds in order.
    link->resize(std::clamp(link->sizeHint().width(), link->width(), 441), link->height());
}

}

WNDReportIssue::WNDReportIssue(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
            | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WNDReportIssue"));
    setWindowTitle(LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.Title"), QStringLiteral("Report Issue")));
    setWindowModality(Qt::ApplicationModal);
    resize(488, 321);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    iconCanvas = newLabel(this, "iconCanvas", QString(), { 27, 19, 32, 32 }, 12);
    iconCanvas->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    label0 = newLabel(this, "label0", kExplanation(), { 67, 14, 401, 109 }, 12);
    label0->setWordWrap(true);
    label3 = newLabel(this, "label3",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.label3"),
            QStringLiteral("Please describe what you were doing to lead to this error:")),
        { 27, 122, 400, 20 }, 12);

    bodyFld = new QPlainTextEdit(this);
    bodyFld->setObjectName(QStringLiteral("bodyFld"));
    bodyFld->setGeometry(27, 145, 441, 102);
    bodyFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    StaticText3 = place<LinkText>(this, "StaticText3",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.StaticText3"),
            QStringLiteral("Click Here for Trouble Shooting Tips if the problem persists")),
        { 27, 259, 250, 20 }, 10);
    LinkText1 = place<LinkText>(this, "LinkText1",
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.LinkText1"), QStringLiteral("Privacy Policy")),
        { 28, 278, 148, 20 }, 10);

    cancel = place<QPushButton>(this, "cancel", kCommonStrings::kCancel(), { 247, 281, 69, 20 }, 12);
    ok = place<QPushButton>(this, "ok",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDReportIssue.ok"), QStringLiteral("E-mail Report")),
        { 328, 281, 140, 20 }, 12);
    ok->setDefault(true);

    connect(cancel, &QPushButton::clicked, this, &WNDReportIssue::cancel_Action);
    connect(ok, &QPushButton::clicked, this, &WNDReportIssue::ok_Action);
    // Both links are connected before either is measured. The handlers also use the members
    // StaticText3 and LinkText1, so these must be assigned by now.
    connect(StaticText3, &LinkText::Open, this, &WNDReportIssue::StaticText3_Open);
    connect(LinkText1, &LinkText::Open, this, &WNDReportIssue::LinkText1_Open);
    fitWidth(StaticText3);
    fitWidth(LinkText1);
    // A build without a maker's site has no pages to point at.
    const bool site = Service<MakerSiteConnection>::get().available();
    StaticText3->setVisible(site);
    LinkText1->setVisible(site);
}

WNDReportIssue::~WNDReportIssue() = default;

void WNDReportIssue::reportUnhandled(const RuntimeException& exception)
{
    // The window can live on the stack because askToSend blocks until the user has answered and
    // the window does not delete itself on close.
    WNDReportIssue window;
    window.askToSend(exception, QStringLiteral("Unknown Source"));
}

void WNDReportIssue::askToSend(const RuntimeException& exception, const QString& location)
{
    const QString address = QLatin1String(MakerSite::kSupportEmail);
    const QString subject = reportSubject();
    // Cleared before each run, so that a yes from an earlier run of the same window cannot send
    // this report.
    okayToSend = false;
    // The close box rejects the dialog, which leaves okayToSend false like Cancel.
    Seams::dialogs().runModal(*this);
    if (okayToSend)
        MailMessage::open(address, subject, reportBody(exception, location, bodyFld->toPlainText()));
    close();
}

QString WNDReportIssue::reportSubject()
{
    const ApplicationFacts& facts = Service<ApplicationFacts>::get();
    return facts.ExecutableName() + QLatin1Char(' ') + facts.LongVersion() + QStringLiteral(" bug report");
}

// Needs no window, since everything comes in as arguments or from SystemDescription. The order is
// issue, stack trace, a dash, the exception's stack entries one to a line, location, system and
// description.
QString WNDReportIssue::reportBody(
    const RuntimeException& exception, const QString& location, const QString& description)
{
    const QString& eol = MailMessage::kEndOfLine;
    QString body = QStringLiteral("Issue: ") + RuntimeExceptionPlus1::type(exception) + kCR;
    body += RuntimeExceptionPlus1::stackTrace(exception) + eol;
    body += QStringLiteral("-") + eol;
    for (const QString& entry : exception.Stack())
        body += entry + eol;
    // The second return leaves an empty line after the location. An empty location, as the
    // one-argument askToSend passes, still gives the line with its label.
    body += QStringLiteral("Location: ") + location + kCR + kCR;
    // Both texts are empty exactly when the system gave no value.
    const QString os = SystemDescription::GetSystem();
    if (!os.isEmpty())
        body += QStringLiteral("OS: ") + os + kCR;
    const QString cpu = SystemDescription::GetCPU();
    if (!cpu.isEmpty())
        body += QStringLiteral("CPU: ") + cpu + kCR;
    // The return in front sets the description off by one empty line after an OS or CPU line. With
    // neither of them, it follows the two returns of the location and leaves two empty lines.
    body += kCR + QStringLiteral("Description: ") + description;
    return body;
}

QString WNDReportIssue::encodeURL(const QString& text)
{
    return StringFunctions::EncodeURL(text);
}

QString WNDReportIssue::typeOfCPU(int32_t code)
{
    return SystemDescription::typeOfCPU(code);
}

void WNDReportIssue::cancel_Action()
{
    // Set outright rather than left alone, so the answer does not depend on what the flag held
    // before.
    okayToSend = false;
    reject();
}

void WNDReportIssue::ok_Action()
{
    // The flag must be set before accept() ends the modal run, because askToSend reads it right
    // after that.
    okayToSend = true;
    accept();
}

void WNDReportIssue::StaticText3_Open()
{
    // The address is asked for when the link opens, not stored at construction, and left in sURL
    // for the link to use.
    StaticText3->sURL = Service<MakerSiteConnection>::get().url(QStringLiteral("/techsupport.php")).toString();
}

void WNDReportIssue::LinkText1_Open()
{
    LinkText1->sURL = Service<MakerSiteConnection>::get().url(QStringLiteral("/privacy.php")).toString();
}

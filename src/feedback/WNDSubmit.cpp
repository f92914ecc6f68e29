// The feedback form, its post and its e-mail fallback.
#include "feedback/WNDSubmit.h"

#include "controls/ControlFont.h"
#include "core/ApplicationFacts.h"
#include "core/LocalizedStrings.h"
#include "core/MakerSite.h"
#include "core/MakerSiteConnection.h"
#include "core/NetworkErrorText.h"
#include "core/StringFunctions.h"
#include "core/kCommonStrings.h"
#include "feedback/BetaModule.h"
#include "feedback/MailMessage.h"
#include "feedback/SystemDescription.h"
#include "framework/Logging.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Collects feedback in a form, posts it to the maker's site and falls back to an e-mail when the
// post is not confirmed. SubmitFeedback_Action shows the single window if a site is available.
// Send posts formFields() through formEncoded and stays disabled until socketsend_Finished, which
// takes every outcome and sorts it: an answer that was too long, an answer with an HTTP status, or
// a network error. A confirmed post closes the window; the other outcomes go to SendByEmailMsg,
// which offers emailBody() to the mail program. mReply is set exactly while a post is running, and
// the destructor uses it to end one.
const QString kEndpointPath = QStringLiteral("/submitreport.php");

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* newField(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(bounds);
    return field;
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    return button;
}

void makeSmall(QWidget* widget)
{
    widget->setFont(ControlFont::make(QStringLiteral("smallSystem"), 0));
}

QString dateText(const QDate& date)
{
    // A build date that is not known comes out as an empty text, so its field is still sent,
    // without a value.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Joins the pairs as name=value with & between them, in list order. Names and values are
// percent-encoded, so a & or = typed by the user cannot split a field: name "a b" and email "x&y"
// become name=a%20b&email=x%26y. A space becomes %20, not a plus sign.
QByteArray formEncoded(const QList<QPair<QString, QString>>& fields)
{
    QByteArray data;
    for (const auto& [name, value] : fields) {
        // Empty only before the first pair, since each pair adds at least its equals sign.
        if (!data.isEmpty())
            data += '&';
        data += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return data;
}

}

namespace BetaModule {

QString kSubmitFeedback()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "BetaModule.kSubmitFeedback"), QStringLiteral("Submit Feedback"));
}

bool SubmitFeedback_Action()
{
    // Without a maker's site the form would have nowhere to go, and the e-mail fallback is for failed posts.
    if (!Service<MakerSiteConnection>::get().available()) {
        Seams::dialogs().errorBox(kCommonStrings::kServiceNotAvailable() + QStringLiteral("\n\n")
            + kCommonStrings::kServiceNotAvailableExpl());
        return false;
    }
    // An open form is brought to the front with what the user has typed so far, because instance()
    // returns the same window until it is closed.
    WNDSubmit* window = WNDSubmit::instance();
    window->show();
    window->raise();
    window->activateWindow();
    return false;
}

}

WNDSubmit* WNDSubmit::instance()
{
    WNDSubmit* window = SingleWindows::find<WNDSubmit>();
    // The window deletes itself on close, so after a close the next call builds a fresh, empty
    // form.
    return window ? window : SingleWindows::hold(new WNDSubmit());
}

WNDSubmit::WNDSubmit()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WNDSubmit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(BetaModule::kSubmitFeedback());
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(376, 347);

    StaticText1 = newLabel(this, "StaticText1",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.StaticText1"), QStringLiteral("Name:")),
        { 20, 14, 100, 20 });
    txtName = newField(this, "txtName", { 92, 13, 264, 22 });
    StaticText2 = newLabel(this, "StaticText2",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.StaticText2"), QStringLiteral("Email:")),
        { 20, 47, 100, 20 });
    txtEmail = newField(this, "txtEmail", { 92, 45, 264, 22 });
    StaticText4 = newLabel(this, "StaticText4",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.StaticText4"), QStringLiteral("Type:")),
        { 20, 80, 100, 20 });
    popType = new QComboBox(this);
    popType->setObjectName(QStringLiteral("popType"));
    popType->setGeometry(92, 79, 264, 20);
    // The English name goes with each type, since the report names the type in English whatever is shown.
    const std::pair<const char*, const char*> types[] = {
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType0"), "N/A" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType1"), "Cosmetic Issue" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType2"), "Feature Request" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType3"), "Crash" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType4"), "Freeze" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType5"), "Documentation" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType6"), "Incorrect Functionality" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.popType7"), "website" },
    };
    // The order of the table is part of the post, since formFields sends the row's index as
    // typeid. "Crash" is row 3 and goes out as typeid 3 with type "Crash"; moving a row would
    // change the number for the same type. The English text is kept as the item's data, apart from
    // the text shown.
    for (const auto& [key, english] : types) {
        const QString englishText = QString::fromLatin1(english);
        popType->addItem(LocalizedStrings::lookup(key, englishText), englishText);
    }
    StaticText3 = newLabel(this, "StaticText3",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.StaticText3"), QStringLiteral("Details")),
        { 20, 111, 100, 20 });
    txtComment = new QPlainTextEdit(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setGeometry(20, 135, 336, 103);
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the details.
    txtComment->setTabChangesFocus(true);

    LBLSystemInfo = newLabel(this, "LBLSystemInfo", QString(), { 20, 250, 163, 44 });
    LBLSystemInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeSmall(LBLSystemInfo);

    PushButton2 = newButton(this, "PushButton2",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.PushButton2"), QStringLiteral("Close")),
        { 184, 293, 80, 20 });
    PushButton1 = newButton(this, "PushButton1",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.PushButton1"), QStringLiteral("Send")),
        { 276, 293, 80, 20 });
    PushButton1->setDefault(true);

    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(-1, 327, 500, 4);

    lblStatus = newLabel(this, "lblStatus", QString(), { 6, 332, 364, 14 });
    makeSmall(lblStatus);

    socketsend = new QNetworkAccessManager(this);
    socketsend->setObjectName(QStringLiteral("socketsend"));

    connect(PushButton1, &QPushButton::clicked, this, &WNDSubmit::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WNDSubmit::PushButton2_Action);

    // Filled here once; the posted and mailed values are asked for again at the time of sending.
    LBLSystemInfo_Open();
}

WNDSubmit::~WNDSubmit()
{
    // The post goes with the window; its answer is never handled.
    if (mReply) {
        // Must come before abort(), which emits finished at once and would run socketsend_Finished
        // on a window being destroyed. The reply itself is a child of socketsend and is deleted
        // with it.
        mReply->disconnect(this);
        mReply->abort();
    }
}

QString WNDSubmit::GetSystem()
{
    return SystemDescription::GetSystem();
}

QString WNDSubmit::GetCPU()
{
    return SystemDescription::GetCPU();
}

QString WNDSubmit::typeOfCPU(int32_t code)
{
    return SystemDescription::typeOfCPU(code);
}

void WNDSubmit::LBLSystemInfo_Open()
{
    LBLSystemInfo->setText(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kSystem"), QStringLiteral("System: "))
        + GetSystem() + MailMessage::kEndOfLine
        + LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kCPU"), QStringLiteral("CPU: "))
        + GetCPU());
}

// Reads the controls at the moment of the call, so the form must not be cleared before the post is
// built. Both the index and the English name of the chosen type are sent.
QList<QPair<QString, QString>> WNDSubmit::formFields() const
{
    const ApplicationFacts& facts = Service<ApplicationFacts>::get();
    const QDate today = QDate::currentDate();
    return {
        { QStringLiteral("name"), txtName->text() },
        { QStringLiteral("email"), txtEmail->text() },
        { QStringLiteral("typeid"), QString::number(popType->currentIndex()) },
        { QStringLiteral("type"), popType->currentData().toString() },
        { QStringLiteral("comment"), txtComment->toPlainText() },
        { QStringLiteral("application"), facts.ExecutableName() },
        { QStringLiteral("builddate"), dateText(facts.BuildDate()) },
        { QStringLiteral("version"), facts.LongVersion() },
        { QStringLiteral("OS"), GetSystem() },
        { QStringLiteral("CPU"), GetCPU() },
        { QStringLiteral("check"), QLatin1String(MakerSite::kFeedbackCheck) },
        { QStringLiteral("date"), dateText(today) },
    };
}

// Carries the same values as formFields except typeid and check. It reads the controls too, so
// SendByEmailMsg calls it before closing the window.
QString WNDSubmit::emailBody() const
{
    const ApplicationFacts& facts = Service<ApplicationFacts>::get();
    const QString& eol = MailMessage::kEndOfLine;
    return QStringLiteral("Name: ") + txtName->text() + eol + QStringLiteral("email: ") + txtEmail->text() + eol
        + QStringLiteral("type: ") + popType->currentData().toString() + eol + QStringLiteral("comment: ")
        + txtComment->toPlainText() + eol + QStringLiteral("application: ") + facts.ExecutableName() + eol
        + QStringLiteral("builddate ") + dateText(facts.BuildDate()) + eol + QStringLiteral("version: ")
        + facts.LongVersion() + eol + QStringLiteral("OS: ") + GetSystem() + eol + QStringLiteral("CPU: ") + GetCPU()
        + eol + QStringLiteral("date: ") + dateText(QDate::currentDate()) + eol;
}

void WNDSubmit::PushButton1_Action()
{
    // A post is still running; mReply becomes null again in socketsend_Finished.
    if (mReply)
        return;
    const MakerSiteConnection& site = Service<MakerSiteConnection>::get();
    QNetworkRequest request(site.url(kEndpointPath));
    request.setSslConfiguration(site.sslConfiguration());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // A redirect is not followed, so the form's contents go to this address alone. A 302 then
    // arrives as a plain status and counts as a failed post.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Counts time without any data moving, not the whole post, so a slow transfer that keeps going
    // is not cut off. When it runs out, Qt aborts the reply and finished follows.
    request.setTransferTimeout(kInactivityMilliseconds);
    // A second post of the same form would only duplicate the report, so Send waits for the answer.
    PushButton1->setEnabled(false);
    // Left over from an earlier attempt, a true value would make this post count as too long
    // whatever the answer.
    mReplyTooLarge = false;
    mReply = socketsend->post(request, formEncoded(formFields()));
    // The answer is a short confirmation: Qt stops reading once a little more than that is in, and the
    // post ends there, so a server cannot fill the memory.
    mReply->setReadBufferSize(kMaxAnswerBytes + 1);
    connect(mReply, &QNetworkReply::readyRead, this, [this] {
        // The buffer holds one byte more than the limit so that this test can tell the cases
        // apart: 4096 bytes waiting are accepted, 4097 are too many. The bytes stay unread until
        // finished, so bytesAvailable() is the length so far.
        if (mReply && mReply->bytesAvailable() > kMaxAnswerBytes) {
            // Set before abort(), which emits finished at once; socketsend_Finished must already
            // see the flag to report the length and not a cancelled connection.
            mReplyTooLarge = true;
            mReply->abort();
        }
    });
    // Emitted once the TLS handshake is done, so the status line changes before any answer has
    // come.
    connect(mReply, &QNetworkReply::encrypted, this, &WNDSubmit::socketsend_Connected);
    connect(mReply, &QNetworkReply::finished, this, &WNDSubmit::socketsend_Finished);
}

void WNDSubmit::PushButton2_Action()
{
    close();
}

void WNDSubmit::socketsend_Connected()
{
    lblStatus->setText(kBetaConnected());
}

// The single end of a post, whether it was answered, failed, timed out or was aborted for its
// length. Everything needed from the reply is read here and passed on as plain values, so the
// handlers do not touch the reply.
void WNDSubmit::socketsend_Finished()
{
    QNetworkReply* reply = mReply;
    // Cleared before the handlers run, because they may open a message box or close the window. By
    // then the post counts as over: Send works again and the destructor has nothing to abort.
    mReply = nullptr;
    if (!reply)
        return;
    // The reply is the sender of the signal being handled, so it may not be deleted directly here.
    reply->deleteLater();
    PushButton1->setEnabled(true);
    if (mReplyTooLarge) {
        SendByEmailMsg();
        // SendByEmailMsg closes the window when the user agrees to the e-mail; the error is shown
        // just when the form has stayed open.
        if (isVisible())
            lblStatus->setText(kBetaError() + NetworkErrorText::kAnswerTooLarge());
        return;
    }
    // Without an HTTP answer, as when the host is not found, the attribute is invalid and the
    // network error is reported. A 404 also sets an error in the reply, but it has a status, so
    // the user sees the number.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        socketsend_PageReceived(status.toInt(), QString::fromUtf8(reply->readAll()));
    else
        socketsend_Error(int32_t(reply->error()));
}

void WNDSubmit::socketsend_PageReceived(int32_t status, const QString& body)
{
    if (status == 200) {
        // Only the first character after trimming counts: "1" with a line break after it is a
        // confirmation, an empty body or an error text is not. A status of 200 alone does not
        // prove that the report was taken.
        if (StringFunctions::TrimWhiteSpaces(body).startsWith(QLatin1Char('1'))) {
            lblStatus->setText(kBetaSent());
            close();
        } else {
            SendByEmailMsg();
        }
        return;
    }
    // Any status other than 200 ends here, other 2xx codes included. The question comes first and
    // the error text after it, if the form is still open.
    SendByEmailMsg();
    if (isVisible())
        lblStatus->setText(kBetaError() + QString::number(status));
}

// The code is a QNetworkReply::NetworkError passed as a number; it is logged as it is and turned
// back into the enum for the user's text.
void WNDSubmit::socketsend_Error(int32_t code)
{
    qCWarning(lcFeedback) << "the feedback could not be posted, network error" << code;
    SendByEmailMsg();
    if (isVisible())
        lblStatus->setText(kBetaError() + NetworkErrorText::text(QNetworkReply::NetworkError(code)));
}

// Asks whether to send the feedback by e-mail and waits for the answer. Yes opens the message in
// the mail program and closes the form.
void WNDSubmit::SendByEmailMsg()
{
    MessageRequest box;
    box.message = kBetaSendByEmail();
    box.explanation = kBetaSendEmailExpl();
    box.actionCaption
        = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kYes"), QStringLiteral("Yes"));
    box.cancelCaption = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kNo"), QStringLiteral("No"));
    box.cancelVisible = true;
    box.icon = MessageRequest::Question;
    // Any other answer leaves the form open with its contents, and since socketsend_Finished has
    // enabled Send again, the user can retry.
    if (Seams::dialogs().showMessage(box) != MessageAnswer::Action)
        return;
    const ApplicationFacts& facts = Service<ApplicationFacts>::get();
    const QString subject
        = facts.ExecutableName() + QLatin1Char(' ') + facts.LongVersion() + QStringLiteral(" feedback");
    MailMessage::open(QLatin1String(MakerSite::kSupportEmail), subject, emailBody());
    close();
}

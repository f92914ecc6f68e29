// The feedback form: name, e-mail address, kind of feedback and details, posted over https as a form to
// the maker's report endpoint with the application's and the machine's description. When the endpoint does
// not confirm, the user is offered the same text as an e-mail. One window at a time; closing destroys it
// and ends a post in progress.
#pragma once

#include "core/LocalizedStrings.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;

class WNDSubmit : public QDialog {
    Q_OBJECT
public:
    // The existing window, or a new hidden one.
    static WNDSubmit* instance();
    ~WNDSubmit() override;

    // Each text's key and its English text.
    static constexpr LocalizedStrings::Entry kTexts[] = {
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kBetaConnected"), "Connected" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kBetaSent"), "Sent..." },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kBetaError"), "Unable To Send. Error: " },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kBetaSendByEmail"), "Would You Like to Send the Report By Email" },
        { QT_TRANSLATE_NOOP("Plotweave", "WNDSubmit.kBetaSendEmailExpl"),
            "Your default email client will be opened and you will be able to send the report by email" },
    };
    static constexpr LocalizedStrings::Text<kTexts> kBetaConnected { "WNDSubmit.kBetaConnected" };
    static constexpr LocalizedStrings::Text<kTexts> kBetaSent { "WNDSubmit.kBetaSent" };
    static constexpr LocalizedStrings::Text<kTexts> kBetaError { "WNDSubmit.kBetaError" };
    static constexpr LocalizedStrings::Text<kTexts> kBetaSendByEmail { "WNDSubmit.kBetaSendByEmail" };
    static constexpr LocalizedStrings::Text<kTexts> kBetaSendEmailExpl { "WNDSubmit.kBetaSendEmailExpl" };

    // The endpoint gives up after this long without any data moving.
    static constexpr int kInactivityMilliseconds = 30000;
    // The endpoint answers "1" or a short text; a longer answer is refused as a failed post.
    static constexpr qint64 kMaxAnswerBytes = 4096;

    // The twelve form fields in their order, read from the controls, the application and the system now.
    QList<QPair<QString, QString>> formFields() const;
    // The fallback e-mail's ten lines.
    QString emailBody() const;

    static QString GetSystem();
    static QString GetCPU();
    static QString typeOfCPU(int32_t code);

private:
    WNDSubmit();
    void LBLSystemInfo_Open();
    void PushButton1_Action();
    void PushButton2_Action();
    void socketsend_Connected();
    void socketsend_PageReceived(int32_t status, const QString& body);
    void socketsend_Error(int32_t code);
    void socketsend_Finished();
    void SendByEmailMsg();

    QLabel* StaticText1;
    QLineEdit* txtName;
    QLabel* StaticText2;
    QLineEdit* txtEmail;
    QLabel* StaticText4;
    QComboBox* popType;
    QLabel* StaticText3;
    QPlainTextEdit* txtComment;
    QLabel* LBLSystemInfo;
    QPushButton* PushButton2;
    QPushButton* PushButton1;
    QFrame* Separator1;
    QLabel* lblStatus;
    QNetworkAccessManager* socketsend;
    QPointer<QNetworkReply> mReply;
    bool mReplyTooLarge = false;
};

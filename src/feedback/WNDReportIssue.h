// The exception report window: tells the user that an operation failed, offers the support and privacy
// pages, takes a description and, on "E-mail Report", hands a complete report to the user's mail program.
// The program itself sends nothing. One window per unhandled exception; it is gone when askToSend returns.
#pragma once

#include "framework/RuntimeException.h"

#include <QDialog>
#include <cstdint>

class LinkText;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class WNDReportIssue : public QDialog {
    Q_OBJECT
public:
    explicit WNDReportIssue(QWidget* parent = nullptr);
    ~WNDReportIssue() override;

    // The application's unhandled-exception handler: a report window for the exception, located at
    // "Unknown Source". Returns when the window has closed.
    static void reportUnhandled(const RuntimeException& exception);

    // Runs the window modally; after "E-mail Report" opens the report as a mailto: URL. The window is
    // closed in every case.
    void askToSend(const RuntimeException& exception, const QString& location);
    void askToSend(const RuntimeException& exception) { askToSend(exception, QString()); }

    // The report's subject: "<executable> <long version> bug report".
    static QString reportSubject();
    // The report's text before escaping; the OS and CPU lines are left out when the system gives no value.
    static QString reportBody(const RuntimeException& exception, const QString& location, const QString& description);

    static QString encodeURL(const QString& text);
    static QString typeOfCPU(int32_t code);

private:
    void cancel_Action();
    void ok_Action();
    void StaticText3_Open();
    void LinkText1_Open();

    bool okayToSend = false;

    QLabel* iconCanvas;
    QLabel* label0;
    QLabel* label3;
    QPlainTextEdit* bodyFld;
    LinkText* StaticText3;
    LinkText* LinkText1;
    QPushButton* cancel;
    QPushButton* ok;
};

// The program's style: a standard icon is asked of the style underneath only when it is first used, then
// looks exactly as that style's own; the menu bar and a tool bar that do not overflow ask for none.
#include "framework/DeferredIconStyle.h"
#include "support/TestMain.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace {

// The platform's default style, counting the standard icons asked of it.
class CountingStyle final : public QProxyStyle {
public:
    mutable QList<StandardPixmap> asked;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        asked.append(which);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

QImage painted(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode);
    return image;
}

}

class tst_DeferredIconStyle : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void looksAsTheStyleUnderneath_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("withOption"); // a plain option, right to left
        QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("tool bar extension, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton) << true;
        QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning) << false;
        QTest::newRow("folder") << int(QStyle::SP_DirOpenIcon) << false;
        QTest::newRow("title bar close (a picture of its own)") << int(QStyle::SP_TitleBarCloseButton) << false;
        QTest::newRow("arrow") << int(QStyle::SP_ArrowBack) << true;
    }
    void looksAsTheStyleUnderneath()
    {
        QFETCH(int, which);
        QFETCH(bool, withOption);
        const auto pixmap = QStyle::StandardPixmap(which);
        QStyleOption option;
        option.direction = Qt::RightToLeft;
        const QStyleOption* given = withOption ? &option : nullptr;
        DeferredIconStyle deferred;
        const QIcon direct = deferred.baseStyle()->standardIcon(pixmap, given);
        const QIcon icon = deferred.standardIcon(pixmap, given);
        QCOMPARE(icon.isNull(), direct.isNull());
        QCOMPARE(icon.availableSizes(), direct.availableSizes());
        for (const QSize size : { QSize(8, 8), QSize(16, 16), QSize(20, 12), QSize(48, 48) }) {
            QCOMPARE(icon.actualSize(size), direct.actualSize(size));
            QCOMPARE(icon.pixmap(size).toImage(), direct.pixmap(size).toImage());
            QCOMPARE(icon.pixmap(size, QIcon::Disabled).toImage(), direct.pixmap(size, QIcon::Disabled).toImage());
            QCOMPARE(painted(icon, size, QIcon::Normal), painted(direct, size, QIcon::Normal));
        }
    }

    void askedOnlyAtFirstUse()
    {
        auto* counting = new CountingStyle;
        DeferredIconStyle deferred(counting);
        const QIcon icon = deferred.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QIcon copy = icon;
        QVERIFY(counting->asked.isEmpty());
        QVERIFY(!copy.isNull());
        QCOMPARE(counting->asked, QList { QStyle::SP_ToolBarHorizontalExtensionButton });
        QVERIFY(!icon.pixmap(16).isNull());
        // Copies share the icon made; one changed afterwards changes alone, and nothing is asked again.
        copy.addPixmap(QPixmap(4, 4));
        QVERIFY(copy.availableSizes().contains(QSize(4, 4)));
        QVERIFY(!icon.availableSizes().contains(QSize(4, 4)));
        QCOMPARE(counting->asked.size(), 1);

        // An option larger than a plain one lives only for the call: that icon is made at once.
        QStyleOptionButton button;
        deferred.standardIcon(QStyle::SP_DialogOkButton, &button);
        QCOMPARE(counting->asked.size(), 2);
    }

    void styleGoneLeavesNoPicture()
    {
        auto* deferred = new DeferredIconStyle;
        const QIcon icon = deferred->standardIcon(QStyle::SP_MessageBoxWarning);
        delete deferred;
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(16).isNull());
    }

    // The menu bar and a tool bar ask for their extension icons at construction; shown without
    // overflowing, they never look at them, and the menu bar that overflows shows the style's own.
    void barsThatFitAskForNoIcon()
    {
        const QString before = QApplication::style()->name();
        auto* counting = new CountingStyle;
        QApplication::setStyle(new DeferredIconStyle(counting));
        {
            QMainWindow window;
            window.menuBar()->addMenu(QStringLiteral("File"));
            window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Go"));
            window.resize(400, 300);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab();
            QVERIFY2(counting->asked.isEmpty(), qPrintable(QString::number(counting->asked.size())));

            // Squeezed until its titles overflow, the menu bar shows its extension with the style's icon.
            for (const char* title : { "Edit", "Tools", "View", "Window", "Help" })
                window.menuBar()->addMenu(QLatin1String(title));
            window.setMinimumSize(0, 0);
            window.resize(90, 300);
            window.grab();
            auto* extension = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            QVERIFY(extension);
            QVERIFY(extension->isVisible());
            QVERIFY(counting->asked.contains(QStyle::SP_ToolBarHorizontalExtensionButton));
            const QIcon expected
                = counting->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
            QCOMPARE(extension->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
        }
        QApplication::setStyle(QStyleFactory::create(before));
    }
};

PW_TEST_MAIN(tst_DeferredIconStyle)
#include "tst_DeferredIconStyle.moc"

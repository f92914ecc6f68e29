// A standard icon that asks the style for its pictures at its first use, then answers as that icon does.
#include "framework/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : mStyle(style)
        , mWhich(which)
        , mHasOption(option != nullptr)
        , mWidget(widget)
    {
        if (option)
            mOption = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rect is already aligned to the actual size, so centring it again moves nothing.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The engine answers in device pixels; the icon's own ratio is applied by whoever asked.
        return icon().pixmap(size, 1.0, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }

private:
    QIcon& icon()
    {
        if (!mMade) {
            mMade = true;
            // A style gone since (replaced by another) leaves no picture rather than a dangling one.
            if (mStyle)
                mIcon = mStyle->standardIcon(mWhich, mHasOption ? &mOption : nullptr, mWidget);
        }
        return mIcon;
    }

    QPointer<QStyle> mStyle;
    QStyle::StandardPixmap mWhich;
    bool mHasOption;
    QStyleOption mOption;
    QPointer<const QWidget> mWidget;
    bool mMade = false;
    QIcon mIcon;
};

}

DeferredIconStyle::DeferredIconStyle() = default;

DeferredIconStyle::DeferredIconStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    // A plain option is kept as a copy; a larger one (a button's, a title bar's) is only valid during the
    // call, so that icon is made at once.
    if (option && (option->type != QStyleOption::SO_Default || option->version != QStyleOption::Version))
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
}

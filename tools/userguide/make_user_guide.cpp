// Prints the user guide, written as HTML, into the PDF that Help > ZUNO Plotweave Help opens. Run at build
// time: make_user_guide <guide.html> <guide.pdf>.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: make_user_guide <guide.html> <guide.pdf>\n";
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    QTextDocument guide;
    guide.setHtml(QString::fromUtf8(source.readAll()));
    // Written beside the target and moved over it, so a failed run leaves no half guide behind.
    const QString partial = args.at(2) + QStringLiteral(".part");
    {
        QPdfWriter pdf(partial);
        pdf.setTitle(QStringLiteral("ZUNO Plotweave User Guide"));
        pdf.setCreator(QStringLiteral("ZUNO Plotweave"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        guide.print(&pdf);
    }
    QFile::remove(args.at(2));
    if (!QFile::rename(partial, args.at(2))) {
        QTextStream(stderr) << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}

// The yardstick of the start-up benchmark: the smallest Qt program that shows one main window. It says
// "window shown" on its first paint and quits at once.
#include <QApplication>
#include <QMainWindow>
#include <QTextStream>
#include <QTimer>

namespace {

class Window : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        if (!mShown) {
            mShown = true;
            QTextStream(stderr) << "window shown\n";
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool mShown = false;
};

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.resize(834, 572);
    window.show();
    return QApplication::exec();
}

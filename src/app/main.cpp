// Program entry: starts the application; until the application shell exists it only says so.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "Plotweave: the editor window is not built yet.\n";
    return 0;
}

// The yardstick: the least Qt Widgets program, one empty window of the welcome screen's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(704, 603);
    window.show();
    return QApplication::exec();
}

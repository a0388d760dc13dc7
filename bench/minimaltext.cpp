// The floor for a screen that shows words: the empty window of minimal.cpp with one line of text
// in the default font, so that the font database starts and one line is shaped and drawn.
#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(704, 603);
    QLabel line(u"Análisis financiero por razones"_s, &window);
    line.move(24, 24);
    window.show();
    return QApplication::exec();
}

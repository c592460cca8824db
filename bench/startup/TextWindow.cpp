// A second yardstick: the bare window with one line of Cyrillic text, so that the share of
// start-up that any window with text pays (font database, shaping) can be told apart.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.setGeometry(270, 366, 706, 245);
    auto* label = new QLabel(QStringLiteral("Бинарные операции"), &window);
    label->move(24, 11);
    label->adjustSize();
    window.show();
    return application.exec();
}

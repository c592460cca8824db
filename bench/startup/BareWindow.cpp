// The yardstick of the start-up benchmark: an empty Qt Widgets window of the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(270, 366, 706, 245);
    window.show();
    return application.exec();
}

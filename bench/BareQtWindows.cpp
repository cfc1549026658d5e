// The anchor of the start-up benchmark: a bare Qt 6 Widgets program with the same two
// windows in the same places, a panel with three buttons and a slider, and a 500 x 500
// white picture. Whatever the program does beyond this before its windows show is its own.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget drawing;
    drawing.setWindowTitle("Movies");
    drawing.move(263, 107);
    drawing.resize(500, 500);
    QImage white(500, 500, QImage::Format_RGB32);
    white.fill(Qt::white);
    QLabel picture(&drawing);
    picture.setPixmap(QPixmap::fromImage(white));
    picture.resize(500, 500);
    drawing.show();

    QWidget panel;
    panel.setWindowTitle("Control Panel");
    panel.move(38, 106);
    panel.resize(217, 165);
    int top = 7;
    for (const char* caption : {"Triangle", "Movies", "Exit"}) {
        auto* button = new QPushButton(caption, &panel);
        button->setGeometry(7, top, 72, 26);
        top += 32;
    }
    QObject::connect(panel.findChildren<QPushButton*>().back(), &QPushButton::clicked, &app, &QApplication::quit);
    auto* slider = new QSlider(Qt::Vertical, &panel);
    slider->setGeometry(112, 20, 45, 111);
    slider->setRange(1, 10);
    panel.show();
    return app.exec();
}

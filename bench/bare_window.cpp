// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the quiz's start-up and memory: a bare Qt Widgets window of the
// quiz's size holding one label, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тавролин"));
    window.setFixedSize(889, 565);
    QLabel label(QStringLiteral("Выбери картинку"), &window);
    label.move(88, 16);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: MIT
// The yardstick for Kumi16's start-up: the least Qt Widgets window with the
// same client size, the same menu and one line of Russian text. It is built
// with the same flags and started the same way by bench_startup.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Минимальное окно");

    QMenu* menu = window.menuBar()->addMenu("Кумихимо");
    for (const char* item : {"Открыть", "Сохранить", "Сохранить как...", "-", "Как плести?",
                             "Видеоурок", "-", "-", "Выход"}) {
        if (QString(item) == "-")
            menu->addSeparator();
        else
            menu->addAction(item);
    }

    auto* text = new QLabel("<<< - Выбираете цвет слева и кликаете на ячейки.");
    text->setFixedSize(683, 528);  // Kumi16's client area
    window.setCentralWidget(text);
    window.show();
    return app.exec();
}

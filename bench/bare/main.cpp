// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of this platform for start-up and memory: the least a Qt Widgets
// program does to put a window of Frakcik's size on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Okno"));
    window.setFixedSize(489, 168);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The same bare window with one line of text. Any window that shows text
// starts fontconfig and Qt's font database before its first paint; this
// second yardstick shows how much of Frakcik's start-up is that alone.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Okno"));
    window.setFixedSize(489, 168);
    QLabel label(QStringLiteral("Frakcik"), &window);
    window.show();
    return app.exec();
}

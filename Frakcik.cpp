// Frakcik: step-by-step arithmetic on common fractions for school pupils.
// The main block: the application object, the one window, the message loop.

#include "Glowny.h"
#include "platform/Aplikacja.h"
#include "platform/Jezyk.h"

#include <QIcon>

int main(int argc, char** argv) {
    platform::Aplikacja app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/obrazki/frakcik.png")));
    // Before the window, whose form is translated as it is built.
    platform::installTranslations();
    TGlowna Glowna;
    Glowna.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Frakcik: step-by-step arithmetic on common fractions for school pupils.
// The main block: the application object, the one window, the message loop.

#include "Cwiczenia.h"
#include "Glowny.h"
#include "KartaCwiczen.h"
#include "WierszPolecen.h"
#include "platform/Aplikacja.h"
#include "platform/Ekran.h"
#include "platform/Jezyk.h"
#include "platform/Komunikaty.h"
#include "platform/Obrazki.h"

int main(int argc, char** argv) {
    // A worksheet from the command line needs no display at all.
    if (karty::dlaWierszaPolecen(argc, argv))
        return karty::wierszPolecen(argc, argv);
    platform::DisplayGuard guard; // a display that cannot be reached: one line, exit 1
    platform::Aplikacja app(argc, argv);
    guard.release();
    app.setWindowIcon(platform::ikona(QStringLiteral(":/obrazki/frakcik.png")));
    // Before the window, whose form is translated as it is built. A
    // --jezyk the program does not speak gives way to the next source and
    // is told of once the window shows.
    const std::optional<QString> jezyk = platform::languageArgument(app.arguments().mid(1));
    platform::installTranslations(jezyk);
    TGlowna Glowna;
    dolaczCwiczenia(Glowna);        // F2: the practice window
    karty::dolaczDoCwiczen(Glowna); // its "Karta pracy" and Ctrl+P
    Glowna.show();
    if (jezyk && !platform::programLanguages().contains(*jezyk))
        platform::showError(&Glowna, karty::bladJezyka(*jezyk),
                            QCoreApplication::translate("TGlowna", "Błąd"));
    // `frakcik --cwiczenia`: the practice window in front of the main one.
    if (app.arguments().contains(QStringLiteral("--cwiczenia")))
        platform::guarded([&] { TCwiczenia::otworz(Glowna); });
    return app.exec();
}

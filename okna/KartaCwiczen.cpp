// SPDX-License-Identifier: GPL-3.0-or-later
#include "KartaCwiczen.h"

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "Glowny.h"
#include "OknoKarty.h"
#include "OknoKartyMowa.h"
#include "platform/Aplikacja.h"
#include "platform/SpeedButton.h"

#include <QChildEvent>
#include <QCoreApplication>

namespace karty {
namespace {

const char* const kDolaczona = "frakcikKartaPracy";

// Watches the main window for its practice window: that is made where F2 is
// pressed, and gets the button once it is complete (polished), not while its
// constructor still runs.
class Obserwator : public QObject {
public:
    explicit Obserwator(TGlowna& glowna) : QObject(&glowna) { glowna.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* okno = qobject_cast<TCwiczenia*>(static_cast<QChildEvent*>(event)->child()))
                dolaczKarte(*okno);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void dolaczKarte(TCwiczenia& okno) {
    if (okno.property(kDolaczona).toBool())
        return;
    okno.setProperty(kDolaczona, true);
    auto* przycisk = new SpeedButton(&okno);
    przycisk->setObjectName(QStringLiteral("KartaPracy"));
    przycisk->setText(QCoreApplication::translate("KartaPracy", "Karta pracy"));
    przycisk->setShortcut(Qt::CTRL | Qt::Key_P);
    przycisk->setAccessibleName(przycisk->text());
    okno.dodajPrzycisk(przycisk); // under "Pokaż krok", right of the task
    przycisk->show();
    TCwiczenia* o = &okno;
    QObject::connect(przycisk, &QAbstractButton::clicked, o, [o] {
        platform::guarded([o] {
            const QString plik =
                zrobKarte(o, o->dzialanie(), o->poziom(), o->mieszane(), o->metoda());
            if (!plik.isEmpty())
                dostepnosc::Oglos(*o->raport(), zdanieZapisu(plik));
        });
    });
}

void dolaczDoCwiczen(TGlowna& glowna) {
    new Obserwator(glowna);
}

} // namespace karty

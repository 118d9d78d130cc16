// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlownyMowa.h"

#include "Dostepnosc.h"
#include "Glowny.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <utility>

namespace mowa {
namespace {

const char* const kWynik = "frakcikOstatniWynik";
const char* const kPodpowiedz = "frakcikPodpowiedzEscape";

const char* const kCisza = "frakcikCisza";

// Set while a calculation starts: the window's focus then is the one that
// calculation gives it. After a box the window takes the focus back on its
// activation, which a reader needs to hear to follow the keys again.
bool g_obliczenie = false;
// The edit a box is about, to be named once the window has the focus back.
QString g_poKomunikacie;

void filtr(QAccessibleEvent* zdarzenie);
void nazwijPoKomunikacie(TGlowna& glowna);

// To the platform's bridge: Qt sends an event there only while no handler
// is installed.
void dalej(QAccessibleEvent* zdarzenie) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(zdarzenie);
    QAccessible::installUpdateHandler(&filtr);
}

// What reaches the platform's reader, but for the two kinds of event above.
void filtr(QAccessibleEvent* zdarzenie) {
    if (zdarzenie->type() == QAccessible::Focus && std::exchange(g_obliczenie, false)) {
        if (auto* glowna = qobject_cast<TGlowna*>(zdarzenie->object())) {
            // The reader is given a nameless object of the window instead,
            // which it says nothing of; so it no longer holds the control
            // left as the focused one, and names it when it comes back.
            if (auto* cisza = glowna->findChild<QWidget*>(QLatin1String(kCisza))) {
                QAccessibleEvent zamiast(cisza, QAccessible::Focus);
                dalej(&zamiast);
            }
            return;
        }
    }
    if (zdarzenie->type() == QAccessible::Focus && !g_poKomunikacie.isEmpty()) {
        auto* widget = qobject_cast<QWidget*>(zdarzenie->object());
        if (auto* glowna = qobject_cast<TGlowna*>(widget)) {
            dalej(zdarzenie);
            nazwijPoKomunikacie(*glowna);
            return;
        }
        // Another control of the window took the focus: the reader names it.
        if (widget && qobject_cast<TGlowna*>(widget->window()))
            g_poKomunikacie.clear();
    }
    if (zdarzenie->type() == QAccessible::TextUpdated) {
        const auto* zmiana = static_cast<QAccessibleTextUpdateEvent*>(zdarzenie);
        if (zmiana->textRemoved() == zmiana->textInserted())
            return;
    }
    dalej(zdarzenie);
}

QString przetlumacz(const char* tekst) {
    return QCoreApplication::translate("TGlowna", tekst);
}

// A digit or Return typed while the result is shown reaches the window,
// where nothing takes it: the pupil is told once per result how to go on.
// Also names the edit a box was about when the window is active again.
class Podpowiedz : public QObject {
public:
    Podpowiedz(TGlowna& glowna, QLabel& raport)
        : QObject(&glowna), m_glowna(glowna), m_raport(raport) {
        setObjectName(QLatin1String(kPodpowiedz));
        glowna.installEventFilter(this);
    }
    void nowyWynik() { m_powiedziane = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_glowna && event->type() == QEvent::WindowActivate)
            poPowrocie();
        if (watched == &m_glowna && event->type() == QEvent::KeyPress && !m_powiedziane &&
            wynikPokazany()) {
            const int c = Edit::typedCharacter(*static_cast<QKeyEvent*>(event));
            if ((c >= '0' && c <= '9') || c == 13) {
                m_powiedziane = true;
                platform::guarded([this] {
                    dostepnosc::Oglos(m_raport,
                                      przetlumacz(QT_TRANSLATE_NOOP(
                                          "TGlowna", "Naciśnij Escape, aby wpisać nowe liczby.")));
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

public:
    // The window back after a box, active again or (where no window manager
    // activates it) told to the reader as the focus: if the window itself
    // holds the focus (a calculation's box), the edit the box was about is
    // named after the window; an edit holding it is named by the reader.
    void poPowrocie() {
        if (g_poKomunikacie.isEmpty())
            return;
        const QString nazwa = std::exchange(g_poKomunikacie, {});
        QWidget* fokus = m_glowna.focusWidget();
        if (fokus && fokus != &m_glowna)
            return;
        QMetaObject::invokeMethod(
            this, [this, nazwa] { platform::guarded([&] { dostepnosc::Oglos(m_raport, nazwa); }); },
            Qt::QueuedConnection);
    }

private:
    bool wynikPokazany() const {
        const std::optional<TDzialanie> d = m_glowna.PokazaneDzialanie();
        return d && m_glowna.Strona(*d).wynik->isVisible();
    }

    TGlowna& m_glowna;
    QLabel& m_raport;
    bool m_powiedziane = false;
};

void nazwijPoKomunikacie(TGlowna& glowna) {
    if (auto* p =
            glowna.findChild<QObject*>(QLatin1String(kPodpowiedz), Qt::FindDirectChildrenOnly))
        static_cast<Podpowiedz*>(p)->poPowrocie();
}

} // namespace

void ZainstalujFiltr() {
    static const bool zainstalowany = (QAccessible::installUpdateHandler(&filtr), true);
    Q_UNUSED(zainstalowany);
}

void dolaczMowe(TGlowna& glowna, QLabel& raport) {
    new Podpowiedz(glowna, raport);
    // Shown, so that a reader takes it for a part of the window, but with
    // one pixel that it never paints, and no name: nothing of it is seen or
    // heard.
    auto* cisza = new QWidget(&glowna);
    cisza->setObjectName(QLatin1String(kCisza));
    cisza->setGeometry(0, 0, 1, 1);
    cisza->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* r = &raport;
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), &glowna);
    QObject::connect(f5, &QShortcut::activated, &glowna, [r] {
        platform::guarded([r] {
            const QString zdanie = r->property(kWynik).toString();
            if (!zdanie.isEmpty())
                dostepnosc::Oglos(*r, zdanie);
        });
    });
}

void poczatekObliczenia(bool poczatek) {
    g_obliczenie = poczatek;
}

void oglosWynik(QLabel& raport, const QString& zdanie) {
    raport.setProperty(kWynik, zdanie);
    if (auto* p = raport.window()->findChild<QObject*>(QLatin1String(kPodpowiedz),
                                                       Qt::FindDirectChildrenOnly))
        static_cast<Podpowiedz*>(p)->nowyWynik();
    dostepnosc::Oglos(raport, zdanie);
}

void poKomunikacie(const QString& nazwa) {
    g_poKomunikacie = nazwa;
}

void potwierdzKopie(QLabel& raport, bool obliczenia) {
    dostepnosc::Oglos(
        raport, obliczenia ? przetlumacz(QT_TRANSLATE_NOOP("TGlowna", "Skopiowano obliczenia."))
                           : przetlumacz(QT_TRANSLATE_NOOP("TGlowna", "Skopiowano wynik.")));
}

} // namespace mowa

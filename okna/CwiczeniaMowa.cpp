// SPDX-License-Identifier: GPL-3.0-or-later
#include "CwiczeniaMowa.h"

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "cwiczenia/Teksty.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"
#include "rachunek/Znaki.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QStringList>
#include <utility>

using cwiczenia::Dzialanie;
using cwiczenia::Krok;
using cwiczenia::t;

namespace mowa {

// Puts the exercise into words for a screen reader and decides when a new task is announced. The
// free functions turn entries, steps and tasks into phrases. TMowaCwiczen joins them from the
// state it reads off the window at that moment, and oglos sends the result out. While the window
// is inactive a new task is only marked in m_czeka, and the event filter announces it once the
// window is active again. F5 and Shift+F5 say the task or the finished steps on request.
QString mowaWpisu(const cwiczenia::Wpis& w) {
    // As the slot draws it: a fraction part left empty is the whole number.
    return w.m == 0 ? dostepnosc::Slownie(w.c, 0, 1) : dostepnosc::Slownie(w.c, w.l, w.m);
}

namespace {

// What a step's fraction is, in the form that follows "licznik" (the
// genitive in Polish).
const char* fraza(Dzialanie d, Krok k) {
    // The phrases come back untranslated, since QT_TRANSLATE_NOOP only marks them for extraction;
    // nazwaKroku passes them through t(). There is no default, so a compiler can warn about a Krok
    // without a case.
    switch (k) {
    case Krok::Niewlasciwy1:
        return QT_TRANSLATE_NOOP("Cwiczenia", "pierwszej liczby jako ułamka niewłaściwego");
    case Krok::Niewlasciwy2:
        return QT_TRANSLATE_NOOP("Cwiczenia", "drugiej liczby jako ułamka niewłaściwego");
    case Krok::Wspolny1:
        return QT_TRANSLATE_NOOP("Cwiczenia", "pierwszej liczby przy wspólnym mianowniku");
    case Krok::Wspolny2:
        return QT_TRANSLATE_NOOP("Cwiczenia", "drugiej liczby przy wspólnym mianowniku");
    case Krok::Polaczony:
        return d == Dzialanie::Odejmowanie ? QT_TRANSLATE_NOOP("Cwiczenia", "różnicy")
                                           : QT_TRANSLATE_NOOP("Cwiczenia", "sumy");
    case Krok::Skrocenie1:
        return QT_TRANSLATE_NOOP("Cwiczenia", "pierwszej liczby po skróceniu");
    case Krok::Skrocenie2:
        return QT_TRANSLATE_NOOP("Cwiczenia", "drugiej liczby po skróceniu");
    case Krok::Odwrocony:
        return QT_TRANSLATE_NOOP("Cwiczenia", "odwróconej drugiej liczby");
    case Krok::Iloczyn:
        return QT_TRANSLATE_NOOP("Cwiczenia", "iloczynu");
    case Krok::Najprostszy:
        return QT_TRANSLATE_NOOP("Cwiczenia", "wyniku po skróceniu");
    case Krok::Przeniesienie:
        return QT_TRANSLATE_NOOP("Cwiczenia", "sumy po przeniesieniu całości");
    case Krok::Pozyczka:
        return QT_TRANSLATE_NOOP("Cwiczenia", "pierwszej liczby po pożyczeniu całości");
    case Krok::RoznicaOsobno:
        return QT_TRANSLATE_NOOP("Cwiczenia", "różnicy całości i ułamków");
    case Krok::SumaCalosci: // its only edit has a name of its own
    case Krok::Calosci:
    case Krok::WynikMieszany:
        break;
    }
    // Calosci and WynikMieszany end here, so the numerator of a mixed result is "licznik wyniku".
    return QT_TRANSLATE_NOOP("Cwiczenia", "wyniku");
}

// Sentences joined as one announcement, the empty ones left out.
QString zdania(const QStringList& czesci) {
    QStringList z;
    for (const QString& c : czesci)
        if (!c.isEmpty())
            z << c;
    // With nothing left to join the result is empty, so a caller can pass it on as a part that is
    // dropped in turn.
    return z.join(u' ');
}

} // namespace

// The two special cases must come before the general wording: they depend on the step, not only on
// the part. For an addition's Polaczony and Pole::Licznik neither applies, and the name is
// "licznik sumy".
QString nazwaKroku(Dzialanie d, Krok k, Pole p) {
    // Both fractions over the common denominator share theirs.
    if (p == Pole::Mianownik && (k == Krok::Wspolny1 || k == Krok::Wspolny2))
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "mianownik wspólny"));
    // The wholes added stand alone, a whole number.
    if (k == Krok::SumaCalosci)
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "suma całości"));
    const QString f = t(fraza(d, k));
    switch (p) {
    case Pole::Calosc:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "całości %1")).arg(f);
    case Pole::Licznik:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "licznik %1")).arg(f);
    case Pole::Mianownik:
        break;
    }
    return t(QT_TRANSLATE_NOOP("Cwiczenia", "mianownik %1")).arg(f);
}

// Names each edit by its part, step and place in the chain: an addition's Polaczony as step 3 of 4
// gives "licznik sumy, krok 3 z 4". The calosc edit is null in a slot without a whole part, hence
// the test in the loop.
void nazwijKratke(TKratka& kratka, Dzialanie d, Krok k, int numer, int liczba) {
    const std::pair<Edit*, Pole> pola[] = {{kratka.calosc(), Pole::Calosc},
                                           {kratka.licznik(), Pole::Licznik},
                                           {kratka.mianownik(), Pole::Mianownik}};
    for (const auto& [e, p] : pola)
        if (e)
            e->setAccessibleName(t(QT_TRANSLATE_NOOP("Cwiczenia", "%1, krok %2 z %3"))
                                     .arg(nazwaKroku(d, k, p))
                                     .arg(numer)
                                     .arg(liczba));
}

// A reduction has one number only, so z.y is left unread there.
QString zdanieZadania(const cwiczenia::Zadanie& z) {
    const QString x = dostepnosc::Slownie(z.x.c, z.x.l, z.x.m);
    if (z.dzialanie == Dzialanie::Skracanie)
        return x;
    // The second number in the case the sign's word needs ("podzielić przez
    // jedną drugą").
    const rachunek::Znak znak = rachunek::znakDzialania(z.dzialanie);
    return x + u' ' + rachunek::tekst(znak, rachunek::Styl::Mowa) + u' ' +
           dostepnosc::Slownie(z.y.c, z.y.l, z.y.m, znak);
}

// Accepted slots are the first przyjete() of the chain, so counting from 0 lists them in working
// order.
QString gotowe(const cwiczenia::Sprawdzanie& s) {
    if (s.przyjete() == 0)
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Nic jeszcze nie jest gotowe."));
    QStringList wpisy;
    for (int k = 0; k < s.przyjete(); ++k)
        wpisy << mowaWpisu(s.wpis(k));
    return t(QT_TRANSLATE_NOOP("Cwiczenia", "Gotowe: %1.")).arg(wpisy.join(QStringLiteral(", ")));
}

// ---- the window's announcements ----

TMowaCwiczen::TMowaCwiczen(TCwiczenia& okno) : QObject(&okno), m_okno(okno) {
    // The window is watched for Show and WindowActivate, which start a waiting announcement.
    okno.installEventFilter(this);
    const auto klawisz = [this](const QKeySequence& k, auto f) {
        auto* s = new QShortcut(k, &m_okno);
        connect(s, &QShortcut::activated, this, [f] { platform::guarded(f); });
    };
    // Before the first exercise there is no Sprawdzanie, and powtorka dereferences it, so the key
    // then does nothing.
    klawisz(QKeySequence(Qt::Key_F5), [this] {
        if (m_okno.sprawdzanie())
            oglos(powtorka(), dostepnosc::Rodzaj::Zadanie);
    });
    klawisz(QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] {
        if (m_okno.sprawdzanie())
            oglos(gotowe(*m_okno.sprawdzanie()), dostepnosc::Rodzaj::Sprawdzenie);
    });
}

// Needs an exercise: sprawdzanie() must not be null here, nor in the sentences built on this one.
QString TMowaCwiczen::zdanieZadaniaIPoziomu() const {
    const QString zadanie = t(QT_TRANSLATE_NOOP("Cwiczenia", "Zadanie: %1."))
                                .arg(zdanieZadania(m_okno.sprawdzanie()->zadanie()));
    if (m_okno.moje())
        return zadanie; // the pupil's own has no level
    return zadanie + u' ' + t(QT_TRANSLATE_NOOP("Cwiczenia", "Poziom %1.")).arg(m_okno.poziom());
}

QString TMowaCwiczen::twojKrok() const {
    const cwiczenia::Sprawdzanie& s = *m_okno.sprawdzanie();
    // A finished exercise has no step in hand; zdania drops the empty string.
    if (s.gotowe())
        return {};
    const auto& kratki = m_okno.kratki();
    // The edit with the focus, else the first edit of the first empty slot.
    int k = s.przyjete();
    Pole p = kratki.at(k)->calosc() ? Pole::Calosc : Pole::Licznik;
    const QWidget* f = QApplication::focusWidget();
    // The focus may be in a later slot than the first empty one, and then it wins. With one slot
    // accepted and the focus in the denominator of slot index 2, k goes from 1 to 2 and p becomes
    // Mianownik.
    for (int i = s.przyjete(); i < int(kratki.size()); ++i) {
        const TKratka* kratka = kratki[i];
        if (!kratka->maFokus())
            continue;
        k = i;
        p = f == kratka->calosc()    ? Pole::Calosc
            : f == kratka->licznik() ? Pole::Licznik
                                     : Pole::Mianownik;
    }
    return t(QT_TRANSLATE_NOOP("Cwiczenia", "Twój krok: %1."))
        .arg(nazwaKroku(s.zadanie().dzialanie, s.krok(k), p));
}

// The finished steps are included because a waiting announcement may come after some were
// accepted.
QString TMowaCwiczen::zdanie() const {
    return zdania({zdanieZadaniaIPoziomu(),
                   m_okno.sprawdzanie()->przyjete() > 0 ? gotowe(*m_okno.sprawdzanie()) : QString(),
                   twojKrok()});
}

// Reads the message line as it stands. The summary and the step in hand exclude each other: one is
// said only when the exercise is done, the other only before.
QString TMowaCwiczen::powtorka() const {
    const bool koniec = m_okno.sprawdzanie()->gotowe();
    return zdania({zdanieZadaniaIPoziomu(), m_okno.komunikat()->text(),
                   koniec ? m_okno.raport()->text() : QString(), twojKrok()});
}

void TMowaCwiczen::noweZadanie() {
    // A level asked for beyond the ends gives a task of the end level.
    QString kraniec;
    // A request for level 0 is answered with "Poziom 1 jest najniższy." before the task.
    if (m_prosba && *m_prosba > cwiczenia::kPoziomow)
        kraniec = t(QT_TRANSLATE_NOOP("Cwiczenia", "Poziom %1 jest najwyższy."))
                      .arg(cwiczenia::kPoziomow);
    else if (m_prosba && *m_prosba < 1)
        kraniec = t(QT_TRANSLATE_NOOP("Cwiczenia", "Poziom %1 jest najniższy.")).arg(1);
    // The request and the heading are both taken before the window is tested, so they can't be
    // said with a later task.
    m_prosba.reset();
    const QString naglowek = std::exchange(m_naglowek, {});
    if (!m_okno.isActiveWindow()) {
        m_czeka = true;
        return;
    }
    m_czeka = false;
    oglosZadanie(zdania({kraniec, naglowek}));
}

// The picture's sentence comes with a leading space, trimmed because zdania puts in its own.
void TMowaCwiczen::oglosZadanie(const QString& przed) {
    // The picture's sentence last: it outlines the step in hand.
    oglos(zdania({przed, zdanie(), m_okno.zdanieObrazka(true).trimmed()}),
          dostepnosc::Rodzaj::Zadanie);
}

bool TMowaCwiczen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_okno) {
        // A window shown again announces its current exercise, even if that was said before.
        if (event->type() == QEvent::Show)
            m_czeka = true;
        // After the window's title and the focused edit, which a reader
        // says on the activation itself.
        if (event->type() == QEvent::WindowActivate && m_czeka)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The call is queued, so things may have changed: noweZadanie may have
                    // announced the task already, or the window may have lost activation. In the
                    // latter case m_czeka stays set for the next activation.
                    if (!m_czeka || !m_okno.sprawdzanie() || !m_okno.isActiveWindow())
                        return;
                    m_czeka = false;
                    oglosZadanie({});
                },
                Qt::QueuedConnection);
    }
    // The events are only observed and still reach the window.
    return QObject::eventFilter(watched, event);
}

void TMowaCwiczen::oglos(const QString& tekst, dostepnosc::Rodzaj rodzaj) {
    dostepnosc::Oglos(*m_okno.raport(), tekst, rodzaj);
}

} // namespace mowa

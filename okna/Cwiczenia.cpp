// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cwiczenia.h"

#include "CwiczeniaMowa.h"
#include "Dostepnosc.h"
#include "Glowny.h"
#include "GlownyObliczenia.h"
#include "Obrazek.h"
#include "Skalowanie.h"
#include "Szacunek.h"
#include "Ulamkowy.h"
#include "cwiczenia/Mieszane.h"
#include "cwiczenia/Teksty.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"
#include "platform/Komunikaty.h"
#include "platform/SpeedButton.h"
#include "rachunek/StrToInt.h"
#include "rachunek/Wyjatki.h"
#include "rachunek/Znaki.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <array>
#include <optional>

using cwiczenia::Dzialanie;
using cwiczenia::Krok;
using cwiczenia::t;
using cwiczenia::Wpis;

namespace {

// The window's size in pixels at 96 dpi, like the main window's form: the
// longest chain (seven slots, one with a whole part, and the division's
// copy of its first fraction) fits in the slot row.
constexpr int kSzerokosc = 620, kWysokosc = 188 + 152;
// The picture, between the slots and the message line.
constexpr int kWysokoscObrazka = 152;
constexpr int kWysokoscKratki = 44;
constexpr int kKratka = 40, kKratkaZCaloscia = 66, kZnak = 14;
// A drawn fraction, the task's and the slots'.
constexpr int kWysokoscUlamka = 32;
// A sign: between the slots it is as high as its text; beside the task's
// fractions it stands this far below their top edge.
constexpr int kWysokoscZnaku = 13, kZnakPodUlamkiem = 8;

// Connects a signal to a handler that runs inside the application's error
// handling.
template <class Sender, class Signal, class F>
void polacz(Sender* nadawca, Signal sygnal, QObject* odbiorca, F f) {
    QObject::connect(nadawca, sygnal, odbiorca, [f](auto&&...) { platform::guarded(f); });
}

QFont czcionkaFormy() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

QFont czcionkaEdycji() {
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(8);
    return f;
}

Edit* edycja(QWidget* rodzic, int szerokosc, const QString& nazwa) {
    auto* e = new Edit(rodzic);
    e->setFixedSize(szerokosc, 17);
    e->setFont(czcionkaEdycji());
    e->setAccessibleName(nazwa);
    // The main window's key filter: digits and backspace.
    e->onKeyPress = [](const QKeyEvent& key) { return TGlowna::Skladnik1CKeyPress(key); };
    return e;
}

void ustawUlamek(TUlamek& u, std::int32_t c, std::int32_t l, std::int32_t m) {
    u.SetCalosc(c);
    u.SetLicznik(l);
    u.SetMianownik(m);
}

// The operation of the main window's shown page; from the information page,
// addition.
Dzialanie pokazaneDzialanie(const TGlowna& glowna) {
    return glowna.PokazaneDzialanie().value_or(Dzialanie::Dodawanie);
}

// A sign as the practice window draws it.
QString znakCwiczen(rachunek::Znak z) {
    return rachunek::tekst(z, rachunek::Styl::Cwiczenia);
}

// The signs between the slots of each operation: a slot holds fraction k + 2
// of the main window's chain (the reduction's, k + 1), and the division's
// slot of the divisor turned over follows the copy of its first fraction.
QStringList znaki(Dzialanie d) {
    const cwiczenia::Kratki k = cwiczenia::kratki(d);
    QStringList z;
    int ulamek = d == Dzialanie::Skracanie ? 1 : 2;
    for (int i = 0; i + 1 < k.liczba; ++i) {
        z << znakCwiczen(rachunek::znakMiedzy(d, ulamek));
        ulamek += d == Dzialanie::Dzielenie && k.krok[i + 1] == Krok::Odwrocony ? 2 : 1;
    }
    return z;
}

QString znakZadania(Dzialanie d) {
    return d == Dzialanie::Skracanie ? QString() : znakCwiczen(rachunek::znakDzialania(d));
}

// The operand limits of "Moje zadanie": numbers a pupil works on paper.
constexpr std::int32_t kCaloscDo = 999, kLicznikDo = 9999, kMianownikDo = 100;

} // namespace

// ---- a slot ----

TKratka::TKratka(QWidget* parent, int numer, bool zCaloscia) : QWidget(parent) {
    setFixedSize(zCaloscia ? kKratkaZCaloscia : kKratka, kWysokoscKratki);
    // The edits' names say what the step is (mowa::nazwijKratke).
    Q_UNUSED(numer);
    if (zCaloscia)
        m_calosc = edycja(this, 24, QString());
    m_licznik = edycja(this, 36, QString());
    m_mianownik = edycja(this, 36, QString());
    m_kreska = new QWidget(this);
    m_kreska->setFixedSize(36, 1);
    m_kreska->setAutoFillBackground(true);
    m_kreska->setBackgroundRole(QPalette::WindowText);
    m_ulamek = new TUlamek(this);
    m_ulamek->setFixedHeight(kWysokoscUlamka);
    m_ulamek->hide();

    // The numerator over the bar over the denominator, 2 px inside the
    // slot; the whole part left of them, level with the bar.
    auto* ulamek = new QVBoxLayout;
    ulamek->setSpacing(0);
    ulamek->addWidget(m_licznik);
    ulamek->addSpacing(3);
    ulamek->addWidget(m_kreska);
    ulamek->addSpacing(2);
    ulamek->addWidget(m_mianownik);
    auto* pola = new QHBoxLayout;
    pola->setContentsMargins(zCaloscia ? 0 : 2, 2, 2, 2);
    pola->setSpacing(4);
    if (zCaloscia)
        pola->addWidget(m_calosc);
    pola->addLayout(ulamek);
    // The fraction, once drawn, takes the edits' place: the same cell, the
    // slot's whole width.
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(pola, 0, 0);
    uklad->addWidget(m_ulamek, 0, 0);
}

bool TKratka::maFokus() const {
    const QWidget* f = QApplication::focusWidget();
    return f && isAncestorOf(f);
}

bool TKratka::pusta() const {
    return (!m_calosc || m_calosc->text().isEmpty()) && m_licznik->text().isEmpty() &&
           m_mianownik->text().isEmpty();
}

void TKratka::pokaz(const Wpis& w) {
    // A fraction part left empty is drawn as the whole number alone.
    ustawUlamek(*m_ulamek, w.c, w.m == 0 ? 0 : w.l, w.m == 0 ? 1 : w.m);
    for (QWidget* e : {static_cast<QWidget*>(m_calosc), static_cast<QWidget*>(m_licznik),
                       static_cast<QWidget*>(m_mianownik), m_kreska})
        if (e)
            e->hide();
    m_ulamek->show();
    m_przyjeta = true;
}

void TKratka::oproznij() {
    for (Edit* e : {m_calosc, m_licznik, m_mianownik})
        if (e && !e->text().isEmpty())
            e->clear();
}

void TKratka::wyczysc() {
    for (Edit* e : {m_calosc, m_licznik, m_mianownik})
        if (e) {
            e->clear();
            e->setVisible(!m_samaCalosc || e == m_calosc);
        }
    m_kreska->setVisible(!m_samaCalosc);
    m_ulamek->hide();
    m_przyjeta = false;
}

// ---- the window ----

TCwiczenia::TCwiczenia(TGlowna* glowna, std::uint64_t ziarno)
    : QWidget(glowna, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_glowna(glowna), m_generator(ziarno), m_rodzaje(~ziarno) {
    setObjectName(QStringLiteral("Cwiczenia"));
    setWindowTitle(t(QT_TRANSLATE_NOOP("Cwiczenia", "Ćwiczenia")));
    setFont(czcionkaFormy());
    resize(kSzerokosc, kWysokosc);
    for (int d = 0; d < cwiczenia::kDzialan; ++d)
        for (int p = 0; p < cwiczenia::kPoziomow; ++p)
            m_zanikanie.emplace_back(cwiczenia::kratki(Dzialanie(d)).liczba);

    m_wyborDzialania = new QComboBox(this);
    m_wyborDzialania->setFixedSize(104, 22);
    m_wyborDzialania->addItems({t(QT_TRANSLATE_NOOP("Cwiczenia", "Dodawanie")),
                                t(QT_TRANSLATE_NOOP("Cwiczenia", "Odejmowanie")),
                                t(QT_TRANSLATE_NOOP("Cwiczenia", "Mnożenie")),
                                t(QT_TRANSLATE_NOOP("Cwiczenia", "Dzielenie")),
                                t(QT_TRANSLATE_NOOP("Cwiczenia", "Skracanie")),
                                t(QT_TRANSLATE_NOOP("Cwiczenia", "Mieszane"))});
    m_wyborDzialania->setAccessibleName(t(QT_TRANSLATE_NOOP("Cwiczenia", "działanie")));
    m_wyborPoziomu = new QComboBox(this);
    m_wyborPoziomu->setFixedSize(84, 22);
    for (int p = 1; p <= cwiczenia::kPoziomow; ++p)
        m_wyborPoziomu->addItem(t(QT_TRANSLATE_NOOP("Cwiczenia", "Poziom %1")).arg(p));
    m_wyborPoziomu->setAccessibleName(t(QT_TRANSLATE_NOOP("Cwiczenia", "poziom")));
    zbudujWyborMetody();

    const auto przycisk = [this](int w, const char* napis, const QKeySequence& klawisz) {
        auto* b = new SpeedButton(this);
        b->setFixedSize(w, 25);
        b->setText(t(napis));
        b->setShortcut(klawisz);
        return b;
    };
    m_nowe = przycisk(96, QT_TRANSLATE_NOOP("Cwiczenia", "Nowe zadanie"), Qt::CTRL | Qt::Key_N);
    m_moj = przycisk(96, QT_TRANSLATE_NOOP("Cwiczenia", "Moje zadanie"), Qt::CTRL | Qt::Key_M);
    m_sprawdz = przycisk(96, QT_TRANSLATE_NOOP("Cwiczenia", "Sprawdź"), Qt::Key_Return);
    m_pokaz = przycisk(100, QT_TRANSLATE_NOOP("Cwiczenia", "Pokaż krok"), Qt::Key_F3);
    m_nowe->setObjectName(QStringLiteral("NoweZadanie"));
    m_moj->setObjectName(QStringLiteral("MojeZadanie"));
    m_sprawdz->setObjectName(QStringLiteral("Sprawdz"));
    m_pokaz->setObjectName(QStringLiteral("PokazKrok"));
    m_wyborDzialania->setObjectName(QStringLiteral("Dzialanie"));
    m_wyborPoziomu->setObjectName(QStringLiteral("Poziom"));

    // The task, drawn.
    m_x = new TUlamek(this);
    m_x->setObjectName(QStringLiteral("PierwszaLiczba"));
    m_x->setFixedSize(66, kWysokoscUlamka);
    m_znakZadania = new QLabel(this);
    m_znakZadania->setObjectName(QStringLiteral("ZnakZadania"));
    m_znakZadania->setFixedSize(12, kWysokoscZnaku);
    m_znakZadania->setAlignment(Qt::AlignCenter);
    m_y = new TUlamek(this);
    m_y->setObjectName(QStringLiteral("DrugaLiczba"));
    m_y->setFixedSize(66, kWysokoscUlamka);
    m_rowna = new QLabel(znakCwiczen(rachunek::Znak::Rowna), this);
    m_rowna->setObjectName(QStringLiteral("Rowna"));
    m_rowna->setFixedSize(12, kWysokoscZnaku);

    m_pasek = new QWidget(this);
    m_pasek->setObjectName(QStringLiteral("Kratki"));
    m_pasek->setFixedHeight(kWysokoscKratki);
    auto* wierszeKratek = new QVBoxLayout(m_pasek);
    wierszeKratek->setContentsMargins(0, 0, 0, 0);
    wierszeKratek->setSpacing(4);
    m_ukladKratek = new QHBoxLayout;
    m_ukladKratek->setSpacing(0);
    wierszeKratek->addLayout(m_ukladKratek);

    // The lines are as wide as the window and cut a text too long for it.
    m_komunikat = new QLabel(this);
    m_komunikat->setObjectName(QStringLiteral("Komunikat"));
    m_komunikat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_komunikat->setFixedHeight(18);
    m_komunikat->setTextFormat(Qt::PlainText);
    m_raport = new QLabel(this);
    m_raport->setObjectName(QStringLiteral("Podsumowanie"));
    m_raport->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_raport->setFixedHeight(20);
    m_raport->setTextFormat(Qt::PlainText);
    m_raport->setFrameShape(QFrame::Panel);
    m_raport->setFrameShadow(QFrame::Sunken);
    zbudujObrazek();
    zbudujSkale();
    zbudujSzacunek();
    uloz();
    m_mowa = new mowa::TMowaCwiczen(*this);

    polacz(m_nowe, &QAbstractButton::clicked, this, [this] { NoweClick(); });
    polacz(m_moj, &QAbstractButton::clicked, this, [this] { MojeClick(); });
    polacz(m_sprawdz, &QAbstractButton::clicked, this, [this] { SprawdzClick(); });
    polacz(m_pokaz, &QAbstractButton::clicked, this, [this] { PokazClick(); });
    polacz(m_wyborDzialania, &QComboBox::activated, this, [this] {
        const int i = m_wyborDzialania->currentIndex();
        i == cwiczenia::kDzialan ? ustawMieszane() : ustawDzialanie(Dzialanie(i));
    });
    polacz(m_wyborPoziomu, &QComboBox::activated, this,
           [this] { ustawPoziom(m_wyborPoziomu->currentIndex() + 1); });

    // The keypad's Enter checks as Return does; Ctrl+1 to Ctrl+5 choose the
    // operation as in the main window, Ctrl+Up and Ctrl+Down the level. None
    // of these is a key a line edit keeps for itself.
    polacz(new QShortcut(QKeySequence(Qt::Key_Enter), this), &QShortcut::activated, this,
           [this] { m_sprawdz->animateClick(); });
    for (int d = 0; d < cwiczenia::kDzialan; ++d)
        polacz(new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + d)), this), &QShortcut::activated,
               this, [this, d] { ustawDzialanie(Dzialanie(d)); });
    polacz(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_6), this), &QShortcut::activated, this,
           [this] { ustawMieszane(); });
    polacz(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this), &QShortcut::activated, this,
           [this] { ustawPoziom(m_poziom + 1); });
    polacz(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this), &QShortcut::activated, this,
           [this] { ustawPoziom(m_poziom - 1); });

    budujKratki();
    powieksz(0); // the size it opens at
    if (m_glowna) {
        m_glowna->installEventFilter(this);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        m_glowna->frameGeometry()));
    }
}

TCwiczenia::~TCwiczenia() {
    // The application's focus changes while the controls are deleted, after
    // this window's members have gone: the picture follows them no longer.
    disconnect(qApp, nullptr, this, nullptr);
}

void TCwiczenia::uloz() {
    // The commands: the two choices, then the buttons at the right edge
    // (below them, in a second row, where the window is narrow).
    auto* polecenia = m_polecenia = new QHBoxLayout;
    polecenia->setSpacing(2);
    polecenia->addWidget(m_wyborDzialania);
    polecenia->addSpacing(4);
    polecenia->addWidget(m_wyborPoziomu);
    polecenia->addSpacing(6);
    polecenia->addStretch();
    for (QWidget* b : {m_nowe, m_moj, m_sprawdz, m_pokaz})
        polecenia->addWidget(b);

    // The task; the commands added to the window (dodajPrzycisk) go to the
    // row's right end. A sign and the second fraction hidden, "=" follows
    // the first one.
    const auto znak = [](QLabel* l) {
        auto* miejsce = new QVBoxLayout;
        miejsce->setContentsMargins(0, kZnakPodUlamkiem, 0, 0);
        miejsce->addWidget(l);
        miejsce->addStretch();
        return miejsce;
    };
    m_ukladZadania = new QHBoxLayout;
    m_ukladZadania->setSpacing(2);
    m_ukladZadania->addWidget(m_x);
    m_ukladZadania->addLayout(znak(m_znakZadania));
    m_ukladZadania->addWidget(m_y);
    m_ukladZadania->addLayout(znak(m_rowna));
    m_ukladZadania->addStretch();
    m_ukladZadania->addWidget(m_wyborMetody);

    // The rows, 12 px in from the sides; what height the window has over
    // theirs goes between the slots and the message line.
    auto* wiersze = new QVBoxLayout(this);
    wiersze->setContentsMargins(12, 7, 12, 7);
    wiersze->setSpacing(0);
    wiersze->addLayout(polecenia);
    wiersze->addLayout(m_polecenia2);
    wiersze->addSpacing(10);
    wiersze->addLayout(m_ukladZadania);
    wiersze->addSpacing(10);
    wiersze->addWidget(m_pasek);
    wiersze->addSpacing(8);
    wiersze->addWidget(m_szacunek);
    m_obrazek->setMinimumHeight(kWysokoscObrazka);
    wiersze->addWidget(m_obrazek, 1);
    wiersze->addWidget(m_komunikat);
    wiersze->addSpacing(7);
    wiersze->addWidget(m_raport);
}

void TCwiczenia::dodajPrzycisk(SpeedButton* przycisk) {
    przycisk->setFixedSize(m_skalowanie->bazowy(m_pokaz));
    m_ukladZadania->addWidget(przycisk);
    dopasujSkale();
}

bool TCwiczenia::eventFilter(QObject* watched, QEvent* event) {
    // Closing the main window closes this one too.
    if (watched == m_glowna && event->type() == QEvent::Close)
        close();
    return QWidget::eventFilter(watched, event);
}

const cwiczenia::Zanikanie& TCwiczenia::zanikanie(Dzialanie d, int poziom) const {
    return m_zanikanie.at(int(d) * cwiczenia::kPoziomow + poziom - 1);
}

void TCwiczenia::budujKratki() {
    rozwinKratki();
    while (QLayoutItem* el = m_ukladKratek->takeAt(0)) {
        delete el->widget();
        delete el;
    }
    m_kratki.clear();
    m_znaki.clear();
    m_kopia = nullptr;
    const cwiczenia::Kratki k = ukladKratek();
    QStringList z = znakiKratek(k);
    if (z.isEmpty())
        z = znaki(m_dzialanie);
    m_uklad = k;
    // Left to right, each centred in the row's height; the row's room
    // beyond the chain stays at its right end.
    const auto znak = [&](const QString& tekst) {
        auto* l = new QLabel(tekst, m_pasek);
        l->setFixedSize(kZnak, kWysokoscZnaku);
        l->setAlignment(Qt::AlignCenter);
        m_ukladKratek->addWidget(l);
        m_znaki.push_back(l);
    };
    for (int i = 0; i < k.liczba; ++i) {
        if (m_dzialanie == Dzialanie::Dzielenie && k.krok[i] == Krok::Odwrocony) {
            m_kopia = new TUlamek(m_pasek);
            m_kopia->setFixedSize(kKratka, kWysokoscUlamka);
            // Hidden until the first slot is taken; the slots after it stay
            // where they are.
            QSizePolicy miejsce = m_kopia->sizePolicy();
            miejsce.setRetainSizeWhenHidden(true);
            m_kopia->setSizePolicy(miejsce);
            m_ukladKratek->addWidget(m_kopia);
            znak(znakCwiczen(rachunek::znakMiedzy(m_dzialanie, 4)));
        }
        auto* s = new TKratka(m_pasek, i + 1, cwiczenia::zCaloscia(k.krok[i]));
        if (k.krok[i] == Krok::SumaCalosci)
            s->samaCalosc();
        mowa::nazwijKratke(*s, m_dzialanie, k.krok[i], i + 1, k.liczba);
        m_ukladKratek->addWidget(s);
        m_kratki.push_back(s);
        if (i + 1 < k.liczba)
            znak(z.at(i));
    }
    m_ukladKratek->addStretch();
    for (QObject* o : m_pasek->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            w->show();
    dopasujSkale();
}

void TCwiczenia::ustawDzialanie(Dzialanie d) {
    // A pick from a box's list shows there before this runs: the boxes are
    // set back to the shown exercise's whether the new one starts or not.
    const auto wybor = qScopeGuard([this] { pokazWybor(); });
    Nowe n = wylosuj(d, m_poziom);
    m_mieszane = false;
    zacznij(std::move(n));
}

void TCwiczenia::ustawMieszane() {
    const auto wybor = qScopeGuard([this] { pokazWybor(); });
    Nowe n = wylosuj(cwiczenia::inneDzialanie(m_rodzaje, m_dzialanie), m_poziom);
    m_mieszane = true;
    zacznij(std::move(n));
}

Dzialanie TCwiczenia::kolejneDzialanie() {
    return m_mieszane ? cwiczenia::inneDzialanie(m_rodzaje, m_dzialanie) : m_dzialanie;
}

void TCwiczenia::ustawPoziom(int poziom) {
    const auto wybor = qScopeGuard([this] { pokazWybor(); });
    m_mowa->prosbaPoziomu(poziom);
    zacznij(wylosuj(kolejneDzialanie(), std::clamp(poziom, 1, cwiczenia::kPoziomow)));
}

void TCwiczenia::NoweClick() {
    zacznij(wylosuj(kolejneDzialanie(), m_poziom));
}

void TCwiczenia::pokazWybor() {
    m_wyborDzialania->setCurrentIndex(m_mieszane ? cwiczenia::kDzialan : int(m_dzialanie));
    m_wyborPoziomu->setCurrentIndex(m_poziom - 1);
    pokazMetode();
}

TCwiczenia::Nowe TCwiczenia::wylosuj(Dzialanie d, int poziom) const {
    Nowe n{d, poziom, false, nullptr, std::nullopt};
    cwiczenia::Zadanie z;
    if (m_zrodlo) {
        z = m_zrodlo(d, poziom);
    } else {
        n.generator = m_generator; // drawn from a copy, kept if the exercise starts
        z = n.generator->zadanie(d, poziom);
    }
    z.metoda = metodaDla(d, poziom);
    n.spr = std::make_unique<cwiczenia::Sprawdzanie>(z);
    n.spr->wypelnij(n.spr->liczba() - zanikanie(d, poziom, z.metoda).puste());
    return n;
}

void TCwiczenia::zacznij(Nowe nowe) {
    bool inneKratki = nowe.dzialanie != m_dzialanie || nowe.spr->liczba() != m_uklad.liczba;
    for (int k = 0; !inneKratki && k < m_uklad.liczba; ++k)
        inneKratki = nowe.spr->krok(k) != m_uklad.krok[k];
    m_dzialanie = nowe.dzialanie;
    m_poziom = nowe.poziom;
    m_moje = nowe.moje;
    if (nowe.generator)
        m_generator = *nowe.generator;
    m_spr = std::move(nowe.spr);
    pokazWybor();
    if (inneKratki)
        budujKratki();
    const cwiczenia::Zadanie& z = m_spr->zadanie();
    m_bledna = -1;
    const bool dwie = z.dzialanie != Dzialanie::Skracanie;
    ustawUlamek(*m_x, z.x.c, z.x.l, z.x.m);
    ustawUlamek(*m_y, z.y.c, z.y.l, z.y.m);
    m_y->setVisible(dwie);
    m_znakZadania->setText(znakZadania(z.dzialanie));
    m_znakZadania->setVisible(dwie);
    for (TKratka* k : m_kratki)
        k->wyczysc();
    odswiez();
    ustawKomunikat({});
    m_raport->clear();
    fokusNa(m_spr->przyjete());
    zadajSzacunek();
    // A reader names the slot the focus (or the question about size) went
    // to; the task, its level, the steps worked and the picture are told
    // after it.
    m_mowa->noweZadanie();
}

void TCwiczenia::odswiez() {
    for (int k = 0; k < int(m_kratki.size()); ++k)
        if (k < m_spr->przyjete() && !m_kratki[k]->przyjeta())
            m_kratki[k]->pokaz(m_spr->wpis(k));
    if (m_kopia) {
        m_kopia->setVisible(m_spr->przyjete() > 0);
        if (m_spr->przyjete() > 0) {
            const Wpis& w = m_spr->wpis(0);
            ustawUlamek(*m_kopia, 0, w.l, w.m);
        }
    }
    m_pokaz->setEnabled(m_bledna >= m_spr->przyjete());
    pokazObrazek();
}

void TCwiczenia::fokusNa(int k) {
    if (k >= int(m_kratki.size()))
        return;
    TKratka* s = m_kratki[k];
    (s->calosc() ? s->calosc() : s->licznik())->setFocus(Qt::OtherFocusReason);
}

void TCwiczenia::ustawKomunikat(const QString& tekst) {
    m_komunikat->setText(tekst);
    // The lines of several shown steps may be longer than the line: whole
    // in the tooltip (a reader is told all of it).
    const bool dluzszy = m_komunikat->fontMetrics().horizontalAdvance(tekst) > m_komunikat->width();
    m_komunikat->setToolTip(dluzszy ? tekst : QString());
}

void TCwiczenia::oglos() {
    // The line, then what the picture shows now, in the same announcement:
    // two in a row are heard out of order.
    QString tekst = (m_komunikat->text() + zdanieObrazka()).trimmed();
    const bool podsumowanie = m_spr && m_spr->gotowe() && !m_raport->text().isEmpty();
    if (podsumowanie)
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral(" ")) + m_raport->text();
    if (!tekst.isEmpty())
        dostepnosc::Oglos(*m_raport, tekst,
                          podsumowanie ? dostepnosc::Rodzaj::Podsumowanie
                                       : dostepnosc::Rodzaj::Sprawdzenie);
}

int TCwiczenia::kratkaDoSprawdzenia() const {
    const int od = m_spr->przyjete();
    for (int k = od; k < int(m_kratki.size()); ++k)
        if (m_kratki[k]->maFokus())
            return k;
    for (int k = od; k < int(m_kratki.size()); ++k)
        if (!m_kratki[k]->pusta())
            return k;
    return od;
}

std::optional<Wpis> TCwiczenia::odczytaj(int k, QString& blad) const {
    const TKratka* s = m_kratki[k];
    const QString c = s->calosc() ? s->calosc()->text() : QString();
    const QString l = s->licznik()->text(), m = s->mianownik()->text();
    if (s->pusta()) {
        blad = t(QT_TRANSLATE_NOOP("Cwiczenia", "To okienko jest jeszcze puste."));
        return std::nullopt;
    }
    const bool calosci = cwiczenia::zCaloscia(m_spr->krok(k));
    if (calosci ? l.isEmpty() != m.isEmpty() : l.isEmpty() || m.isEmpty()) {
        blad = t(QT_TRANSLATE_NOOP("Cwiczenia", "Wpisz licznik i mianownik."));
        return std::nullopt;
    }
    Wpis w;
    const std::pair<const QString*, std::int32_t*> pola[] = {{&c, &w.c}, {&l, &w.l}, {&m, &w.m}};
    for (const auto& [tekst, cel] : pola) {
        if (tekst->isEmpty())
            continue;
        for (const QChar ch : *tekst)
            if (ch < u'0' || ch > u'9') {
                blad = t(QT_TRANSLATE_NOOP("Cwiczenia", "Wpisz same cyfry."));
                return std::nullopt;
            }
        try {
            *cel = rachunek::StrToInt(*tekst);
        } catch (const rachunek::EConvertError&) {
            blad = t(QT_TRANSLATE_NOOP("Cwiczenia", "Ta liczba jest za duża."));
            return std::nullopt;
        }
    }
    if (!m.isEmpty() && w.m == 0) {
        blad = t(QT_TRANSLATE_NOOP("Cwiczenia", "Mianownik nie może być zerem."));
        return std::nullopt;
    }
    return w;
}

void TCwiczenia::SprawdzClick() {
    if (!m_spr)
        return;
    if (m_spr->gotowe()) {
        NoweClick(); // Return after a finished exercise: the next one
        return;
    }
    if (czekaNaSzacunek())
        return;
    const int k = kratkaDoSprawdzenia();
    // Return on an empty slot whose step can change nothing confirms that.
    const bool potwierdz = m_kratki[k]->pusta() && m_spr->potwierdzalna(k);
    QString blad;
    const std::optional<Wpis> w = potwierdz ? std::optional<Wpis>() : odczytaj(k, blad);
    if (!potwierdz && !w) {
        ustawKomunikat(blad);
        if (!m_kratki[k]->maFokus())
            fokusNa(k);
        oglos();
        return;
    }
    const cwiczenia::Odpowiedz o = potwierdz ? m_spr->potwierdz(k) : m_spr->sprawdz(k, *w);
    ustawKomunikat(o.tekst);
    if (o.blad != cwiczenia::Blad::Brak) {
        m_bledna = k;
        odswiez();
        oglos();
        return;
    }
    if (m_bledna <= k)
        m_bledna = -1;
    dalej();
}

void TCwiczenia::PokazClick() {
    if (!m_spr || m_bledna < m_spr->przyjete())
        return; // offered only after a wrong try at an empty slot
    // The first press asks a question about the step; the next one shows it.
    if (!m_spr->podpowiedziana(m_bledna)) {
        ustawKomunikat(m_spr->podpowiedz(m_bledna));
        oglos();
        return;
    }
    ustawKomunikat(m_spr->pokaz(m_bledna));
    m_bledna = -1;
    dalej();
}

void TCwiczenia::dalej() {
    if (!m_spr->gotowe()) {
        // The line first, then the next slot's name, which the focus brings
        // (drawing the slot hides its edits, which moves the focus on); the
        // picture as it is now with the line.
        pokazObrazek();
        oglos();
        odswiez();
        fokusNa(m_spr->przyjete());
        return;
    }
    odswiez();
    koniec();
    oglos();
}

void TCwiczenia::koniec() {
    m_raport->setText(cwiczenia::podsumowanie(*m_spr) + podsumowanieSzacunku());
    m_pokaz->setEnabled(false);
    // Every slot is drawn now, so no edit is left to hold the focus: it waits
    // on the operation box, which keeps no Return for itself, so Return
    // there starts the next exercise.
    m_wyborDzialania->setFocus(Qt::OtherFocusReason);
    // The edits behind the drawn slots are emptied now, while none has the
    // focus. Emptied only when the next exercise starts, the change would
    // reach a screen reader after the focus had moved into the new first
    // slot; Orca then takes that slot for one it already read and says
    // nothing of it.
    for (TKratka* k : m_kratki)
        k->oproznij();
    if (m_moje)
        return;
    auto& z = zanikanieDla(m_dzialanie, m_poziom, m_spr->zadanie().metoda);
    z.zrobione(m_spr->zBledem() > 0, m_spr->pokazane() > 0);
    if (z.nastepnyPoziom() && m_poziom < cwiczenia::kPoziomow)
        ustawKomunikat(t(QT_TRANSLATE_NOOP("Cwiczenia", "Brawo! Spróbuj poziomu %1 (Ctrl+↑)."))
                           .arg(m_poziom + 1));
}

void TCwiczenia::MojeClick() {
    if (!m_glowna)
        return;
    const Dzialanie d = pokazaneDzialanie(*m_glowna);
    const TStronaDzialania& s = m_glowna->Strona(d);
    // The page's numbers by the main window's own rules, each refusal with
    // its message; the zero test's box is given here, where no exit check
    // has told it yet.
    const TOperandy odczyt = CzytajOperandy(s, *m_glowna);
    if (odczyt.odmowa != TOdmowa::Brak) {
        platform::showError(this, TekstOdmowy(odczyt.odmowa), TytulOdmowy());
        return;
    }
    const std::array<std::int32_t, 6>& v = odczyt.wartosci;
    cwiczenia::Zadanie z;
    z.dzialanie = d;
    z.poziom = 0;
    z.metoda = metodaDla(d, m_poziom);
    z.x = {v[0], v[1], v[2]};
    const bool dwie = z.dzialanie != Dzialanie::Skracanie;
    if (dwie)
        z.y = {v[3], v[4], v[5]};
    const auto odmowa = [this](const char* tekst) {
        ustawKomunikat(t(tekst));
        oglos();
    };
    for (const cwiczenia::Liczba& x : {z.x, dwie ? z.y : z.x}) {
        if (x.c > kCaloscDo || x.l < 1 || x.l > kLicznikDo || x.m < 1 || x.m > kMianownikDo)
            return odmowa(QT_TRANSLATE_NOOP(
                "Cwiczenia",
                "Za duże na ćwiczenie: całości do 999, liczniki do 9999, mianowniki do 100."));
    }
    // Within those limits a product's numbers can still outgrow what the
    // slots hold, on a path where nothing is cancelled.
    if (!cwiczenia::lancuchSieMiesci(z))
        return odmowa(QT_TRANSLATE_NOOP("Cwiczenia",
                                        "Za duże na ćwiczenie: liczby w krokach byłyby za duże."));
    Nowe n{z.dzialanie, m_poziom, true, std::make_unique<cwiczenia::Sprawdzanie>(z), std::nullopt};
    zacznij(std::move(n)); // the pupil's own: every slot empty
}

TCwiczenia* TCwiczenia::otworz(TGlowna& glowna) {
    auto* w = glowna.findChild<TCwiczenia*>(QString(), Qt::FindDirectChildrenOnly);
    const Dzialanie d = pokazaneDzialanie(glowna);
    if (!w)
        w = new TCwiczenia(&glowna, QRandomGenerator::global()->generate64());
    // A window whose first exercise could not be formed has none yet.
    if (!w->sprawdzanie() || (!w->mieszane() && w->dzialanie() != d))
        w->ustawDzialanie(d);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void dolaczCwiczenia(TGlowna& glowna) {
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), &glowna);
    TGlowna* g = &glowna;
    QObject::connect(f2, &QShortcut::activated, g,
                     [g] { platform::guarded([g] { TCwiczenia::otworz(*g); }); });
}

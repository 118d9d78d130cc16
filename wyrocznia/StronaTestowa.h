// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An operation page made of loose widgets, and a fake of what a calculation
// needs of the window: it records every call, runs a clock the test sets and
// takes message boxes without blocking.

#include "GlownyObliczenia.h"
#include "Ulamkowy.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <memory>

struct StronaTestowa {
    QWidget okno;
    QWidget* dane;
    QWidget* wynik;
    std::array<QLineEdit*, 6> edycje{};
    std::array<TUlamek*, 9> ulamki{};
    TStronaDzialania strona;

    // texts: C1, L1, M1, C2, L2, M2; the reduction page takes L1 and M1 only.
    StronaTestowa(TDzialanie dzialanie, const QStringList& texts) {
        dane = new QWidget(&okno);
        wynik = new QWidget(&okno);
        dane->setObjectName(QStringLiteral("dane"));
        wynik->setObjectName(QStringLiteral("wynik"));
        static const char* const names[] = {"C1", "L1", "M1", "C2", "L2", "M2"};
        const bool redukcja = dzialanie == TDzialanie::Skracanie;
        for (int i = 0; i < 6; ++i) {
            if (redukcja && i != 1 && i != 2)
                continue;
            edycje[i] = new QLineEdit(dane);
            edycje[i]->setObjectName(QLatin1String(names[i]));
        }
        for (int i = 0; i < (redukcja ? 2 : 9); ++i)
            ulamki[i] = new TUlamek(wynik);
        strona = TStronaDzialania{dzialanie, dane, wynik, edycje, ulamki};
        setTexts(texts);
    }

    void setTexts(const QStringList& texts) {
        int k = 0;
        for (QLineEdit* e : edycje)
            if (e && k < texts.size())
                e->setText(texts[k++]);
    }

    TUlamek& u(int numer) { return *ulamki[numer - 1]; }
};

class FakeOtoczenie : public TOtoczenie {
public:
    mutable QStringList log; // reads are recorded too
    QString raport;
    std::deque<std::uint32_t> ticks{100, 100}; // equal readings: "< 1"

    void WyczyscAktywnaKontrolke() override { log << QStringLiteral("focus"); }
    QString TekstEdycji(const QLineEdit& e) const override {
        log << QStringLiteral("read ") + e.objectName();
        return e.text();
    }
    void UkryjPanel(QWidget& p) override {
        log << QStringLiteral("hide ") + p.objectName();
        p.hide();
    }
    void PokazPanel(QWidget& p) override {
        log << QStringLiteral("show ") + p.objectName();
        p.show();
    }
    void UstawRaport(const QString& t) override {
        log << QStringLiteral("status");
        raport = t;
    }
    std::uint32_t Zegar() override {
        log << QStringLiteral("clock");
        const std::uint32_t t = ticks.empty() ? 0 : ticks.front();
        if (!ticks.empty())
            ticks.pop_front();
        return t;
    }
    void Komunikat(const QString& tekst, const QString& tytul) override {
        log << QStringLiteral("box ") + tytul + QStringLiteral(": ") + tekst;
    }
    int zapisy = 0; // operand writes announced
    void ZapisOperandu() override { ++zapisy; }
};

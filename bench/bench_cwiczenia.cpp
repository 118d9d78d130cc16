// SPDX-License-Identifier: GPL-3.0-or-later
// How long the practice window's work takes: drawing an exercise of each
// operation and level (the generator with its checks of every slot's
// mistakes), checking one slot's entry, and opening the window against the
// main window's own construction. Run:
//   build/bench/bench_cwiczenia
// (offscreen; nothing is shown on the screen). The figures:
//   generuj/D/P   one exercise of operation D at level P, from a running
//                 generator (the worksheets draw the same way);
//   sprawdz/D     one right entry checked at each slot of a drawn exercise,
//                 per slot; the same for a wrong entry, which also looks
//                 for the mistake it is; sprawdz/osobno/D the same worked
//                 with the wholes and the fractions apart;
//   wyprzedzenie/D a wrong answer typed into the last slot of a fresh
//                 exercise: the dearest check, which also works out what
//                 each mistake at every empty slot before it leads to;
//   okno/...      the window built, shown and painted once: the practice
//                 window, and the main window for comparison.

#include "Cwiczenia.h"
#include "Glowny.h"
#include "Obrazek.h"
#include "platform/Aplikacja.h"

#include <benchmark/benchmark.h>

using namespace cwiczenia;

namespace {

const char* const kNazwy[] = {"dodawanie", "odejmowanie", "mnozenie", "dzielenie", "skracanie"};

void generuj(benchmark::State& s, Dzialanie d, int poziom) {
    Generator g(2026);
    for (auto _ : s)
        benchmark::DoNotOptimize(g.zadanie(d, poziom));
}

void sprawdz(benchmark::State& s, Dzialanie d, bool dobrze,
             Metoda metoda = Metoda::NajpierwNiewlasciwe) {
    Generator g(7);
    Zadanie z = g.zadanie(d, 4);
    z.metoda = metoda;
    Sprawdzanie wzor(z);
    std::vector<Wpis> prawe;
    for (int k = 0; k < wzor.liczba(); ++k) {
        prawe.push_back(wzor.prawy(k));
        wzor.wypelnij(k + 1);
    }
    for (auto _ : s) {
        Sprawdzanie spr(z);
        for (int k = 0; k < spr.liczba(); ++k) {
            if (!dobrze)
                benchmark::DoNotOptimize(spr.sprawdz(k, {0, 9999, 9998}));
            benchmark::DoNotOptimize(spr.sprawdz(k, prawe[k]));
        }
    }
    s.SetItemsProcessed(s.iterations() * wzor.liczba());
}

void wyprzedzenie(benchmark::State& s, Dzialanie d) {
    Generator g(7);
    const Zadanie z = g.zadanie(d, 4);
    Sprawdzanie spr(z);
    const int k = spr.liczba() - 1;
    for (auto _ : s)
        benchmark::DoNotOptimize(spr.sprawdz(k, {0, 9999, 9998}));
}

// The picture of an exercise with its last slot in hand: worked out and
// painted at the size the window opens with.
void obrazek(benchmark::State& s, const Zadanie& z) {
    Sprawdzanie spr(z);
    spr.wypelnij(spr.liczba() - 1);
    TObrazek o;
    o.resize(860, 220);
    QImage obraz(o.size(), QImage::Format_RGB32);
    for (auto _ : s) {
        o.ustaw(&spr, spr.liczba() - 1);
        obraz.fill(Qt::white);
        o.render(&obraz);
        benchmark::DoNotOptimize(obraz.bits());
    }
}

template <class Okno> void okno(benchmark::State& s, TGlowna* glowna) {
    for (auto _ : s) {
        if constexpr (std::is_same_v<Okno, TCwiczenia>) {
            TCwiczenia o(glowna, 1);
            o.ustawDzialanie(Dzialanie::Dodawanie);
            o.show();
            o.repaint();
        } else {
            TGlowna g;
            g.show();
            g.repaint();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Aplikacja app(argc, argv);
    TGlowna glowna;
    glowna.show();
    QCoreApplication::processEvents();
    for (int d = 0; d < kDzialan; ++d) {
        for (int p = 1; p <= kPoziomow; ++p)
            benchmark::RegisterBenchmark(
                (std::string("generuj/") + kNazwy[d] + "/" + std::to_string(p)).c_str(),
                [d, p](benchmark::State& s) { generuj(s, Dzialanie(d), p); })
                ->Unit(benchmark::kMicrosecond);
        for (bool dobrze : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("sprawdz/") + kNazwy[d] + (dobrze ? "/dobrze" : "/zle")).c_str(),
                [d, dobrze](benchmark::State& s) { sprawdz(s, Dzialanie(d), dobrze); })
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("wyprzedzenie/") + kNazwy[d]).c_str(),
                                     [d](benchmark::State& s) { wyprzedzenie(s, Dzialanie(d)); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (int d : {0, 1})
        for (bool dobrze : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("sprawdz/osobno/") + kNazwy[d] + (dobrze ? "/dobrze" : "/zle"))
                    .c_str(),
                [d, dobrze](benchmark::State& s) {
                    sprawdz(s, Dzialanie(d), dobrze, Metoda::CalosciOsobno);
                })
                ->Unit(benchmark::kMicrosecond);
    Generator g(7);
    for (int d = 0; d < kDzialan; ++d)
        benchmark::RegisterBenchmark(
            (std::string("obrazek/") + kNazwy[d]).c_str(),
            [z = g.zadanie(Dzialanie(d), 3)](benchmark::State& s) { obrazek(s, z); })
            ->Unit(benchmark::kMicrosecond);
    // Worked apart, the carry or the borrow made: both bars, the second
    // number of the subtraction crossed out.
    for (const Zadanie& z : {Zadanie{Dzialanie::Dodawanie, 4, {2, 3, 4}, {1, 1, 2}},
                             Zadanie{Dzialanie::Odejmowanie, 4, {3, 1, 4}, {1, 3, 4}}}) {
        Zadanie o = z;
        o.metoda = Metoda::CalosciOsobno;
        benchmark::RegisterBenchmark(
            (std::string("obrazek/osobno/") + kNazwy[int(z.dzialanie)]).c_str(),
            [o](benchmark::State& s) { obrazek(s, o); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("okno/cwiczenia", [&](benchmark::State& s) {
        okno<TCwiczenia>(s, &glowna);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("okno/glowne", [&](benchmark::State& s) {
        okno<TGlowna>(s, nullptr);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

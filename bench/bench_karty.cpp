// SPDX-License-Identifier: GPL-3.0-or-later
// How long a worksheet takes: 40 exercises with their answer key, as the
// teacher's command writes them. Run:
//   build/bench/bench_karty
// (offscreen). The figures:
//   BM_Model     the sheet as numbers: the seed, the exercises, the chains;
//   BM_Pdf       the whole PDF drawn into memory, pupils' pages and key;
//   BM_Plik      the same written to a file beside its target and renamed;
//   BM_Wersje    four versions of 40 exercises with their four keys, whole.

#include "PdfKarty.h"
#include "karty/Karta.h"
#include "platform/Aplikacja.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

karty::Wybor wybor(int numer) {
    karty::Wybor w;
    w.liczba = karty::kNajwiecejZadan;
    w.poziom = 5;
    w.numer = numer;
    return w;
}

void BM_Model(benchmark::State& s) {
    int numer = 1;
    for (auto _ : s)
        benchmark::DoNotOptimize(karty::karta(wybor(numer++ % 9999 + 1)));
}

void BM_Pdf(benchmark::State& s) {
    int numer = 1;
    qint64 bajty = 0;
    for (auto _ : s) {
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&bufor);
            const karty::Wybor w = wybor(numer++ % 9999 + 1);
            benchmark::DoNotOptimize(karty::rysuj(pdf, w, karty::wersje(w)));
        }
        bajty = bufor.size();
    }
    s.counters["bytes"] = double(bajty);
}

void BM_Plik(benchmark::State& s) {
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("karta.pdf"));
    int numer = 1;
    for (auto _ : s)
        if (karty::zapisz(plik, wybor(numer++ % 9999 + 1)) != karty::Zapis::Zapisany)
            s.SkipWithError("the file was not written");
}

void BM_Wersje(benchmark::State& s) {
    int numer = 1;
    qint64 bajty = 0;
    for (auto _ : s) {
        karty::Wybor w = wybor(numer++ % 9999 + 1);
        w.wersje = karty::kNajwiecejWersji;
        bajty = karty::pdf(w).size();
    }
    s.counters["bytes"] = double(bajty);
}

} // namespace

BENCHMARK(BM_Model)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plik)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wersje)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Aplikacja app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

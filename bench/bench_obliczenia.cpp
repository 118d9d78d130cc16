// How long each calculation takes through the window's own handlers: the
// operand texts converted, the step chain written into the fraction controls,
// the panels switched and the status text set. Run:
//   build/bench/bench_obliczenia
// (offscreen; nothing is shown).

#include "Glowny.h"
#include "platform/Aplikacja.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

TGlowna* window = nullptr;

void setTexts(const char* const (&names)[6], const QStringList& texts) {
    for (int i = 0; i < 6; ++i)
        if (names[i])
            window->findChild<QLineEdit*>(QLatin1String(names[i]))->setText(texts[i]);
}

struct Case {
    const char* name;
    void (TGlowna::*command)();
    const char* edits[6];
    QStringList texts;
};

void run(benchmark::State& state, const Case& c) {
    setTexts(c.edits, c.texts);
    for (auto _ : state) {
        (window->*c.command)();
        benchmark::ClobberMemory();
    }
}

#define EDITS(a, b)                                                                                \
    {                                                                                              \
        "Skladnik" #a "C", "Skladnik" #a "L", "Skladnik" #a "M", "Skladnik" #b "C",                \
            "Skladnik" #b "L", "Skladnik" #b "M"                                                   \
    }

const Case kCases[] = {
    {"Dodawanie/domyslne", &TGlowna::DodajClick, EDITS(1, 2), {"12", "8", "16", "6", "6", "2"}},
    {"Dodawanie/999_1001", &TGlowna::DodajClick, EDITS(1, 2), {"1", "1", "999", "1", "1", "1001"}},
    // The largest common denominator that still fits in 32 bits.
    {"Dodawanie/46337_46327",
     &TGlowna::DodajClick,
     EDITS(1, 2),
     {"0", "1", "46337", "0", "1", "46327"}},
    {"Odejmowanie/domyslne", &TGlowna::OdejmijClick, EDITS(3, 4), {"12", "8", "16", "6", "6", "2"}},
    // Equal whole parts: the comparison goes on to the remainders.
    {"Odejmowanie/46337_46327",
     &TGlowna::OdejmijClick,
     EDITS(3, 4),
     {"1", "2", "46337", "1", "1", "46327"}},
    {"Mnozenie/domyslne", &TGlowna::MnozClick, EDITS(5, 6), {"5", "8", "16", "6", "6", "2"}},
    {"Mnozenie/46337_46327",
     &TGlowna::MnozClick,
     EDITS(5, 6),
     {"0", "46327", "46337", "0", "46337", "46327"}},
    {"Dzielenie/domyslne", &TGlowna::DzielClick, EDITS(7, 8), {"5", "16", "8", "6", "1", "2"}},
    {"Dzielenie/46337_46327",
     &TGlowna::DzielClick,
     EDITS(7, 8),
     {"0", "1", "46337", "0", "1", "46327"}},
    {"Skracanie/domyslne",
     &TGlowna::SkrocTerazClick,
     {nullptr, "Skladnik9L", "Skladnik9M"},
     {"", "158", "12"}},
    // Consecutive Fibonacci numbers: the most remainder steps in 32 bits.
    {"Skracanie/fibonacci",
     &TGlowna::SkrocTerazClick,
     {nullptr, "Skladnik9L", "Skladnik9M"},
     {"", "1836311903", "1134903170"}},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Aplikacja app(argc, argv);
    TGlowna glowna;
    window = &glowna;
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) {
            run(s, c);
        })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

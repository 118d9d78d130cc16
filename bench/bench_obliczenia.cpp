// SPDX-License-Identifier: GPL-3.0-or-later
// How long each calculation takes in the window: the command every "Oblicz"
// button runs, on the window's own page and through the window's own
// handling of focus, edits, panels and status line. Run:
//   build/bench/bench_obliczenia
// (offscreen; nothing is shown on the screen).
//
// Each iteration starts as a pupil's click does: the window shown, the page
// in its input state ("Jeszcze raz") and everything painted by the event
// loop. The page's fraction controls are first set to a value that no case
// writes, so every write of the chain changes its control's hint, as with
// new operands. None of that is timed; the command is, by the monotonic
// clock around it. The figures:
//   Time      the whole command, from the click to the status text;
//   lancuch   of that, the operand texts converted and written into
//             controls 1 and 2, and the step chain written into the others;
//   panele    the rest: input panel hidden, result panel shown, status text.

#include "Dzialaniowy.h"
#include "Glowny.h"
#include "GlownySchowek.h"
#include "Ulamkowy.h"
#include "platform/Aplikacja.h"
#include "platform/Komunikaty.h"

#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Hands every request of the command to the window and notes the moment the
// chain has ended: the input panel is hidden right after the last step.
class Stoper : public TOtoczenie {
public:
    explicit Stoper(TGlowna& window) : m_window(window) {}

    Clock::time_point koniecLancucha{};

    void WyczyscAktywnaKontrolke() override { m_window.WyczyscAktywnaKontrolke(); }
    QString TekstEdycji(const QLineEdit& edycja) const override {
        return m_window.TekstEdycji(edycja);
    }
    void UkryjPanel(QWidget& panel) override {
        koniecLancucha = Clock::now();
        m_window.UkryjPanel(panel);
    }
    void PokazPanel(QWidget& panel) override { m_window.PokazPanel(panel); }
    void UstawRaport(const QString& tekst) override { m_window.UstawRaport(tekst); }
    std::uint32_t Zegar() override { return m_window.Zegar(); }
    void Komunikat(const QString& tekst, const QString& tytul) override {
        m_window.Komunikat(tekst, tytul);
    }

private:
    TGlowna& m_window;
};

TGlowna* window = nullptr;
QString lastBox;     // a box means the chain did not complete
bool failed = false; // some case did not end with its result

struct Case {
    const char* name;
    int page; // index of the page in Strony
    const char* edits[6];
    QStringList texts;
    const char* result; // the result control, as "Kopiuj wynik" gives it
};

void (TGlowna::*const kPageButtons[])() = {&TGlowna::PDodajClick, &TGlowna::POdejmijClick,
                                           &TGlowna::PMnozClick, &TGlowna::PDzielClick,
                                           &TGlowna::PSkracanieClick};

void run(benchmark::State& state, const Case& c) {
    (window->*kPageButtons[c.page])();
    for (int i = 0; i < 6; ++i)
        if (c.edits[i])
            window->findChild<QLineEdit*>(QLatin1String(c.edits[i]))->setText(c.texts[i]);
    const TStronaDzialania& strona = window->Strona(c.page);
    Stoper stoper(*window);
    lastBox.clear();
    double lancuch = 0, razem = 0;

    for (auto _ : state) {
        window->NoweClick();
        for (TUlamek* u : strona.ulamki) {
            if (u) {
                u->SetCalosc(-1);
                u->SetLicznik(-1);
                u->SetMianownik(-1);
            }
        }
        QCoreApplication::processEvents();

        const Clock::time_point start = Clock::now();
        Oblicz(strona, stoper);
        benchmark::ClobberMemory();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(seconds(end - start));
        razem += seconds(end - start);
        lancuch += seconds(stoper.koniecLancucha - start);
    }

    const TUlamek& wynik = c.page == 4 ? *strona.ulamki[1] : *strona.ulamki[8];
    QString error;
    if (!lastBox.isEmpty())
        error = QStringLiteral("box: ") + lastBox;
    else if (!strona.wynik->isVisible() || LiniaWyniku(Wartosc(wynik)) != QLatin1String(c.result))
        error = QStringLiteral("result ") + LiniaWyniku(Wartosc(wynik));
    if (!error.isEmpty()) {
        failed = true;
        state.SkipWithError(qPrintable(error));
        return;
    }
    // In microseconds, like the times.
    const double n = double(state.iterations());
    state.counters["lancuch"] = lancuch / n * 1e6;
    state.counters["panele"] = (razem - lancuch) / n * 1e6;
}

#define EDITS(a, b)                                                                                \
    {                                                                                              \
        "Skladnik" #a "C", "Skladnik" #a "L", "Skladnik" #a "M", "Skladnik" #b "C",                \
            "Skladnik" #b "L", "Skladnik" #b "M"                                                   \
    }

const Case kCases[] = {
    {"Dodawanie/domyslne", 0, EDITS(1, 2), {"12", "8", "16", "6", "6", "2"}, "21 1/2"},
    {"Dodawanie/999_1001", 0, EDITS(1, 2), {"0", "1", "999", "0", "1", "1001"}, "0 2000/999999"},
    // The largest common denominator that fits in 32 bits: two coprime
    // denominators whose product is just below 2^31.
    {"Dodawanie/46337_46327",
     0,
     EDITS(1, 2),
     {"0", "1", "46337", "0", "1", "46327"},
     "0 92664/2146654199"},
    // Consecutive Fibonacci numbers: the most remainder steps for the common
    // denominator among pairs whose multiple still fits.
    {"Dodawanie/28657_46368",
     0,
     EDITS(1, 2),
     {"0", "1", "28657", "0", "1", "46368"},
     "0 75025/1328767776"},
    {"Odejmowanie/domyslne", 1, EDITS(3, 4), {"12", "8", "16", "6", "6", "2"}, "3 1/2"},
    // Equal whole quotients, so the comparison goes on to the remainders, with
    // the largest numerators that still fit over the common denominator.
    {"Odejmowanie/46337_46327",
     1,
     EDITS(3, 4),
     {"1", "17", "46337", "1", "16", "46327"},
     "0 46167/2146654199"},
    {"Mnozenie/domyslne", 2, EDITS(5, 6), {"5", "8", "16", "6", "6", "2"}, "49 1/2"},
    // Nothing cancels, and both products are just below 2^31.
    {"Mnozenie/46337_46327",
     2,
     EDITS(5, 6),
     {"0", "46326", "46337", "0", "46336", "46327"},
     "0 2146561536/2146654199"},
    {"Dzielenie/domyslne", 3, EDITS(7, 8), {"5", "16", "8", "6", "1", "2"}, "1 1/13"},
    {"Dzielenie/46337_46327",
     3,
     EDITS(7, 8),
     {"0", "46326", "46337", "0", "46327", "46336"},
     "0 2146561536/2146654199"},
    {"Skracanie/domyslne", 4, {nullptr, "Skladnik9L", "Skladnik9M"}, {"", "158", "12"}, "13 1/6"},
    // Consecutive Fibonacci numbers: the most remainder steps in 32 bits.
    {"Skracanie/fibonacci",
     4,
     {nullptr, "Skladnik9L", "Skladnik9M"},
     {"", "1836311903", "1134903170"},
     "1 701408733/1134903170"},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Aplikacja app(argc, argv);
    platform::setMessageBoxHook([](const platform::MessageBoxRequest& r) {
        lastBox = r.caption + QStringLiteral(": ") + r.text;
    });
    TGlowna glowna;
    window = &glowna;
    glowna.show();
    QCoreApplication::processEvents();
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { run(s, c); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    // Every iteration also paints the window, untimed: unless told otherwise,
    // a twentieth of a second of timed commands per case keeps a run short.
    std::vector<char*> args(argv, argv + argc);
    char minTime[] = "--benchmark_min_time=0.05";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::strstr(a, "--benchmark_min_time") == a; }))
        args.insert(args.begin() + 1, minTime);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}

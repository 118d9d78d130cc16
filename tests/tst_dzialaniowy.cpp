// SPDX-License-Identifier: GPL-3.0-or-later
// The step routines: their results, what each writes and leaves, their
// division and overflow errors, and the exact comparison. NWD and NWW are
// the core's own: tst_rachunek has their rows, and the rows here are those it
// has not.

#include "Dzialaniowy.h"
#include "TestMain.h"
#include "Trojka.h"
#include "Ulamkowy.h"
#include "rachunek/Wyjatki.h"

#include <functional>
#include <limits>

namespace {

// A step's result has to fit a 32-bit int, and the rows below sit at or just past these two
// limits. The lower limit has no positive counterpart, so negating it, or dividing it by -1,
// overflows.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kUnset = 77; // what a target holds before a step

// None stands for no exception, but errorOf also gives it for a known exception with the wrong
// message.
enum class Error { None, DivByZero, Overflow };

// Runs f and turns what it throws into a value QCOMPARE can compare. The message is checked along
// with the type, so a changed text comes back as None and fails a row that expects an error. An
// exception of another type is not caught here and passes to the caller.
Error errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rachunek::EDivByZero& e) {
        return e.message() == QStringLiteral("Division by zero") ? Error::DivByZero : Error::None;
    } catch (const rachunek::EIntOverflow& e) {
        return e.message() == QStringLiteral("Integer overflow") ? Error::Overflow : Error::None;
    }
    return Error::None;
}

// Sources and targets of one step; targets start at (77, 77, 77) so that
// anything a step must not write shows.
struct Step {
    TUlamek a, b, t1, t2;
    // bb defaults to zeros for steps with one source. The targets are set last and hold 77 in all
    // three parts, a value that no expected result below contains.
    explicit Step(Triple aa, Triple bb = {0, 0, 0}) {
        set(a, aa);
        set(b, bb);
        set(t1, {kUnset, kUnset, kUnset});
        set(t2, {kUnset, kUnset, kUnset});
    }
};

} // namespace

// Lets Error be a column type for addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Error)

class TestDzialaniowy : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the column names there must match the QFETCH names.
    void nwd_data();
    void nwd();
    void nwdErrors_data();
    void nwdErrors();
    void nww_data();
    void nww();
    void nwwErrors_data();
    void nwwErrors();

    void stepsWriteOnlyTheirTargets();
    void wylaczCalosciOnOneControl();
    void stepErrorsLeaveTargetsAlone_data();
    void stepErrorsLeaveTargetsAlone();

    void wiekszy_data();
    void wiekszy();
    void wiekszyZeroDenominator();
};

void TestDzialaniowy::nwd_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("8, 12") << 8 << 12 << 4;
    QTest::newRow("coprime") << 999 << 1001 << 1;
    QTest::newRow("344, 16") << 344 << 16 << 8;
    QTest::newRow("-4, 6") << -4 << 6 << 2;
    QTest::newRow("0, 5: every number divides 0") << 0 << 5 << 5;
    // The sign of the result is part of what is tested. It agrees with Euclid's method on C++
    // remainders: 0 % -4 is 0, which leaves the divisor -4.
    QTest::newRow("0, -4") << 0 << -4 << -4;
    // By the same method -6 % 4 is -2 and 4 % -2 is 0, which leaves -2. For -4 and 6 the
    // remainders run -4, 2, 0 and leave 2.
    QTest::newRow("negative numerator") << -6 << 4 << -2;
    QTest::newRow("most negative and 2") << kMin << 2 << 2;
    QTest::newRow("largest with itself") << kMax << kMax << kMax;
}

void TestDzialaniowy::nwd() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QCOMPARE(NWD(a, b), result);
}

void TestDzialaniowy::nwdErrors_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Error>("error");
    // Mathematically the divisor of 7 and 0 would be 7; here a second argument of 0 is an error.
    QTest::newRow("positive a, b 0") << 7 << 0 << Error::DivByZero;
}

void TestDzialaniowy::nwdErrors() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Error, error);
    QCOMPARE(errorOf([&] { NWD(a, b); }), error);
}

void TestDzialaniowy::nww_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("1, -1") << 1 << -1 << 1;
    // Unlike NWD, the result stays positive when one argument is negative.
    QTest::newRow("4, -6") << 4 << -6 << 12;
    QTest::newRow("16, 2") << 16 << 2 << 16;
    QTest::newRow("999, 1001") << 999 << 1001 << 999999;
    // The product is 2146654199, under the limit of 2147483647, so the expected value can itself
    // be written as an int expression.
    QTest::newRow("largest that fits") << 46337 << 46327 << 46337 * 46327;
    QTest::newRow("largest value with 1") << kMax << 1 << kMax;
}

void TestDzialaniowy::nww() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QCOMPARE(NWW(a, b), result);
}

void TestDzialaniowy::nwwErrors_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Error>("error");
    QTest::newRow("a 0") << 0 << 5 << Error::DivByZero;
    QTest::newRow("b 0") << 5 << 0 << Error::DivByZero;
    // Both errors could apply here, since the most negative value alone gives Overflow in a row
    // below; the zero must win.
    QTest::newRow("0 checked before size") << 0 << kMin << Error::DivByZero;
    // 46337 * 46349 is 2147673613, just past 2147483647.
    QTest::newRow("beyond 32 bits") << 46337 << 46349 << Error::Overflow;
    // The positive multiple would be 2147483648, one more than an int holds.
    QTest::newRow("most negative") << kMin << 1 << Error::Overflow;
    QTest::newRow("largest two coprime") << kMax << kMax - 1 << Error::Overflow;
}

void TestDzialaniowy::nwwErrors() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Error, error);
    QCOMPARE(errorOf([&] { NWW(a, b); }), error);
}

void TestDzialaniowy::stepsWriteOnlyTheirTargets() {
    {
        Step s({12, 8, 16});
        DoNiewlasciwego(s.a, s.t1);
        // 12 * 16 + 8 = 200. This step does write the whole part, as 0, where several others leave
        // the 77 alone.
        QCOMPARE(of(s.t1), (Triple{0, 200, 16}));
    }
    {
        Step s({0, 200, 16}, {0, 18, 2});
        SprowadzDoWspolnego(s.a, s.b, s.t1, s.t2);
        // The common denominator of 16 and 2 is 16, so the first fraction stays and the second is
        // scaled by 8: 18 * 8 = 144.
        QCOMPARE(of(s.t1), (Triple{kUnset, 200, 16}));
        QCOMPARE(of(s.t2), (Triple{kUnset, 144, 16}));
    }
    {
        Step s({0, 200, 16}, {0, 144, 16});
        DodajLiczniki(s.a, s.b, s.t1);
        QCOMPARE(of(s.t1), (Triple{kUnset, 344, 16}));
        OdejmijLiczniki(s.a, s.b, s.t2);
        QCOMPARE(of(s.t2), (Triple{kUnset, 56, 16}));
    }
    {
        Step s({0, 344, 16});
        Skroc(s.a, s.t1);
        // 344 and 16 share the divisor 8, giving 43 over 2.
        QCOMPARE(of(s.t1), (Triple{kUnset, 43, 2}));
    }
    {
        Step s({0, 43, 2});
        WylaczCalosci(s.a, s.t1);
        // 43 / 2 is 21 with remainder 1, so all three parts are written.
        QCOMPARE(of(s.t1), (Triple{21, 1, 2}));
    }
    {
        Step s({0, 88, 16}, {0, 18, 2});
        SkrocNaKrzyz(s.a, s.b, s.t1, s.t2);
        // Each numerator is reduced against the other fraction's denominator: 88 with 2 gives 44
        // and 1, 18 with 16 gives 9 and 8.
        QCOMPARE(of(s.t1), (Triple{kUnset, 44, 8}));
        QCOMPARE(of(s.t2), (Triple{kUnset, 9, 1}));
    }
    {
        Step s({0, 44, 8}, {0, 9, 1});
        PomnozUlamki(s.a, s.b, s.t1);
        QCOMPARE(of(s.t1), (Triple{kUnset, 396, 8}));
    }
    {
        Step s({0, 13, 2});
        Odwroc(s.a, s.t1);
        QCOMPARE(of(s.t1), (Triple{kUnset, 2, 13}));
    }
    {
        // Sources are only read.
        Step s({3, 5, 7}, {1, 2, 9});
        // The second call overwrites the targets of the first; just the sources are checked here,
        // with whole parts that are not 0.
        SkrocNaKrzyz(s.a, s.b, s.t1, s.t2);
        SprowadzDoWspolnego(s.a, s.b, s.t1, s.t2);
        QCOMPARE(of(s.a), (Triple{3, 5, 7}));
        QCOMPARE(of(s.b), (Triple{1, 2, 9}));
    }
}

void TestDzialaniowy::wylaczCalosciOnOneControl() {
    TUlamek u;
    set(u, {7, 17, 5});
    // Source and target are the same control, so the quotient 3 and the remainder 2 must both come
    // from the old 17 over 5, before any part is overwritten.
    WylaczCalosci(u, u);
    QCOMPARE(of(u), (Triple{3, 2, 5})); // the former whole part is dropped
    QCOMPARE(u.toolTip(), QStringLiteral("3 2/5"));
}

void TestDzialaniowy::stepErrorsLeaveTargetsAlone_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<Triple>("a");
    QTest::addColumn<Triple>("b");
    QTest::addColumn<Error>("error");
    // The values index the steps array in stepErrorsLeaveTargetsAlone, so both must keep the same
    // order.
    enum { Niewl, Wspolny, Dodaj, Odejmij, SkrocS, Wylacz, Krzyz, Pomnoz };
    QTest::newRow("improper fraction overflows")
        << int(Niewl) << Triple{kMax, 1, 2} << Triple{} << Error::Overflow;
    // 1 * 1 + 2147483647 overflows in the addition, whereas the row above already overflows in the
    // multiplication.
    QTest::newRow("improper sum overflows")
        << int(Niewl) << Triple{1, kMax, 1} << Triple{} << Error::Overflow;
    QTest::newRow("common denominator of 0")
        << int(Wspolny) << Triple{0, 1, 0} << Triple{0, 1, 2} << Error::DivByZero;
    QTest::newRow("common denominator too large")
        << int(Wspolny) << Triple{0, 1, 46337} << Triple{0, 1, 46349} << Error::Overflow;
    QTest::newRow("scaled numerator overflows")
        << int(Wspolny) << Triple{0, kMax, 1} << Triple{0, 1, 2} << Error::Overflow;
    QTest::newRow("sum overflows")
        << int(Dodaj) << Triple{0, kMax, 1} << Triple{0, 1, 1} << Error::Overflow;
    QTest::newRow("difference overflows")
        << int(Odejmij) << Triple{0, kMin, 1} << Triple{0, 1, 1} << Error::Overflow;
    QTest::newRow("reducing 0/0") << int(SkrocS) << Triple{0, 0, 0} << Triple{} << Error::DivByZero;
    QTest::newRow("reducing over 0")
        << int(SkrocS) << Triple{0, 5, 0} << Triple{} << Error::DivByZero;
    // The common divisor is no trouble here, but 2147483648, the numerator after dividing by -1,
    // does not fit.
    QTest::newRow("reducing most negative over -1")
        << int(SkrocS) << Triple{0, kMin, -1} << Triple{} << Error::Overflow;
    QTest::newRow("whole part of x/0")
        << int(Wylacz) << Triple{0, 5, 0} << Triple{} << Error::DivByZero;
    QTest::newRow("whole part of most negative over -1")
        << int(Wylacz) << Triple{0, kMin, -1} << Triple{} << Error::Overflow;
    QTest::newRow("cross-cancelling 0 against a 0 denominator")
        << int(Krzyz) << Triple{0, 0, 3} << Triple{0, 2, 0} << Error::DivByZero;
    // The first pair, 1 with 5, reduces without error; the failure comes from 0 with 0 in the
    // second. Both targets must still hold 77, so nothing may be written until both pairs are
    // done.
    QTest::newRow("cross-cancelling the second pair, 0 against 0")
        << int(Krzyz) << Triple{0, 1, 0} << Triple{0, 0, 5} << Error::DivByZero;
    // 46341 is the smallest number whose square, 2147488281, exceeds an int.
    QTest::newRow("46341 squared")
        << int(Pomnoz) << Triple{0, 46341, 1} << Triple{0, 46341, 1} << Error::Overflow;
    // 65536 squared is 2 to the 32nd, which would wrap to 0 in 32 bits. The numerator 1 fits, yet
    // it must not be written before the denominator has been checked.
    QTest::newRow("denominator product overflows, numerator fits")
        << int(Pomnoz) << Triple{0, 1, 65536} << Triple{0, 1, 65536} << Error::Overflow;
}

void TestDzialaniowy::stepErrorsLeaveTargetsAlone() {
    QFETCH(int, step);
    QFETCH(Triple, a);
    QFETCH(Triple, b);
    QFETCH(Error, error);
    Step s(a, b);
    // The lambdas refer to s, and just the one picked by the row is run.
    const std::function<void()> steps[] = {
        [&] { DoNiewlasciwego(s.a, s.t1); },
        [&] { SprowadzDoWspolnego(s.a, s.b, s.t1, s.t2); },
        [&] { DodajLiczniki(s.a, s.b, s.t1); },
        [&] { OdejmijLiczniki(s.a, s.b, s.t1); },
        [&] { Skroc(s.a, s.t1); },
        [&] { WylaczCalosci(s.a, s.t1); },
        [&] { SkrocNaKrzyz(s.a, s.b, s.t1, s.t2); },
        [&] { PomnozUlamki(s.a, s.b, s.t1); },
    };
    QCOMPARE(errorOf(steps[step]), error);
    QCOMPARE(of(s.t1), (Triple{kUnset, kUnset, kUnset}));
    // Steps with one target do not receive t2, so this check matters for the two that write a
    // pair.
    QCOMPARE(of(s.t2), (Triple{kUnset, kUnset, kUnset}));
}

void TestDzialaniowy::wiekszy_data() {
    QTest::addColumn<Triple>("a");
    QTest::addColumn<Triple>("b");
    QTest::addColumn<bool>("greater");
    QTest::newRow("1 1/2 > 1 1/3") << Triple{1, 1, 2} << Triple{1, 1, 3} << true;
    QTest::newRow("1 1/3 vs 1 2/6, equal") << Triple{1, 1, 3} << Triple{1, 2, 6} << false;
    QTest::newRow("equal operands") << Triple{1, 1, 3} << Triple{1, 1, 3} << false;
    QTest::newRow("smaller") << Triple{6, 6, 2} << Triple{12, 8, 16} << false;
    QTest::newRow("12 8/16 > 6 6/2") << Triple{12, 8, 16} << Triple{6, 6, 2} << true;
    // Cross-multiplying without regard to sign would compare 1 * 1 with 0 * -2 and wrongly give
    // true.
    QTest::newRow("negative denominator") << Triple{0, 1, -2} << Triple{0, 0, 1} << false;
    QTest::newRow("negative over negative") << Triple{0, -1, -2} << Triple{0, 1, 3} << true;
    QTest::newRow("negative whole parts") << Triple{-1, 0, 1} << Triple{-2, 0, 1} << true;
    // Improper numerators beyond 32 bits compare by their true values.
    QTest::newRow("huge whole parts, fractions decide")
        << Triple{kMax, kMax - 1, kMax} << Triple{kMax, kMax - 2, kMax} << true;
    // The values differ by 1 / 2147483647 on a whole part near 2 to the 31st, too little for a
    // double to show.
    QTest::newRow("huge, differ in the last unit")
        << Triple{kMax, 1, kMax} << Triple{kMax, 0, 1} << true;
    // A fraction of kMax over kMax adds 1, so both sides equal kMax and neither is greater.
    QTest::newRow("huge, equal as values")
        << Triple{kMax - 1, kMax, kMax} << Triple{kMax, 0, 1} << false;
    QTest::newRow("huge, equal reversed")
        << Triple{kMax, 0, 1} << Triple{kMax - 1, kMax, kMax} << false;
    // The first value is a little below kMin - 1, the second is exactly kMin + 1.
    QTest::newRow("most negative values")
        << Triple{kMin, kMin, kMax} << Triple{kMin, kMin, kMin} << false;
    QTest::newRow("most negative denominator") << Triple{0, 1, kMin} << Triple{0, 0, 1} << false;
    // With n for kMax, the cross products (n - 1) * (n - 1) and n * (n - 2) differ by exactly 1.
    QTest::newRow("nearly equal remainders")
        << Triple{0, kMax - 1, kMax} << Triple{0, kMax - 2, kMax - 1} << true;
}

void TestDzialaniowy::wiekszy() {
    QFETCH(Triple, a);
    QFETCH(Triple, b);
    QFETCH(bool, greater);
    TUlamek ua, ub;
    set(ua, a);
    set(ub, b);
    // True means strictly greater, first argument against second; the rows with equal values
    // expect false.
    QCOMPARE(Wiekszy(ua, ub), greater);
}

void TestDzialaniowy::wiekszyZeroDenominator() {
    TUlamek zero, one;
    set(zero, {1, 1, 0});
    set(one, {1, 0, 1});
    // The zero denominator is tried on each side, since either operand must raise the error.
    QCOMPARE(errorOf([&] { Wiekszy(zero, one); }), Error::DivByZero);
    QCOMPARE(errorOf([&] { Wiekszy(one, zero); }), Error::DivByZero);
}

FRAKCIK_TEST_MAIN(TestDzialaniowy)
#include "tst_dzialaniowy.moc"

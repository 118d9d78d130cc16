// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Generated exercises: five levels per operation, each level one row of the
// tables in Generator.cpp, drawn with the exercises' own random numbers
// (Losowanie.h), so one seed gives the same exercises everywhere.
//
// Every exercise drawn keeps to these rules: a subtraction's result is above
// zero; every number of its worked chain has at most four digits; its
// operands' fraction parts are in lowest terms (but for the reduction's);
// its level's caps hold (the least common denominator, a product in lowest
// terms); and at no slot do two listed mistakes, or a mistake and a right
// entry or an ordinary slip, give the same entry, so that the checker can
// always name the mistake it sees.

#include "Losowanie.h"
#include "Zadanie.h"

#include <cstdint>

namespace cwiczenia {

// How the second denominator follows from the first.
enum class Relacja {
    Rowne,         // the same
    Wielokrotnosc, // one a multiple (2 to kDo times) of the other
    Obce,          // neither divides the other
    Dowolne,       // drawn apart
};

// A level of the four operations with two numbers.
struct Poziom {
    std::int32_t mOd, mDo; // the denominators (the first, under a relation)
    Relacja relacja;
    std::int32_t kDo;      // the largest multiple, for Wielokrotnosc
    std::int32_t cOd, cDo; // the whole parts; numerators are 1 to M-1
    bool skracanie;        // the result must need reducing
    bool naKrzyz;          // multiplication: something to cancel across
    // The caps a pupil of 10 to 12 meets at this level: the least common
    // denominator (addition and subtraction), and the numerator and the
    // denominator of the product in lowest terms, as the best cancelling
    // leaves it (multiplication and division); 0 where none applies.
    std::int32_t wspolnyDo;
    std::int32_t iloczynDo;
};

// A level of the reduction: p/q in lowest terms, both times a factor f.
struct PoziomSkracania {
    std::int32_t qOd, qDo;
    std::int32_t fOd, fDo;
    bool niewlasciwy; // p from q+1 to 3q, otherwise from 1 to q-1
};

const Poziom& poziom(Dzialanie d, int nr);      // d not Skracanie, nr 1 to 5
const PoziomSkracania& poziomSkracania(int nr); // nr 1 to 5

class Generator {
public:
    explicit Generator(std::uint64_t ziarno) : m_los(ziarno) {}

    // The next exercise of the operation at level nr (1 to 5).
    Zadanie zadanie(Dzialanie d, int nr);

    // Whether an exercise keeps the rules above (and its level's demands).
    static bool nadajeSie(const Zadanie& z);

private:
    Zadanie losuj(Dzialanie d, int nr);
    Losowanie m_los;
};

} // namespace cwiczenia

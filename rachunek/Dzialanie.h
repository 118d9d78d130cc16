// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's five operations, in the order of the main window's pages
// (index 0 to 4 of Strony), of the practice window's operation box and of a
// worksheet's kinds. One type for the whole program; it carries no logic, so
// the independent models of the tests may name it too.

namespace rachunek {

enum class Dzialanie { Dodawanie, Odejmowanie, Mnozenie, Dzielenie, Skracanie };
inline constexpr int kDzialan = 5;

} // namespace rachunek

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worked examples faded out from the end: the first exercise of a level
// shows the whole chain worked but its last slot; each exercise done without
// a mistake or a shown step leaves one more slot empty from the end, and one
// with a mistake fills one back in. After three exercises done with every
// slot empty, no mistake and nothing shown, the next level is offered.

namespace cwiczenia {

class Zanikanie {
public:
    explicit Zanikanie(int kratek) : m_kratek(kratek) {}

    // How many slots, from the end, the next exercise leaves empty.
    int puste() const { return m_puste; }
    // Whether the next level is offered.
    bool nastepnyPoziom() const { return m_bezBledu >= 3; }

    // An exercise of this level done: with or without a mistake, with or
    // without a shown step.
    void zrobione(bool blad, bool pokazany) {
        const bool wszystkie = m_puste == m_kratek;
        if (blad) {
            m_puste = m_puste > 1 ? m_puste - 1 : 1;
            m_bezBledu = 0;
        } else if (!pokazany) {
            if (wszystkie)
                ++m_bezBledu;
            m_puste = m_puste < m_kratek ? m_puste + 1 : m_kratek;
        } else {
            m_bezBledu = 0;
        }
    }

private:
    int m_kratek;
    int m_puste = 1;
    int m_bezBledu = 0;
};

} // namespace cwiczenia

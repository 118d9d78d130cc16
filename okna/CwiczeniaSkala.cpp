// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window at any size, from its minimum to full screen: one scale
// for everything in it, the largest at which the design (one row of commands,
// one of slots) fits, or, where the window is narrow, the design with the
// buttons and the chain on two rows each, whichever is larger; F11 and a
// button for full screen, Ctrl+Plus, Ctrl+Minus and Ctrl+0 for the size.
#include "Cwiczenia.h"

#include "Obrazek.h"
#include "Skalowanie.h"
#include "Szacunek.h"
#include "cwiczenia/Teksty.h"
#include "platform/Aplikacja.h"
#include "platform/SpeedButton.h"
#include "platform/WlasnyRozmiar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <tuple>

namespace {

// The design at scale 1: one row each, and two rows each.
constexpr QSize kJedenRzad(620, 340), kDwaRzedy(420, 415);
// The smallest window: it fits a 1024 x 768 screen at a pixel ratio of 2
// with its frame.
constexpr QSize kNajmniejsze(500, 340);
// Edits 17 px high at scale 1: the window opens with them 24 px high (a
// little over, for the rounding of each control to whole pixels).
constexpr double kSkalaOtwarcia = 24.5 / 17;
constexpr int kWysokoscObrazka = 152, kWysokoscKratek = 44, kOdstepRzedow = 4;

double skalaDla(QSize okno, QSize projekt) {
    return std::min(double(okno.width()) / projekt.width(),
                    double(okno.height()) / projekt.height());
}

} // namespace

void TCwiczenia::zbudujSkale() {
    m_skalowanie = std::make_unique<Skalowanie>(*this);
    setMinimumSize(kNajmniejsze);
    platform::przywracajWlasnyRozmiar(*this);
    m_polecenia2 = new QHBoxLayout;
    m_polecenia2->setSpacing(2);
    m_polecenia2->addStretch();
    m_pelnyEkran = new SpeedButton(this);
    m_pelnyEkran->setObjectName(QStringLiteral("PelnyEkran"));
    m_pelnyEkran->setFixedSize(100, 25);
    m_pelnyEkran->setText(cwiczenia::t(QT_TRANSLATE_NOOP("Cwiczenia", "Pełny ekran")));
    m_pelnyEkran->setShortcut(Qt::Key_F11);
    connect(m_pelnyEkran, &QAbstractButton::clicked, this,
            [this] { platform::guarded([this] { przelaczPelnyEkran(); }); });
    const auto klawisz = [this](const QKeySequence& k, int kierunek) {
        connect(new QShortcut(k, this), &QShortcut::activated, this,
                [this, kierunek] { platform::guarded([this, kierunek] { powieksz(kierunek); }); });
    };
    klawisz(QKeySequence::ZoomIn, 1);
    klawisz(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    klawisz(QKeySequence::ZoomOut, -1);
    klawisz(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
}

double TCwiczenia::skala() const {
    return m_skalowanie ? m_skalowanie->skala() : 1;
}

void TCwiczenia::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    platform::guarded([this] { dopasujSkale(); });
}

void TCwiczenia::rozwinKratki() {
    if (!m_ukladKratek2)
        return;
    while (m_ukladKratek2->count() > 1) {
        QLayoutItem* el = m_ukladKratek2->takeAt(0);
        m_ukladKratek->insertItem(m_ukladKratek->count() - 1, el);
    }
}

void TCwiczenia::zawin(bool zawiniete) {
    if (!m_ukladZadania)
        return; // before the rows are laid out
    if (!m_ukladKratek2) {
        m_ukladKratek2 = new QHBoxLayout;
        m_ukladKratek2->setSpacing(0);
        m_ukladKratek2->addStretch();
        static_cast<QBoxLayout*>(m_pasek->layout())->addLayout(m_ukladKratek2);
        // "Szacuj" and the full screen button at the task row's right end,
        // before the commands other parts add there.
        m_ukladZadania->insertWidget(m_ukladZadania->count(), m_szacuj);
        m_ukladZadania->insertWidget(m_ukladZadania->count(), m_pelnyEkran);
    }
    const bool zmiana = zawiniete != m_zawiniete;
    m_zawiniete = zawiniete;
    // The buttons: at the commands' row end, or under it at the right.
    if (zmiana)
        for (QWidget* b : {static_cast<QWidget*>(m_nowe), static_cast<QWidget*>(m_moj),
                           static_cast<QWidget*>(m_sprawdz), static_cast<QWidget*>(m_pokaz)}) {
            (zawiniete ? m_polecenia : m_polecenia2)->removeWidget(b);
            (zawiniete ? m_polecenia2 : m_polecenia)->addWidget(b);
        }
    m_polecenia2->setContentsMargins(0, zawiniete ? 2 : 0, 0, 0);
    // Wrapped, the full screen button goes up to the choices' row, which
    // has room then; the task's row keeps "Szacuj".
    if (zmiana) {
        (zawiniete ? m_ukladZadania : m_polecenia)->removeWidget(m_pelnyEkran);
        if (zawiniete)
            m_polecenia->insertWidget(m_polecenia->count(), m_pelnyEkran);
        else
            m_ukladZadania->insertWidget(m_ukladZadania->indexOf(m_szacuj) + 1, m_pelnyEkran);
    }
    // The chain: from the middle slot on, on a row of its own.
    rozwinKratki();
    if (zawiniete && m_kratki.size() > 1) {
        const int od = m_ukladKratek->indexOf(m_kratki[(m_kratki.size() + 1) / 2]);
        while (od >= 0 && m_ukladKratek->count() - 1 > od) {
            QLayoutItem* el = m_ukladKratek->takeAt(od);
            m_ukladKratek2->insertItem(m_ukladKratek2->count() - 1, el);
        }
    }
    m_skalowanie->ustawBazowy(
        m_pasek, QSize(-1, zawiniete ? 2 * kWysokoscKratek + kOdstepRzedow : kWysokoscKratek));
}

void TCwiczenia::dopasujSkale() {
    if (!m_skalowanie || !m_ukladZadania)
        return;
    const QSize okno = size();
    const double jeden = skalaDla(okno, kJedenRzad), dwa = skalaDla(okno, kDwaRzedy);
    const bool zawiniete = dwa > jeden * 1.05;
    double s = (zawiniete ? dwa : jeden) * m_powiekszenie;
    // The question about size, while it is asked, takes its height from the
    // picture's.
    const int pytanie = m_szacunek && !m_szacunek->isHidden() ? 24 : 0;
    // Nothing to do when nothing it depends on has changed.
    const std::tuple<QSize, bool, int, double> klucz{okno, zawiniete, pytanie, m_powiekszenie};
    if (klucz == m_kluczSkali && zawiniete == m_zawiniete && m_skalowanie->wszystkieZnane())
        return;
    m_kluczSkali = klucz;
    zawin(zawiniete);
    // Sizes rounded to whole pixels may add up to a little more than the
    // window: a little smaller then.
    for (int proba = 0; proba < 20; ++proba) {
        m_obrazek->setMinimumHeight(int((kWysokoscObrazka - pytanie) * s));
        m_skalowanie->zastosuj(s);
        const QSize potrzeba = layout()->minimumSize();
        if (potrzeba.width() <= okno.width() && potrzeba.height() <= okno.height())
            break;
        s *= 0.995;
    }
}

void TCwiczenia::przelaczPelnyEkran() {
    m_powiekszenie = 1;
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TCwiczenia::powieksz(int kierunek) {
    constexpr double krok = 1.15;
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    // What the screen leaves for the window, less its frame.
    QSize wolne = ekran ? ekran->availableGeometry().size() - QSize(16, 48) : QSize(1920, 1080);
    wolne = wolne.expandedTo(kNajmniejsze);
    if (isFullScreen() || isMaximized()) {
        // The window cannot grow: the scale itself changes, up to the fit.
        m_powiekszenie =
            kierunek == 0 ? 1
                          : std::clamp(m_powiekszenie * (kierunek > 0 ? krok : 1 / krok), 0.5, 1.0);
        dopasujSkale();
        return;
    }
    QSize nowy;
    if (kierunek == 0)
        nowy = (QSizeF(kJedenRzad) * kSkalaOtwarcia).toSize();
    else
        nowy = (QSizeF(size()) * (kierunek > 0 ? krok : 1 / krok)).toSize();
    if (nowy.width() > wolne.width() || nowy.height() > wolne.height())
        nowy = nowy.scaled(wolne, Qt::KeepAspectRatio);
    resize(nowy.expandedTo(kNajmniejsze));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGlowna, the program's one window: five operation pages and the
// information page in the page container Strony, the page buttons above it,
// the command buttons and the status line below.

#include "GlownyObliczenia.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class Edit;
class QKeyEvent;
class QTimer;

namespace Ui {
class TGlowna;
}

class TGlowna : public QWidget, public TOtoczenie {
    Q_OBJECT
public:
    explicit TGlowna(QWidget* parent = nullptr);
    ~TGlowna() override;

    // Runs once every control of the form exists.
    void FormCreate();

    // Page buttons: show their page in its input state and stop the timer.
    void PDodajClick();
    void POdejmijClick();
    void PMnozClick();
    void PDzielClick();
    void PSkracanieClick();
    // "Jeszcze raz": the active operation page back to its input state.
    void NoweClick();

    // The "Oblicz" buttons.
    void DodajClick();
    void OdejmijClick();
    void MnozClick();
    void DzielClick();
    void SkrocTerazClick();

    // The operand edits: digits and backspace only; a numerator or
    // denominator left holding a text of value 0 ("0", "00", "-0") is
    // reported.
    static bool Skladnik1CKeyPress(const QKeyEvent& klawisz);
    void Skladnik1CExit(Edit& edycja);

    // The copy buttons.
    void KopiujWynikClick();
    void KopiujObliczeniaClick();

    // The information page, the help file and the page's small fraction.
    void OdejmowanieInformacjeClick();
    void OdejmowaniePomocClick();
    void CzasTimer();

    QTimer* Czas() const { return m_czas; }
    // The operation page with index 0 to 4 of Strony.
    const TStronaDzialania& Strona(int indeks) const { return m_strony.at(indeks); }
    // The page of an operation: the pages stand in the operations' order.
    const TStronaDzialania& Strona(TDzialanie d) const {
        return m_strony.at(static_cast<std::size_t>(d));
    }
    // The operation of the page on show; none on the information page.
    std::optional<TDzialanie> PokazaneDzialanie() const;

    // What a calculation needs of the window.
    void WyczyscAktywnaKontrolke() override;
    QString TekstEdycji(const QLineEdit& edycja) const override;
    void UkryjPanel(QWidget& panel) override;
    void PokazPanel(QWidget& panel) override;
    void UstawRaport(const QString& tekst) override;
    std::uint32_t Zegar() override;
    void Komunikat(const QString& tekst, const QString& tytul) override;
    void KomunikatOEdycji(const QString& tekst, const QString& tytul,
                          const QLineEdit& edycja) override;
    void ZapisOperandu() override;

private:
    void przypnijZdarzenia();
    void przypnijKlawisze();
    // True when the focus left an edit of the page for the page container,
    // whose name, the new page's, a screen reader then reads by itself.
    bool pokazStrone(int indeks);
    void przyciskStrony(int indeks);
    // Page 0 to 5 by its button's caption.
    QString nazwaStrony(int indeks) const;
    // Tells a screen reader the shown page's name. (Qt 6.4 sends the page
    // container's new name without its text, so a reader on the container
    // would not hear it either.)
    void oglosStrone();
    // The active operation page to its input state; true when it was
    // showing its result.
    bool wrocDoDanych();
    void licz(int indeks);
    // The active page's description, or null on the information page.
    const TStronaDzialania* aktywnaStrona() const;
    // The active page's completed calculation while the page shows it on its
    // result panel, else null: only that is copied.
    const rachunek::Obliczenie* obliczenieStrony() const;

    std::unique_ptr<Ui::TGlowna> ui;
    QTimer* m_czas;
    std::array<TStronaDzialania, 5> m_strony;
    // Per page: the completed calculation its fraction controls hold.
    std::array<std::optional<rachunek::Obliczenie>, 5> m_obliczenia;
    int m_liczona = 0; // the page whose command runs
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknoKarty.h"

#include "OknoKartyMowa.h"
#include "PdfKarty.h"
#include "platform/Komunikaty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>

namespace karty {
namespace {

// Stored as item data next to the operations' own values 0 to kDzialan - 1, so it has to stay
// negative and different from -1, or wybor() could not tell the three cases apart.
constexpr int kMieszane = -2; // the box's item for mixed kinds ("all" is -1)

// Kept in a function-local static, which is built on first use, and handed out by reference:
// ustawWyborPliku swaps what it holds and zrobKarte tests whether it is empty.
WyborPliku& hakPliku() {
    static WyborPliku hak;
    return hak;
}

// Both questions of zrobKarte, replacing a file and replacing a read-only one, go through this one
// hook, so a replacement can tell them apart only by the text it is given.
PytanieONadpisanie& hakPytania() {
    static PytanieONadpisanie hak;
    return hak;
}

// Whether a file that is there may be replaced. Asked here, not by the save
// dialog: Orca reads this box's question, and of Qt's own only its title.
bool zapytaj(QWidget* owner, const QString& tekst) {
    if (hakPytania())
        return hakPytania()(owner, tekst);
    QMessageBox pytanie(QMessageBox::Question,
                        QCoreApplication::translate("KartaPracy", "Karta pracy"), tekst,
                        QMessageBox::NoButton, owner);
    // The text holds a file name, and with Qt's automatic format a name containing tags could be
    // shown as rich text instead of as it is spelled.
    pytanie.setTextFormat(Qt::PlainText);
    QPushButton* tak = pytanie.addButton(QCoreApplication::translate("KartaPracy", "Zastąp"),
                                         QMessageBox::AcceptRole);
    // Cancel is the default, so a hasty Enter leaves the old file alone. As the only button with
    // RejectRole it is also what Escape stands for.
    pytanie.setDefaultButton(pytanie.addButton(QCoreApplication::translate("KartaPracy", "Anuluj"),
                                               QMessageBox::RejectRole));
    pytanie.exec();
    // Consent is a click on this very button; every other way out of the box counts as a refusal.
    return pytanie.clickedButton() == tak;
}

// The range goes in before the value, because setValue clamps to the range in force: a fresh
// QSpinBox ends at 99, so 1234 set first would become 99. The box is made without a parent; the
// dialog takes it over when its form layout gets the row.
QSpinBox* pole(int od, int doKonca, int wartosc, const QString& nazwa) {
    auto* s = new QSpinBox;
    s->setRange(od, doKonca);
    s->setValue(wartosc);
    s->setAccessibleName(nazwa);
    return s;
}

} // namespace

OknoKarty::OknoKarty(QWidget* parent, std::optional<cwiczenia::Dzialanie> dzialanie, int poziom,
                     bool mieszane, rachunek::Metoda metoda)
    : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("KartaPracy", "Karta pracy"));
    m_dzialanie = new QComboBox;
    // An operation's position in the list equals its enum value, with "all" at kDzialan and mixed
    // at kDzialan + 1. The index sums here and in ustaw() rest on this order, so a new item must
    // not go in between.
    for (int d = 0; d < cwiczenia::kDzialan; ++d)
        m_dzialanie->addItem(nazwaDzialania(cwiczenia::Dzialanie(d)), d);
    m_dzialanie->addItem(nazwaDzialania(std::nullopt), -1);
    m_dzialanie->addItem(QCoreApplication::translate("KartaPracy", "Mieszane"), kMieszane);
    // Mixed wins over a given operation; without either, the list starts at "all".
    m_dzialanie->setCurrentIndex(mieszane    ? cwiczenia::kDzialan + 1
                                 : dzialanie ? int(*dzialanie)
                                             : cwiczenia::kDzialan);
    m_papier = new QComboBox;
    m_papier->addItem(QStringLiteral("A4"), int(Papier::A4));
    m_papier->addItem(QStringLiteral("Letter"), int(Papier::Letter));
    m_papier->setCurrentIndex(papierDomyslny() == Papier::Letter ? 1 : 0);
    // A new number each time, so that two classes do not get one sheet by
    // chance; the teacher writes it down to print the sheet again.
    const int numer = int(QRandomGenerator::global()->bounded(1, kNajwiekszyNumer + 1));

    const QString lDzialanie = QCoreApplication::translate("KartaPracy", "Działanie:");
    const QString lPoziom = QCoreApplication::translate("KartaPracy", "Poziom:");
    const QString lLiczba = QCoreApplication::translate("KartaPracy", "Liczba zadań:");
    const QString lNumer = QCoreApplication::translate("KartaPracy", "Numer karty:");
    const QString lPapier = QCoreApplication::translate("KartaPracy", "Papier:");
    const QString lRodzaj = QCoreApplication::translate("KartaPracy", "Okienka:");
    const QString lWersje = QCoreApplication::translate("KartaPracy", "Wersje:");
    const QString lMetoda = QCoreApplication::translate("KartaPracy", "Liczby mieszane:");
    // In the order of Metoda, named as the practice window names them.
    m_metoda = new QComboBox;
    m_metoda->addItem(QCoreApplication::translate("Cwiczenia", "Ułamki niewłaściwe"),
                      int(rachunek::Metoda::NajpierwNiewlasciwe));
    m_metoda->addItem(QCoreApplication::translate("Cwiczenia", "Całości i ułamki osobno"),
                      int(rachunek::Metoda::CalosciOsobno));
    m_metoda->setCurrentIndex(int(metoda));
    m_metoda->setAccessibleName(lMetoda);
    m_rodzaj = new QComboBox;
    m_rodzaj->addItem(QCoreApplication::translate("KartaPracy", "na każdy krok"),
                      int(Rodzaj::Kroki));
    m_rodzaj->addItem(QCoreApplication::translate("KartaPracy", "tylko na wynik"),
                      int(Rodzaj::Odpowiedzi));
    m_rodzaj->setAccessibleName(lRodzaj);
    m_wersje = pole(1, kNajwiecejWersji, 1, lWersje);
    m_powtorka =
        new QCheckBox(QCoreApplication::translate("KartaPracy", "Powtórka innych działań"));
    m_powtorka->setAccessibleName(m_powtorka->text());
    m_poziom = pole(1, cwiczenia::kPoziomow, std::clamp(poziom, 1, cwiczenia::kPoziomow), lPoziom);
    m_liczba = pole(1, kNajwiecejZadan, 20, lLiczba);
    m_numer = pole(1, kNajwiekszyNumer, numer, lNumer);
    m_dzialanie->setAccessibleName(lDzialanie);
    m_papier->setAccessibleName(lPapier);

    auto* forma = new QFormLayout(this);
    forma->addRow(lDzialanie, m_dzialanie);
    forma->addRow(lPoziom, m_poziom);
    forma->addRow(lLiczba, m_liczba);
    forma->addRow(lNumer, m_numer);
    forma->addRow(lPapier, m_papier);
    forma->addRow(lRodzaj, m_rodzaj);
    forma->addRow(lWersje, m_wersje);
    forma->addRow(QString(), m_powtorka);
    forma->addRow(lMetoda, m_metoda);
    // A review is of the other operations, so it needs one operation.
    const auto tylkoJedno = [this] {
        // wybor() reads every field of the dialog, so this may run only once all of them have been
        // created.
        const bool jedno = jednoDzialanie(wybor());
        // Unticked before it is disabled, since wybor() reads the tick even from a disabled box.
        // The tick does not come back when a single operation is chosen again.
        if (!jedno)
            m_powtorka->setChecked(false);
        m_powtorka->setEnabled(jedno);
    };
    connect(m_dzialanie, &QComboBox::currentIndexChanged, this, tylkoJedno);
    // The starting index was set before the signal was connected, so the first state has to be
    // worked out by hand.
    tylkoJedno();
    auto* przyciski = new QDialogButtonBox;
    przyciski->addButton(QCoreApplication::translate("KartaPracy", "Zapisz…"),
                         QDialogButtonBox::AcceptRole);
    przyciski->addButton(QCoreApplication::translate("KartaPracy", "Anuluj"),
                         QDialogButtonBox::RejectRole);
    forma->addRow(przyciski);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each of the two lists gets a helper object as its child, so the helpers go away with the
    // lists and need no keeping here.
    mowWartosci(*this, {m_dzialanie, m_papier});
}

Wybor OknoKarty::wybor() const {
    Wybor w;
    // Zero and up is an operation; -1 and -2 set no operation, and -2 also turns on mieszane
    // below.
    const int d = m_dzialanie->currentData().toInt();
    if (d >= 0)
        w.dzialanie = cwiczenia::Dzialanie(d);
    w.mieszane = d == kMieszane;
    w.poziom = m_poziom->value();
    w.liczba = m_liczba->value();
    w.numer = m_numer->value();
    // The lists are read by their item data, not their position, whereas ustaw() selects by
    // position: reordering the items would break ustaw() but not this.
    w.papier = Papier(m_papier->currentData().toInt());
    w.rodzaj = Rodzaj(m_rodzaj->currentData().toInt());
    w.wersje = m_wersje->value();
    w.powtorka = m_powtorka->isChecked();
    w.metoda = rachunek::Metoda(m_metoda->currentData().toInt());
    return w;
}

// The reverse of wybor(), except that the number boxes clamp what lies outside their ranges, so
// wybor() may afterwards differ from w.
void OknoKarty::ustaw(const Wybor& w) {
    m_dzialanie->setCurrentIndex(w.mieszane    ? cwiczenia::kDzialan + 1
                                 : w.dzialanie ? int(*w.dzialanie)
                                               : cwiczenia::kDzialan);
    m_poziom->setValue(w.poziom);
    m_liczba->setValue(w.liczba);
    m_numer->setValue(w.numer);
    m_papier->setCurrentIndex(w.papier == Papier::Letter ? 1 : 0);
    m_rodzaj->setCurrentIndex(w.rodzaj == Rodzaj::Odpowiedzi ? 1 : 0);
    m_wersje->setValue(w.wersje);
    // Has to follow the change of operation above: that signal runs at once and enables or
    // disables this box. A review asked for together with a choice that does not allow it is
    // dropped.
    m_powtorka->setChecked(w.powtorka && m_powtorka->isEnabled());
    m_metoda->setCurrentIndex(int(w.metoda));
}

QString proponowanaNazwa(std::int32_t numer) {
    return QCoreApplication::translate("KartaPracy", "Karta pracy %1.pdf").arg(numer);
}

// Gives back the hook that was in place, so a caller can put it back when done.
WyborPliku ustawWyborPliku(WyborPliku hook) {
    return std::exchange(hakPliku(), std::move(hook));
}

PytanieONadpisanie ustawPytanieONadpisanie(PytanieONadpisanie hook) {
    return std::exchange(hakPytania(), std::move(hook));
}

// An empty result means cancelled at some step or failed; only a failure has shown an error box.
QString zrobKarte(QWidget* owner, std::optional<cwiczenia::Dzialanie> dzialanie, int poziom,
                  bool mieszane, rachunek::Metoda metoda) {
    OknoKarty okno(owner, dzialanie, poziom, mieszane, metoda);
    if (okno.exec() != QDialog::Accepted)
        return {};
    const Wybor w = okno.wybor();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString propozycja = QDir(folder).filePath(proponowanaNazwa(w.numer));
    const QString plik =
        hakPliku() ? hakPliku()(owner, propozycja)
                   : QFileDialog::getSaveFileName(
                         owner, QCoreApplication::translate("KartaPracy", "Zapisz kartę pracy"),
                         propozycja, QCoreApplication::translate("KartaPracy", "PDF (*.pdf)"),
                         nullptr, QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty())
        return {};
    // For the messages only; the file itself is checked, written and returned under plik.
    const QString nazwa = QDir::toNativeSeparators(plik);
    // A read-only one gets its own question below.
    if (QFileInfo(plik).isFile() && sprawdzCel(plik, TylkoDoOdczytu::Odmow) == Zapis::Zapisany &&
        !zapytaj(
            owner,
            QCoreApplication::translate("KartaPracy", "Plik %1 już jest. Zastąpić go?").arg(nazwa)))
        return {};
    // The target is checked again inside, before anything is drawn, so a change made while the
    // question stood open is still noticed.
    Zapis z = zapisz(plik, w);
    if (z == Zapis::TylkoDoOdczytu) {
        if (!zapytaj(owner, QCoreApplication::translate(
                                "KartaPracy", "Plik %1 jest tylko do odczytu. Zastąpić go mimo to?")
                                .arg(nazwa)))
            return {};
        // Reached only after consent to the read-only question; the same w is used, so the sheet
        // keeps its number and choices.
        z = zapisz(plik, w, nullptr, TylkoDoOdczytu::Nadpisz);
    }
    // Covers both attempts: the first one's other failures and whatever the second one returned.
    if (z != Zapis::Zapisany) {
        platform::showError(owner, opis(z, nazwa), QCoreApplication::translate("TGlowna", "Błąd"));
        return {};
    }
    return plik;
}

} // namespace karty

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glowny.h"

#include "Dostepnosc.h"
#include "GlownyMowa.h"
#include "GlownySchowek.h"
#include "KonfiguracjaBudowy.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"
#include "platform/Komunikaty.h"
#include "platform/Kontrast.h"
#include "platform/Obrazki.h"
#include "platform/Powloka.h"
#include "platform/StalyRozmiar.h"
#include "platform/Zegar.h"
#include "rachunek/Wyjatki.h"
#include "ui_Glowny.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace {

// The default author line (CMakeLists.txt), so that its translations are
// kept; one set when the program is configured shows as it was given.
[[maybe_unused]] constexpr const char* kDomyslnyAutor =
    QT_TRANSLATE_NOOP("TGlowna", "Autor: zespół Frakcika");

// Connects a button's click to a handler that runs inside the application's
// error handling.
template <class Obsluga>
void poKliknieciu(QAbstractButton* przycisk, TGlowna* okno, Obsluga obsluga) {
    QObject::connect(przycisk, &QAbstractButton::clicked, okno,
                     [okno, obsluga] { platform::guarded([&] { (okno->*obsluga)(); }); });
}

// The form's links are purple, and blue under the pointer: on a dark
// desktop they would hardly show (#800080 on Adwaita's dark #323232 is 1.4 :
// 1). There both take the desktop's own colours for links, followed and not
// followed, made light enough to read against the panel.
void czytelneOdnosniki(const QWidget& panel, std::initializer_list<TOrvoURLLabel*> odnosniki) {
    const QPalette& p = panel.palette();
    const QColor tlo = p.color(panel.backgroundRole());
    if (!platform::isDark(tlo))
        return;
    const QColor poza = platform::readableOn(p.color(QPalette::LinkVisited), tlo);
    const QColor nad = platform::readableOn(p.color(QPalette::Link), tlo);
    for (TOrvoURLLabel* odnosnik : odnosniki) {
        odnosnik->setOutColor(poza);
        odnosnik->setOverColor(nad);
        QPalette paleta = odnosnik->palette();
        paleta.setColor(QPalette::WindowText, poza);
        odnosnik->setPalette(paleta);
    }
}

} // namespace

TGlowna::TGlowna(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TGlowna>()), m_czas(new QTimer(this)) {
    dostepnosc::ZainstalujRole();
    mowa::ZainstalujFiltr();
    ui->setupUi(this);
    setFixedSize(489, 168);
    platform::keepFixedSize(*this);
    // The form gives the icon frame as a plain picture, which a screen of
    // higher pixel density would blow up; the icon engine picks the drawing
    // made for this screen's density (ramka@2x.png and so on).
    ui->Image1->setPixmap(platform::ikona(QStringLiteral(":/obrazki/ramka.png"))
                              .pixmap(ui->Image1->size(), devicePixelRatioF()));
    // The buttons' pictures are set here, not in the form, for the same
    // reading (platform/Obrazki.h).
    const std::pair<QAbstractButton*, const char*> obrazki[] = {
        {ui->PDodaj, "dodaj"},
        {ui->POdejmij, "odejmij"},
        {ui->PMnoz, "mnoz"},
        {ui->PDziel, "dziel"},
        {ui->PSkracanie, "skracanie"},
        {ui->KopiujWynik, "kopiuj_wynik"},
        {ui->KopiujObliczenia, "kopiuj_obliczenia"},
        {ui->Nowe, "nowe"},
        {ui->Informacje, "informacje"},
        {ui->Pomoc, "pomoc"},
    };
    for (const auto& [przycisk, nazwa] : obrazki)
        przycisk->setIcon(
            platform::ikona(QStringLiteral(":/obrazki/%1.png").arg(QLatin1String(nazwa))));

    m_czas->setObjectName(QStringLiteral("Czas"));
    m_czas->setInterval(1000);

    // Result panels stand in the window colour, input panels in the face
    // colour of the window.
    for (QWidget* wynik : {ui->WynikDodawania, ui->WynikOdejmowania, ui->WynikMnozenia,
                           ui->WynikDzielenia, ui->WynikSkracania}) {
        wynik->setBackgroundRole(QPalette::Base);
        // Every page starts in its input state. The input panel covers the
        // result panel, but a covered panel still reports itself as shown,
        // and a screen reader would read its fractions.
        wynik->hide();
    }
    // The page container is read by the name of the page it shows.
    ui->Strony->setAccessibleName(nazwaStrony(0));

    // The version is the project's own (CMakeLists.txt), never typed into a text.
    ui->wersja->setText(tr("Wersja %1").arg(QStringLiteral(FRAKCIK_WERSJA)));
    ui->autor->setText(QCoreApplication::translate("TGlowna", FRAKCIK_AUTOR));
    ui->mail->setURL(QString::fromUtf8(FRAKCIK_MAIL));
    ui->www->setURL(QString::fromUtf8(FRAKCIK_WWW));
    // The links are seen on the information page only: their colours are
    // worked out when it is first shown.
    auto odnosnikiPokazane = std::make_shared<QMetaObject::Connection>();
    *odnosnikiPokazane =
        connect(ui->Strony, &QStackedWidget::currentChanged, this, [this, odnosnikiPokazane] {
            if (ui->Strony->currentWidget() != ui->Info)
                return;
            disconnect(*odnosnikiPokazane);
            czytelneOdnosniki(*ui->InfoPanel, {ui->mail, ui->www});
        });
    for (TOrvoURLLabel* odnosnik : {ui->mail, ui->www})
        odnosnik->OnOpenFailed = [this, odnosnik] {
            Komunikat(tr("Nie można otworzyć odnośnika %1 !").arg(odnosnik->URL()), tr("Błąd"));
        };
    // Labels size themselves to their captions, so that none is cut where
    // a wider font stands in for the form's; each keeps its top-left corner.
    for (QLabel* etykieta : findChildren<QLabel*>())
        if (etykieta != ui->Raport && etykieta != ui->Image1)
            etykieta->adjustSize();

    using D = TDzialanie;
    m_strony = {{
        {D::Dodawanie,
         ui->DaneDodawania,
         ui->WynikDodawania,
         {ui->Skladnik1C, ui->Skladnik1L, ui->Skladnik1M, ui->Skladnik2C, ui->Skladnik2L,
          ui->Skladnik2M},
         {ui->Dodawanie1, ui->Dodawanie2, ui->Dodawanie3, ui->Dodawanie4, ui->Dodawanie5,
          ui->Dodawanie6, ui->Dodawanie7, ui->Dodawanie8, ui->Dodawanie9}},
        {D::Odejmowanie,
         ui->DaneOdejmowania,
         ui->WynikOdejmowania,
         {ui->Skladnik3C, ui->Skladnik3L, ui->Skladnik3M, ui->Skladnik4C, ui->Skladnik4L,
          ui->Skladnik4M},
         {ui->Odejmowanie1, ui->Odejmowanie2, ui->Odejmowanie3, ui->Odejmowanie4, ui->Odejmowanie5,
          ui->Odejmowanie6, ui->Odejmowanie7, ui->Odejmowanie8, ui->Odejmowanie9}},
        {D::Mnozenie,
         ui->DaneMnozenia,
         ui->WynikMnozenia,
         {ui->Skladnik5C, ui->Skladnik5L, ui->Skladnik5M, ui->Skladnik6C, ui->Skladnik6L,
          ui->Skladnik6M},
         {ui->Mnozenie1, ui->Mnozenie2, ui->Mnozenie3, ui->Mnozenie4, ui->Mnozenie5, ui->Mnozenie6,
          ui->Mnozenie7, ui->Mnozenie8, ui->Mnozenie9}},
        {D::Dzielenie,
         ui->DaneDzielenia,
         ui->WynikDzielenia,
         {ui->Skladnik7C, ui->Skladnik7L, ui->Skladnik7M, ui->Skladnik8C, ui->Skladnik8L,
          ui->Skladnik8M},
         {ui->Dzielenie1, ui->Dzielenie2, ui->Dzielenie3, ui->Dzielenie4, ui->Dzielenie5,
          ui->Dzielenie6, ui->Dzielenie7, ui->Dzielenie8, ui->Dzielenie9}},
        {D::Skracanie,
         ui->DaneSkracania,
         ui->WynikSkracania,
         {nullptr, ui->Skladnik9L, ui->Skladnik9M, nullptr, nullptr, nullptr},
         {ui->Skracanie1, ui->Skracanie2}},
    }};

    przypnijZdarzenia();

    // Qt does not centre a new top-level window; the program opens in the
    // middle of the screen. A Wayland compositor places windows itself and
    // ignores a client's position.
    if (QScreen* s = screen(); s && !platform::onWayland())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    // Only the page container has the focus at start: no edit holds the
    // caret until the pupil tabs or clicks into one.
    ui->Strony->setFocus(Qt::OtherFocusReason);
    mowa::dolaczMowe(*this, *ui->Raport);

    FormCreate();
}

TGlowna::~TGlowna() = default;

void TGlowna::przypnijZdarzenia() {
    poKliknieciu(ui->PDodaj, this, &TGlowna::PDodajClick);
    poKliknieciu(ui->POdejmij, this, &TGlowna::POdejmijClick);
    poKliknieciu(ui->PMnoz, this, &TGlowna::PMnozClick);
    poKliknieciu(ui->PDziel, this, &TGlowna::PDzielClick);
    poKliknieciu(ui->PSkracanie, this, &TGlowna::PSkracanieClick);
    poKliknieciu(ui->Nowe, this, &TGlowna::NoweClick);
    poKliknieciu(ui->Dodaj, this, &TGlowna::DodajClick);
    poKliknieciu(ui->Odejmij, this, &TGlowna::OdejmijClick);
    poKliknieciu(ui->Mnoz, this, &TGlowna::MnozClick);
    poKliknieciu(ui->Dziel, this, &TGlowna::DzielClick);
    poKliknieciu(ui->SkrocTeraz, this, &TGlowna::SkrocTerazClick);
    poKliknieciu(ui->KopiujWynik, this, &TGlowna::KopiujWynikClick);
    poKliknieciu(ui->KopiujObliczenia, this, &TGlowna::KopiujObliczeniaClick);
    poKliknieciu(ui->Informacje, this, &TGlowna::OdejmowanieInformacjeClick);
    poKliknieciu(ui->Pomoc, this, &TGlowna::OdejmowaniePomocClick);
    connect(m_czas, &QTimer::timeout, this, [this] { platform::guarded([this] { CzasTimer(); }); });
    przypnijKlawisze();

    for (const TStronaDzialania& strona : m_strony) {
        for (QLineEdit* linia : strona.edycje) {
            auto* edycja = static_cast<Edit*>(linia);
            if (!edycja)
                continue;
            edycja->onKeyPress = [](const QKeyEvent& klawisz) {
                return Skladnik1CKeyPress(klawisz);
            };
            // Whole parts may be 0; numerators and denominators may not.
            const bool calosc = edycja->objectName().endsWith(u'C');
            if (!calosc)
                edycja->onExit = [this](Edit& e) { Skladnik1CExit(e); };
        }
    }
}

void TGlowna::przypnijKlawisze() {
    // Each key belongs to its button, so that a screen reader announces it
    // with the button, and presses it as a click does: the same handler runs
    // after the button has shown itself pressed. A button's key acts only
    // while the button is shown, so Return reaches the "Oblicz" of the shown
    // page, and only while its input panel is up.
    const std::array<QAbstractButton*, 5> oblicz = {ui->Dodaj, ui->Odejmij, ui->Mnoz, ui->Dziel,
                                                    ui->SkrocTeraz};
    for (QAbstractButton* przycisk : oblicz)
        przycisk->setShortcut(Qt::Key_Return);
    const std::pair<QAbstractButton*, QKeySequence> klawisze[] = {
        {ui->Nowe, Qt::Key_Escape},
        {ui->Pomoc, Qt::Key_F1},
        {ui->PDodaj, Qt::CTRL | Qt::Key_1},
        {ui->POdejmij, Qt::CTRL | Qt::Key_2},
        {ui->PMnoz, Qt::CTRL | Qt::Key_3},
        {ui->PDziel, Qt::CTRL | Qt::Key_4},
        {ui->PSkracanie, Qt::CTRL | Qt::Key_5},
        {ui->Informacje, Qt::CTRL | Qt::Key_I},
        {ui->KopiujObliczenia, Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {ui->KopiujWynik, Qt::CTRL | Qt::SHIFT | Qt::Key_W},
    };
    for (const auto& [przycisk, klawisz] : klawisze)
        przycisk->setShortcut(klawisz);

    // A button holds one key; the keypad's Enter does what Return does.
    auto* klawiszEnter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    connect(klawiszEnter, &QShortcut::activated, this, [oblicz] {
        for (QAbstractButton* przycisk : oblicz)
            if (przycisk->isVisible() && przycisk->isEnabled())
                przycisk->animateClick();
    });
}

void TGlowna::FormCreate() {
    platform::randomize();
    if (auto* aplikacja = platform::Aplikacja::instance())
        aplikacja->setHintPause(aplikacja->hintPause() * 2);
}

// ---- navigation ----

bool TGlowna::pokazStrone(int indeks) {
    // As a page container does when its page changes: the focus leaves an
    // edit of the page being left for the container first, so that edit's
    // exit check runs now and Qt does not carry the focus into the new page.
    // The page already on show is not left: focus, caret and selection stay.
    if (indeks == ui->Strony->currentIndex())
        return false;
    // Named first: a reader that follows the focus onto the container says
    // the new page's name.
    ui->Strony->setAccessibleName(nazwaStrony(indeks));
    QWidget* fokus = QApplication::focusWidget();
    const bool przeniesiony = fokus && ui->Strony->currentWidget()->isAncestorOf(fokus);
    if (przeniesiony)
        ui->Strony->setFocus(Qt::OtherFocusReason);
    ui->Strony->setCurrentIndex(indeks);
    return przeniesiony;
}

void TGlowna::przyciskStrony(int indeks) {
    const bool fokusPrzeniesiony = pokazStrone(indeks);
    wrocDoDanych();
    m_czas->stop();
    if (!fokusPrzeniesiony)
        oglosStrone();
}

QString TGlowna::nazwaStrony(int indeks) const {
    const QAbstractButton* przyciski[] = {ui->PDodaj, ui->POdejmij,   ui->PMnoz,
                                          ui->PDziel, ui->PSkracanie, ui->Informacje};
    return przyciski[indeks]->text();
}

void TGlowna::oglosStrone() {
    dostepnosc::Oglos(*ui->Raport, nazwaStrony(ui->Strony->currentIndex()),
                      dostepnosc::Rodzaj::Strona);
}

void TGlowna::PDodajClick() {
    przyciskStrony(0);
}
void TGlowna::POdejmijClick() {
    przyciskStrony(1);
}
void TGlowna::PMnozClick() {
    przyciskStrony(2);
}
void TGlowna::PDzielClick() {
    przyciskStrony(3);
}
void TGlowna::PSkracanieClick() {
    przyciskStrony(4);
}

const TStronaDzialania* TGlowna::aktywnaStrona() const {
    const int indeks = ui->Strony->currentIndex();
    return indeks >= 0 && indeks < int(m_strony.size()) ? &m_strony[indeks] : nullptr;
}

std::optional<TDzialanie> TGlowna::PokazaneDzialanie() const {
    if (const TStronaDzialania* strona = aktywnaStrona())
        return strona->dzialanie;
    return std::nullopt;
}

const rachunek::Obliczenie* TGlowna::obliczenieStrony() const {
    // In the input state the edits may hold other numbers than the result
    // shows: only what the pupil sees is copied.
    const TStronaDzialania* strona = aktywnaStrona();
    if (!strona || strona->wynik->isHidden())
        return nullptr;
    const std::optional<rachunek::Obliczenie>& o = m_obliczenia.at(ui->Strony->currentIndex());
    return o ? &*o : nullptr;
}

bool TGlowna::wrocDoDanych() {
    const TStronaDzialania* strona = aktywnaStrona();
    if (!strona)
        return false;
    const bool bylWynik = !strona->wynik->isHidden();
    strona->dane->show();
    strona->wynik->hide();
    return bylWynik;
}

void TGlowna::NoweClick() {
    // Back from the result, a reader hears which page is ready for input.
    if (wrocDoDanych())
        oglosStrone();
}

// ---- calculations ----

void TGlowna::licz(int indeks) {
    m_liczona = indeks;
    rachunek::Obliczenie obliczenie;
    mowa::poczatekObliczenia(true);
    bool policzone = false;
    {
        const auto koniec = qScopeGuard([] { mowa::poczatekObliczenia(false); });
        try {
            policzone = Oblicz(m_strony.at(indeks), *this, &obliczenie);
        } catch (const rachunek::Error& e) {
            // The error's box (platform::guarded) names the edit; the name
            // is said again once the window has the focus back.
            if (!e.subject().isEmpty())
                mowa::poKomunikacie(e.subject());
            throw;
        }
    }
    if (policzone) {
        // No control takes the focus after a calculation, so a reader is
        // told the whole worked calculation and the time it took.
        mowa::oglosWynik(*ui->Raport, dostepnosc::ZdanieObliczen(obliczenie) +
                                          QStringLiteral(". ") + ui->Raport->text());
        m_obliczenia.at(indeks) = std::move(obliczenie);
    }
}

void TGlowna::ZapisOperandu() {
    // A copy must not join new operands to older steps, nor give the steps
    // of a calculation that an error cut short.
    m_obliczenia.at(m_liczona).reset();
}

void TGlowna::DodajClick() {
    licz(0);
}
void TGlowna::OdejmijClick() {
    licz(1);
}
void TGlowna::MnozClick() {
    licz(2);
}
void TGlowna::DzielClick() {
    licz(3);
}
void TGlowna::SkrocTerazClick() {
    licz(4);
}

void TGlowna::WyczyscAktywnaKontrolke() {
    // The window itself takes the focus: the edit's exit check runs now, and
    // after a modal box Qt hands the focus back to the window, not to the
    // next control.
    if (QWidget* fokus = focusWidget(); fokus && fokus != this)
        setFocus(Qt::OtherFocusReason);
}

QString TGlowna::TekstEdycji(const QLineEdit& edycja) const {
    return edycja.text();
}
void TGlowna::UkryjPanel(QWidget& panel) {
    panel.hide();
}
void TGlowna::PokazPanel(QWidget& panel) {
    panel.show();
}
void TGlowna::UstawRaport(const QString& tekst) {
    ui->Raport->setText(tekst);
}
std::uint32_t TGlowna::Zegar() {
    return platform::tickCount();
}

void TGlowna::Komunikat(const QString& tekst, const QString& tytul) {
    platform::showError(this, tekst, tytul);
}

void TGlowna::KomunikatOEdycji(const QString& tekst, const QString& tytul,
                               const QLineEdit& edycja) {
    // A reader is told which edit the box is about, in the box and once the
    // window has the focus back.
    const QString nazwa = NazwaEdycji(edycja);
    mowa::poKomunikacie(nazwa);
    platform::showError(this, tekst, tytul, nazwa);
}

// ---- operand edits ----

bool TGlowna::Skladnik1CKeyPress(const QKeyEvent& klawisz) {
    const int c = Edit::typedCharacter(klawisz);
    if (c == Edit::kNoCharacter)
        return true; // Delete, the arrows, Home, End: the edit's own action
    return (c >= '0' && c <= '9') || c == 8;
}

void TGlowna::Skladnik1CExit(Edit& edycja) {
    if (TekstZera(edycja.text())) {
        KomunikatOEdycji(tr("Wpisz liczbę różną od zera !"), tr("Błąd"), edycja);
        edycja.selectAll();
    }
}

// ---- clipboard ----

void TGlowna::KopiujWynikClick() {
    if (const rachunek::Obliczenie* obliczenie = obliczenieStrony()) {
        QGuiApplication::clipboard()->setText(LiniaWyniku(obliczenie->kroki.back().wynik),
                                              QClipboard::Clipboard);
        mowa::potwierdzKopie(*ui->Raport, false);
    }
}

void TGlowna::KopiujObliczeniaClick() {
    if (const rachunek::Obliczenie* obliczenie = obliczenieStrony()) {
        QGuiApplication::clipboard()->setText(LiniaObliczen(*obliczenie), QClipboard::Clipboard);
        mowa::potwierdzKopie(*ui->Raport, true);
    }
}

// ---- information page and help ----

void TGlowna::OdejmowanieInformacjeClick() {
    const bool fokusPrzeniesiony = pokazStrone(5);
    NoweClick();
    if (!fokusPrzeniesiony)
        oglosStrone();
    // A running timer keeps its period: clicking again changes nothing.
    if (!m_czas->isActive())
        m_czas->start();
}

void TGlowna::CzasTimer() {
    ui->Ulamek->SetLicznik(platform::random(98) + 1);
    ui->Ulamek->SetMianownik(platform::random(98) + 1);
}

void TGlowna::OdejmowaniePomocClick() {
    const QDir folder(platform::programFolder());
    QString sciezka = folder.filePath(QStringLiteral("Info.txt"));
    // A pupil reading English or Ukrainian gets the help in that language
    // where it was installed; Info.txt, in Polish, is there in every case.
    if (const QString jezyk = platform::language(); !jezyk.isEmpty()) {
        const QString wlasny = folder.filePath(QStringLiteral("Info.%1.txt").arg(jezyk));
        if (QFileInfo(wlasny).isFile())
            sciezka = wlasny;
    }
    if (QFileInfo(sciezka).isFile())
        platform::shellOpen(QUrl::fromLocalFile(sciezka), this, [this, sciezka] {
            Komunikat(tr("Nie można otworzyć pliku %1 !").arg(QDir::toNativeSeparators(sciezka)),
                      tr("Błąd"));
        });
    else
        Komunikat(tr("Nie można odnaleźć pliku Info.txt !"), tr("Błąd"));
}

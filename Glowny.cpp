// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glowny.h"

#include "Dostepnosc.h"
#include "GlownySchowek.h"
#include "KonfiguracjaBudowy.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"
#include "platform/Komunikaty.h"
#include "platform/Kontrast.h"
#include "platform/Powloka.h"
#include "platform/StalyRozmiar.h"
#include "platform/Zegar.h"
#include "ui_Glowny.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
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
template <class Handler> void onClick(QAbstractButton* button, TGlowna* window, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { platform::guarded([&] { (window->*handler)(); }); });
}

// The form's links are purple, and blue under the pointer: on a dark
// desktop they would hardly show (#800080 on Adwaita's dark #323232 is 1.4 :
// 1). There both take the desktop's own colours for links, followed and not
// followed, made light enough to read against the panel.
void readableLinks(const QWidget& panel, std::initializer_list<TOrvoURLLabel*> links) {
    const QPalette& p = panel.palette();
    const QColor background = p.color(panel.backgroundRole());
    if (!platform::isDark(background))
        return;
    const QColor out = platform::readableOn(p.color(QPalette::LinkVisited), background);
    const QColor over = platform::readableOn(p.color(QPalette::Link), background);
    for (TOrvoURLLabel* link : links) {
        link->setOutColor(out);
        link->setOverColor(over);
        QPalette lp = link->palette();
        lp.setColor(QPalette::WindowText, out);
        link->setPalette(lp);
    }
}

} // namespace

TGlowna::TGlowna(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TGlowna>()), m_czas(new QTimer(this)) {
    dostepnosc::ZainstalujRole();
    ui->setupUi(this);
    setFixedSize(489, 168);
    platform::keepFixedSize(*this);
    // The form gives the icon frame as a plain picture, which a screen of
    // higher pixel density would blow up; the icon engine picks the drawing
    // made for this screen's density (ramka@2x.png and so on).
    ui->Image1->setPixmap(QIcon(QStringLiteral(":/obrazki/ramka.png"))
                              .pixmap(ui->Image1->size(), devicePixelRatioF()));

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
    ui->Strony->setAccessibleName(pageName(0));

    // The version is the project's own (CMakeLists.txt), never typed into a text.
    ui->wersja->setText(tr("Wersja %1").arg(QStringLiteral(FRAKCIK_WERSJA)));
    ui->autor->setText(QCoreApplication::translate("TGlowna", FRAKCIK_AUTOR));
    ui->mail->setURL(QString::fromUtf8(FRAKCIK_MAIL));
    ui->www->setURL(QString::fromUtf8(FRAKCIK_WWW));
    readableLinks(*ui->InfoPanel, {ui->mail, ui->www});
    for (TOrvoURLLabel* link : {ui->mail, ui->www})
        link->OnOpenFailed = [this, link] {
            Komunikat(tr("Nie można otworzyć odnośnika %1 !").arg(link->URL()), tr("Błąd"));
        };
    // Labels size themselves to their captions, so that none is cut where
    // a wider font stands in for the form's; each keeps its top-left corner.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui->Raport && label != ui->Image1)
            label->adjustSize();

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

    bindHandlers();

    // Qt does not centre a new top-level window; the program opens in the
    // middle of the screen. A Wayland compositor places windows itself and
    // ignores a client's position.
    if (QScreen* s = screen(); s && !platform::onWayland())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    // Only the page container has the focus at start: no edit holds the
    // caret until the pupil tabs or clicks into one.
    ui->Strony->setFocus(Qt::OtherFocusReason);

    FormCreate();
}

TGlowna::~TGlowna() = default;

void TGlowna::bindHandlers() {
    onClick(ui->PDodaj, this, &TGlowna::PDodajClick);
    onClick(ui->POdejmij, this, &TGlowna::POdejmijClick);
    onClick(ui->PMnoz, this, &TGlowna::PMnozClick);
    onClick(ui->PDziel, this, &TGlowna::PDzielClick);
    onClick(ui->PSkracanie, this, &TGlowna::PSkracanieClick);
    onClick(ui->Nowe, this, &TGlowna::NoweClick);
    onClick(ui->Dodaj, this, &TGlowna::DodajClick);
    onClick(ui->Odejmij, this, &TGlowna::OdejmijClick);
    onClick(ui->Mnoz, this, &TGlowna::MnozClick);
    onClick(ui->Dziel, this, &TGlowna::DzielClick);
    onClick(ui->SkrocTeraz, this, &TGlowna::SkrocTerazClick);
    onClick(ui->KopiujWynik, this, &TGlowna::KopiujWynikClick);
    onClick(ui->KopiujObliczenia, this, &TGlowna::KopiujObliczeniaClick);
    onClick(ui->Informacje, this, &TGlowna::OdejmowanieInformacjeClick);
    onClick(ui->Pomoc, this, &TGlowna::OdejmowaniePomocClick);
    connect(m_czas, &QTimer::timeout, this, [this] { platform::guarded([this] { CzasTimer(); }); });
    bindKeys();

    for (const TStronaDzialania& strona : m_strony) {
        for (QLineEdit* line : strona.edycje) {
            auto* edit = static_cast<Edit*>(line);
            if (!edit)
                continue;
            edit->onKeyPress = [](const QKeyEvent& key) { return Skladnik1CKeyPress(key); };
            // Whole parts may be 0; numerators and denominators may not.
            const bool wholePart = edit->objectName().endsWith(u'C');
            if (!wholePart)
                edit->onExit = [this](Edit& e) { Skladnik1CExit(e); };
        }
    }
}

void TGlowna::bindKeys() {
    // Each key belongs to its button, so that a screen reader announces it
    // with the button, and presses it as a click does: the same handler runs
    // after the button has shown itself pressed. A button's key acts only
    // while the button is shown, so Return reaches the "Oblicz" of the shown
    // page, and only while its input panel is up.
    const std::array<QAbstractButton*, 5> oblicz = {ui->Dodaj, ui->Odejmij, ui->Mnoz, ui->Dziel,
                                                    ui->SkrocTeraz};
    for (QAbstractButton* button : oblicz)
        button->setShortcut(Qt::Key_Return);
    const std::pair<QAbstractButton*, QKeySequence> keys[] = {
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
    for (const auto& [button, key] : keys)
        button->setShortcut(key);

    // A button holds one key; the keypad's Enter does what Return does.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    connect(enter, &QShortcut::activated, this, [oblicz] {
        for (QAbstractButton* button : oblicz)
            if (button->isVisible() && button->isEnabled())
                button->animateClick();
    });
}

void TGlowna::FormCreate() {
    platform::randomize();
    if (auto* app = platform::Aplikacja::instance())
        app->setHintPause(app->hintPause() * 2);
}

// ---- navigation ----

bool TGlowna::showPage(int index) {
    // As a page container does when its page changes: the focus leaves an
    // edit of the page being left for the container first, so that edit's
    // exit check runs now and Qt does not carry the focus into the new page.
    // The page already on show is not left: focus, caret and selection stay.
    if (index == ui->Strony->currentIndex())
        return false;
    // Named first: a reader that follows the focus onto the container says
    // the new page's name.
    ui->Strony->setAccessibleName(pageName(index));
    QWidget* focus = QApplication::focusWidget();
    const bool moved = focus && ui->Strony->currentWidget()->isAncestorOf(focus);
    if (moved)
        ui->Strony->setFocus(Qt::OtherFocusReason);
    ui->Strony->setCurrentIndex(index);
    return moved;
}

void TGlowna::pageButton(int index) {
    const bool focusMoved = showPage(index);
    backToInput();
    m_czas->stop();
    if (!focusMoved)
        announcePage();
}

QString TGlowna::pageName(int index) const {
    const QAbstractButton* buttons[] = {ui->PDodaj, ui->POdejmij,   ui->PMnoz,
                                        ui->PDziel, ui->PSkracanie, ui->Informacje};
    return buttons[index]->text();
}

void TGlowna::announcePage() {
    dostepnosc::Oglos(*ui->Raport, pageName(ui->Strony->currentIndex()));
}

void TGlowna::PDodajClick() {
    pageButton(0);
}
void TGlowna::POdejmijClick() {
    pageButton(1);
}
void TGlowna::PMnozClick() {
    pageButton(2);
}
void TGlowna::PDzielClick() {
    pageButton(3);
}
void TGlowna::PSkracanieClick() {
    pageButton(4);
}

const TStronaDzialania* TGlowna::activePage() const {
    const int index = ui->Strony->currentIndex();
    return index >= 0 && index < int(m_strony.size()) ? &m_strony[index] : nullptr;
}

std::optional<TDzialanie> TGlowna::PokazaneDzialanie() const {
    if (const TStronaDzialania* strona = activePage())
        return strona->dzialanie;
    return std::nullopt;
}

const rachunek::Obliczenie* TGlowna::obliczenieStrony() const {
    // In the input state the edits may hold other numbers than the result
    // shows: only what the pupil sees is copied.
    const TStronaDzialania* strona = activePage();
    if (!strona || strona->wynik->isHidden())
        return nullptr;
    const std::optional<rachunek::Obliczenie>& o = m_obliczenia.at(ui->Strony->currentIndex());
    return o ? &*o : nullptr;
}

bool TGlowna::backToInput() {
    const TStronaDzialania* strona = activePage();
    if (!strona)
        return false;
    const bool wasResult = !strona->wynik->isHidden();
    strona->dane->show();
    strona->wynik->hide();
    return wasResult;
}

void TGlowna::NoweClick() {
    // Back from the result, a reader hears which page is ready for input.
    if (backToInput())
        announcePage();
}

// ---- calculations ----

void TGlowna::calculate(int index) {
    m_liczona = index;
    rachunek::Obliczenie obliczenie;
    if (Oblicz(m_strony.at(index), *this, &obliczenie)) {
        // No control takes the focus after a calculation, so a reader is
        // told the whole worked calculation and the time it took.
        dostepnosc::Oglos(*ui->Raport, dostepnosc::ZdanieObliczen(obliczenie) +
                                           QStringLiteral(". ") + ui->Raport->text());
        m_obliczenia.at(index) = std::move(obliczenie);
    }
}

void TGlowna::ZapisOperandu() {
    // A copy must not join new operands to older steps, nor give the steps
    // of a calculation that an error cut short.
    m_obliczenia.at(m_liczona).reset();
}

void TGlowna::DodajClick() {
    calculate(0);
}
void TGlowna::OdejmijClick() {
    calculate(1);
}
void TGlowna::MnozClick() {
    calculate(2);
}
void TGlowna::DzielClick() {
    calculate(3);
}
void TGlowna::SkrocTerazClick() {
    calculate(4);
}

void TGlowna::WyczyscAktywnaKontrolke() {
    // The window itself takes the focus: the edit's exit check runs now, and
    // after a modal box Qt hands the focus back to the window, not to the
    // next control.
    if (QWidget* focus = focusWidget(); focus && focus != this)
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

// ---- operand edits ----

bool TGlowna::Skladnik1CKeyPress(const QKeyEvent& key) {
    const int c = Edit::typedCharacter(key);
    if (c == Edit::kNoCharacter)
        return true; // Delete, the arrows, Home, End: the edit's own action
    return (c >= '0' && c <= '9') || c == 8;
}

void TGlowna::Skladnik1CExit(Edit& edycja) {
    if (TekstZera(edycja.text())) {
        Komunikat(tr("Wpisz liczbę różną od zera !"), tr("Błąd"));
        edycja.selectAll();
    }
}

// ---- clipboard ----

void TGlowna::KopiujWynikClick() {
    if (const rachunek::Obliczenie* obliczenie = obliczenieStrony())
        QGuiApplication::clipboard()->setText(LiniaWyniku(obliczenie->kroki.back().wynik),
                                              QClipboard::Clipboard);
}

void TGlowna::KopiujObliczeniaClick() {
    if (const rachunek::Obliczenie* obliczenie = obliczenieStrony())
        QGuiApplication::clipboard()->setText(LiniaObliczen(*obliczenie), QClipboard::Clipboard);
}

// ---- information page and help ----

void TGlowna::OdejmowanieInformacjeClick() {
    const bool focusMoved = showPage(5);
    NoweClick();
    if (!focusMoved)
        announcePage();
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
    QString path = folder.filePath(QStringLiteral("Info.txt"));
    // A pupil reading English or Ukrainian gets the help in that language
    // where it was installed; Info.txt, in Polish, is there in every case.
    if (const QString language = platform::language(); !language.isEmpty()) {
        const QString own = folder.filePath(QStringLiteral("Info.%1.txt").arg(language));
        if (QFileInfo(own).isFile())
            path = own;
    }
    if (QFileInfo(path).isFile())
        platform::shellOpen(QUrl::fromLocalFile(path), this, [this, path] {
            Komunikat(tr("Nie można otworzyć pliku %1 !").arg(QDir::toNativeSeparators(path)),
                      tr("Błąd"));
        });
    else
        Komunikat(tr("Nie można odnaleźć pliku Info.txt !"), tr("Błąd"));
}

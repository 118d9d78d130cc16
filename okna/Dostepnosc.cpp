// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dostepnosc.h"

#include "platform/Jezyk.h"
#ifdef Q_OS_WIN
#include "platform/PowiadomienieUia.h"
#endif
#include "rachunek/Slownie.h"
#include "rachunek/Znaki.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <limits>
#include <utility>
#include <vector>

namespace dostepnosc {

namespace {

constexpr const char* kOgloszenie = "Ogloszenie";

// An operand edit as Qt's own line edit presents it, but with its text as
// one run of attributes. Qt 6.4 gives every offset an empty run, and Orca
// 43, which reads a line run by run, then speaks an edit holding "12" as "1"
// and one holding "8" not at all.
class DostepnaEdycja : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit DostepnaEdycja(QLineEdit* pole) : QAccessibleWidget(pole, QAccessible::EditableText) {}

    QLineEdit* edycja() const { return static_cast<QLineEdit*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edycja()->isReadOnly();
        s.readOnly = edycja()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edycja()->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text.
    QString text(int poczatek, int koniec) const override {
        return edycja()->text().mid(poczatek, koniec - poczatek);
    }
    int characterCount() const override { return int(edycja()->text().size()); }
    int cursorPosition() const override { return edycja()->cursorPosition(); }
    void setCursorPosition(int pozycja) override { edycja()->setCursorPosition(pozycja); }
    QString attributes(int pozycja, int* poczatek, int* koniec) const override {
        Q_UNUSED(pozycja);
        *poczatek = 0;
        *koniec = characterCount();
        return QString();
    }
    int selectionCount() const override { return edycja()->hasSelectedText() ? 1 : 0; }
    void selection(int indeks, int* poczatek, int* koniec) const override {
        *poczatek = *koniec = 0;
        if (indeks == 0 && edycja()->hasSelectedText()) {
            *poczatek = edycja()->selectionStart();
            *koniec = edycja()->selectionEnd();
        }
    }
    void addSelection(int poczatek, int koniec) override { setSelection(0, poczatek, koniec); }
    void removeSelection(int indeks) override {
        if (indeks == 0)
            edycja()->deselect();
    }
    void setSelection(int indeks, int poczatek, int koniec) override {
        if (indeks == 0)
            edycja()->setSelection(poczatek, koniec - poczatek);
    }
    QRect characterRect(int pozycja) const override {
        // From the caret's place, by the widths of the characters between.
        const QFontMetrics miary(edycja()->font());
        const QString tekst = edycja()->text();
        const QRect kursor = edycja()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = kursor.center().x() + miary.horizontalAdvance(tekst.left(pozycja)) -
                      miary.horizontalAdvance(tekst.left(edycja()->cursorPosition()));
        const int w = pozycja < tekst.size() ? miary.horizontalAdvance(tekst.at(pozycja)) : 0;
        const QRect miejsce(x, kursor.top(), w, kursor.height());
        return QRect(edycja()->mapToGlobal(miejsce.topLeft()), miejsce.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edycja()->cursorPositionAt(edycja()->mapFromGlobal(point));
    }
    void scrollToSubstring(int poczatek, int koniec) override {
        edycja()->setCursorPosition(koniec);
        edycja()->setCursorPosition(poczatek);
    }

    // Editable text, as Qt's own line edit does it.
    void deleteText(int poczatek, int koniec) override {
        edycja()->setText(edycja()->text().remove(poczatek, koniec - poczatek));
    }
    void insertText(int pozycja, const QString& tekst) override {
        edycja()->setText(edycja()->text().insert(pozycja, tekst));
    }
    void replaceText(int poczatek, int koniec, const QString& tekst) override {
        edycja()->setText(edycja()->text().replace(poczatek, koniec - poczatek, tekst));
    }
};

// The status line, read by its text, as the window's status bar.
class PasekStanu : public QAccessibleWidget {
public:
    explicit PasekStanu(QLabel* etykieta) : QAccessibleWidget(etykieta, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt gives a plain frame the role "border", which reaches AT-SPI as "frame",
// the role of a top-level window: Orca then takes every edit of an input
// panel for a control of an inactive window and says nothing when it takes
// the focus. The program's plain frames are its panels. The window itself,
// a plain widget, would be a "filler".
QAccessibleInterface* role(const QString& klasa, QObject* obiekt) {
    if (!obiekt || !obiekt->isWidgetType())
        return nullptr;
    auto* kontrolka = static_cast<QWidget*>(obiekt);
    if (klasa == QLatin1String("QFrame"))
        return new QAccessibleWidget(kontrolka, QAccessible::Grouping);
    if (klasa == QLatin1String("TGlowna"))
        return new QAccessibleWidget(kontrolka, QAccessible::Window);
    if (klasa == QLatin1String("Edit"))
        return new DostepnaEdycja(static_cast<QLineEdit*>(kontrolka));
    // The main window's status line and the practice window's summary line.
    if (klasa == QLatin1String("QLabel") && (obiekt->objectName() == QLatin1String("Raport") ||
                                             obiekt->objectName() == QLatin1String("Podsumowanie")))
        return new PasekStanu(static_cast<QLabel*>(kontrolka));
    if (klasa == QLatin1String("QWidget") && obiekt->objectName() == QLatin1String(kOgloszenie))
        return new QAccessibleWidget(kontrolka, QAccessible::Notification);
    return nullptr;
}

} // namespace

void ZainstalujRole() {
    static const bool zainstalowane = (QAccessible::installFactory(&role), true);
    Q_UNUSED(zainstalowane);
}

void Oglos(QLabel& raport, const QString& tekst, Rodzaj rodzaj) {
    auto* ogloszenie = raport.findChild<QWidget*>(QLatin1String(kOgloszenie));
    if (!ogloszenie) {
        ogloszenie = new QWidget(&raport);
        ogloszenie->setObjectName(QLatin1String(kOgloszenie));
        // Nothing to see or click: it is there for a reader alone.
        ogloszenie->setGeometry(0, 0, 1, 1);
        ogloszenie->setAttribute(Qt::WA_TransparentForMouseEvents);
        ogloszenie->hide();
    }
    // Shown and hidden again within this handler, so it never paints; the
    // reader takes the text from the event of its showing.
    const QString mowiony = Mowiony(tekst);
    ogloszenie->setAccessibleName(mowiony);
    ogloszenie->show();
    ogloszenie->hide();
#ifdef Q_OS_WIN
    static const char* const kCzynnosci[] = {"Frakcik.Strona", "Frakcik.Wynik",
                                             "Frakcik.Sprawdzenie", "Frakcik.Zadanie",
                                             "Frakcik.Podsumowanie"};
    platform::powiadomienieUia(raport, mowiony, QLatin1String(kCzynnosci[int(rodzaj)]));
#else
    Q_UNUSED(rodzaj);
#endif
}

QString ZdanieObliczen(const rachunek::Obliczenie& o) {
    std::vector<rachunek::Ulamek> u = o.ulamki();
    // The reduction's page draws its fraction and the result alone.
    if (o.dzialanie == rachunek::Dzialanie::Skracanie)
        u = {u.front(), u.back()};
    QStringList slowa;
    std::optional<rachunek::Znak> znak;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (i > 0) {
            znak = rachunek::znakMiedzy(o.dzialanie, int(i) - 1);
            slowa << rachunek::tekst(*znak, rachunek::Styl::Mowa);
        }
        slowa << Slownie(u[i].Calosc, u[i].Licznik, u[i].Mianownik, znak);
    }
    return slowa.join(u' ');
}

QString Slownie(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik,
                std::optional<rachunek::Znak> po) {
    namespace s = rachunek::slownie;
    const s::Jezyk j = s::jezyk(platform::language());
    return s::ulamek(calosc, licznik, mianownik, j,
                     po ? s::przypadekPo(*po, j) : s::Przypadek::Mianownik);
}

QString Mowiony(const QString& tekst) {
    using rachunek::Styl;
    using rachunek::Znak;
    const rachunek::slownie::Jezyk j = rachunek::slownie::jezyk(platform::language());
    // A mixed number or a fraction standing alone, not part of a longer
    // run of digits and slashes (a date, a path).
    static const QRegularExpression ulamek(
        QStringLiteral("(?<![0-9/])(-?)(?:([0-9]+) )?([0-9]+)/([0-9]+)(?![0-9/])"));
    QString wynik;
    qsizetype od = 0;
    for (auto it = ulamek.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool dobre = true;
        const auto czesc = [&](int i) {
            bool ok = true;
            const std::int64_t n = m.captured(i).isEmpty() ? 0 : m.captured(i).toLongLong(&ok);
            dobre = dobre && ok && n <= std::numeric_limits<std::int32_t>::max();
            return dobre ? std::int32_t(n) : 0;
        };
        std::int32_t c = czesc(2), l = czesc(3), mian = czesc(4);
        if (!m.captured(1).isEmpty())
            (c != 0 ? c : l) *= -1;
        wynik += tekst.mid(od, m.capturedStart() - od);
        wynik += dobre ? rachunek::slownie::ulamek(c, l, mian, j) : m.captured();
        od = m.capturedEnd();
    }
    wynik += tekst.mid(od);
    // The signs between numbers, where they stand as signs: "6·2 + 6 = 18".
    const auto slowo = [](Znak z) { return u' ' + rachunek::tekst(z, Styl::Mowa) + u' '; };
    static const QRegularExpression razy(QStringLiteral("\\s*\u00B7\\s*"));
    wynik.replace(razy, slowo(Znak::Razy));
    const std::pair<QString, QString> znaki[] = {
        {QStringLiteral(" + "), slowo(Znak::Plus)},
        {QStringLiteral(" \u2212 "), slowo(Znak::Minus)},
        {QStringLiteral(" - "), slowo(Znak::Minus)},
        {QStringLiteral(" : "), slowo(Znak::Przez)},
        {QStringLiteral(" = "), slowo(Znak::Rowna)},
        {QStringLiteral(" / "), u' ' + rachunek::slownie::kreska(j) + u' '},
    };
    for (const auto& [znak, zamiast] : znaki)
        wynik.replace(znak, zamiast);
    return wynik;
}

} // namespace dostepnosc

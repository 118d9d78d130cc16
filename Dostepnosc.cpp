// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dostepnosc.h"

#include "Ulamkowy.h"
#include "rachunek/Znaki.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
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
    explicit DostepnaEdycja(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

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
    QString text(int start, int end) const override {
        return edycja()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edycja()->text().size()); }
    int cursorPosition() const override { return edycja()->cursorPosition(); }
    void setCursorPosition(int position) override { edycja()->setCursorPosition(position); }
    QString attributes(int offset, int* start, int* end) const override {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return QString();
    }
    int selectionCount() const override { return edycja()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edycja()->hasSelectedText()) {
            *start = edycja()->selectionStart();
            *end = edycja()->selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edycja()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edycja()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override {
        // From the caret's place, by the widths of the characters between.
        const QFontMetrics fm(edycja()->font());
        const QString tekst = edycja()->text();
        const QRect caret = edycja()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.center().x() + fm.horizontalAdvance(tekst.left(offset)) -
                      fm.horizontalAdvance(tekst.left(edycja()->cursorPosition()));
        const int w = offset < tekst.size() ? fm.horizontalAdvance(tekst.at(offset)) : 0;
        const QRect local(x, caret.top(), w, caret.height());
        return QRect(edycja()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edycja()->cursorPositionAt(edycja()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edycja()->setCursorPosition(end);
        edycja()->setCursorPosition(start);
    }

    // Editable text, as Qt's own line edit does it.
    void deleteText(int start, int end) override {
        edycja()->setText(edycja()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& tekst) override {
        edycja()->setText(edycja()->text().insert(offset, tekst));
    }
    void replaceText(int start, int end, const QString& tekst) override {
        edycja()->setText(edycja()->text().replace(start, end - start, tekst));
    }
};

// The status line, read by its text, as the window's status bar.
class PasekStanu : public QAccessibleWidget {
public:
    explicit PasekStanu(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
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
QAccessibleInterface* role(const QString& klasa, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (klasa == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (klasa == QLatin1String("TGlowna"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (klasa == QLatin1String("Edit"))
        return new DostepnaEdycja(static_cast<QLineEdit*>(widget));
    // The main window's status line and the practice window's summary line.
    if (klasa == QLatin1String("QLabel") && (object->objectName() == QLatin1String("Raport") ||
                                             object->objectName() == QLatin1String("Podsumowanie")))
        return new PasekStanu(static_cast<QLabel*>(widget));
    if (klasa == QLatin1String("QWidget") && object->objectName() == QLatin1String(kOgloszenie))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void ZainstalujRole() {
    static const bool zainstalowane = (QAccessible::installFactory(&role), true);
    Q_UNUSED(zainstalowane);
}

void Oglos(QLabel& raport, const QString& tekst) {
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
    ogloszenie->setAccessibleName(tekst);
    ogloszenie->show();
    ogloszenie->hide();
}

QString ZdanieObliczen(const rachunek::Obliczenie& o) {
    const auto czytany = [](const rachunek::Ulamek& u) {
        const QString tekst = TUlamek::Podpowiedz(u.Calosc, u.Licznik, u.Mianownik);
        return tekst.isEmpty() ? QStringLiteral("0") : tekst;
    };
    std::vector<rachunek::Ulamek> u = o.ulamki();
    // The reduction's page draws its fraction and the result alone.
    if (o.dzialanie == rachunek::Dzialanie::Skracanie)
        u = {u.front(), u.back()};
    QStringList words;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (i > 0)
            words << rachunek::tekst(rachunek::znakMiedzy(o.dzialanie, int(i) - 1),
                                     rachunek::Styl::Mowa);
        words << czytany(u[i]);
    }
    return words.join(u' ');
}

} // namespace dostepnosc

// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknoKartyMowa.h"

#include "Dostepnosc.h"
#include "platform/Aplikacja.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

namespace karty {
namespace {

constexpr const char* kStan = "StanKarty";

// The dialog's line for announcements, a status bar to readers, in which
// Orca reads a notification without the word "notification".
QAccessibleInterface* rola(const QString& klasa, QObject* obiekt) {
    if (klasa == QLatin1String("QLabel") && obiekt && obiekt->objectName() == QLatin1String(kStan))
        return new QAccessibleWidget(static_cast<QWidget*>(obiekt), QAccessible::StatusBar);
    return nullptr;
}

// Says a list's value once the reader has named the list it came to.
class Wartosc : public QObject {
public:
    Wartosc(QComboBox& lista, QLabel& stan) : QObject(&lista), m_lista(lista), m_stan(stan) {
        lista.installEventFilter(this);
        // An arrow key on the closed list; in the open one a reader follows
        // the items by itself.
        connect(&lista, &QComboBox::currentIndexChanged, this, [this] {
            if (m_lista.hasFocus() && !m_lista.view()->isVisible())
                platform::guarded([this] { powiedz(); });
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued: the reader names the list on its focus event, which Qt
        // sends after this one.
        if (watched == &m_lista && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_lista.hasFocus())
                        powiedz();
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void powiedz() { dostepnosc::Oglos(m_stan, m_lista.currentText()); }

    QComboBox& m_lista;
    QLabel& m_stan;
};

} // namespace

void mowWartosci(QWidget& okno, std::initializer_list<QComboBox*> listy) {
    // The owner's line where it has one (the practice window's summary): a
    // notification inside the dialog would be read after the dialog's name
    // and role every time.
    QLabel* stan = okno.parentWidget()
                       ? okno.parentWidget()->findChild<QLabel*>(QLatin1String("Podsumowanie"),
                                                                 Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (!stan) {
        static const bool zainstalowane = (QAccessible::installFactory(&rola), true);
        Q_UNUSED(zainstalowane);
        // Shown, so that the notification inside can show, but with no
        // size: nothing of it is on the screen.
        stan = new QLabel(&okno);
        stan->setObjectName(QLatin1String(kStan));
        stan->setGeometry(0, 0, 0, 0);
    }
    for (QComboBox* l : listy)
        new Wartosc(*l, *stan);
}

QString zdanieZapisu(const QString& plik) {
    const QFileInfo f(plik);
    return QCoreApplication::translate("KartaPracy", "Zapisano kartę pracy %1 w folderze %2.")
        .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath()));
}

} // namespace karty

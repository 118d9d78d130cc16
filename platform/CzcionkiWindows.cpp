// SPDX-License-Identifier: GPL-3.0-or-later
#include "CzcionkiWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

namespace platform {

// Moves widgets from the form's bitmap face to a scalable one: on Windows the installed families
// decide the replacement, and an event filter on the application then rewrites each matching
// widget font as its FontChange arrives.
QString windowsFormFace(const QStringList& families) {
    for (const QString& face :
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")})
        if (families.contains(face, Qt::CaseInsensitive))
            return face;
    return {};
}

FormFaceFilter::FormFaceFilter(QString from, QString to, QObject* parent)
    : QObject(parent), m_from(std::move(from)), m_to(std::move(to)) {}

bool FormFaceFilter::eventFilter(QObject* watched, QEvent* event) {
    // A widget's own font arrives with a FontChange; the fonts its children
    // inherit follow from it.
    if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QFont font = widget->font();
        // WA_SetFont marks a widget with a font of its own, so children that merely inherit are
        // passed over. The setFont below sends another FontChange through this filter, which stops
        // there because the first family is now m_to.
        if (widget->testAttribute(Qt::WA_SetFont) &&
            font.families().value(0).compare(m_from, Qt::CaseInsensitive) == 0) {
            font.setFamilies({m_to});
            widget->setFont(font);
        }
    }
    return QObject::eventFilter(watched, event);
}

void installWindowsFormFace() {
#ifdef Q_OS_WIN
    const QString face = windowsFormFace(QFontDatabase::families());
    if (!face.isEmpty())
        qApp->installEventFilter(new FormFaceFilter(QStringLiteral("MS Sans Serif"), face, qApp));
#endif
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Komunikaty.h"

#include "StalyRozmiar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace platform {
namespace {
MessageBoxHook& hook() {
    static MessageBoxHook instance;
    return instance;
}
} // namespace

void showError(QWidget* owner, const QString& text, const QString& caption,
               const QString& description) {
    try {
        if (hook()) {
            hook()(MessageBoxRequest{owner, text, caption, description});
            return;
        }
        QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, owner);
        // Messages quote pasted text. Qt would guess HTML from a tag in the
        // first line, then load whatever an <img> names (a FIFO blocks for
        // ever, /dev/zero eats the memory) and offer <a> links to the opener.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setAccessibleDescription(description);
        if (text.startsWith(QLatin1String("'' ")))
            if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                label->setAccessibleName(QCoreApplication::translate("platform", "empty field") +
                                         text.mid(2));
        keepFixedSize(box);
        box.exec();
    } catch (...) {
        writeErrorLine(caption, text);
    }
}

bool writeErrorLine(const QString& caption, const QString& text) noexcept {
    try {
        QString line = caption + QStringLiteral(": ") + text;
        for (QChar& c : line)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                c.category() == QChar::Separator_Paragraph)
                c = u' ';
        const QByteArray utf8 = line.toUtf8() + '\n';
        std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stderr);
        std::fflush(stderr);
        return true;
    } catch (...) {
        return false; // not even the line fits in memory
    }
}

MessageBoxHook setMessageBoxHook(MessageBoxHook newHook) {
    return std::exchange(hook(), std::move(newHook));
}

} // namespace platform

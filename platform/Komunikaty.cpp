#include "Komunikaty.h"

#include "StalyRozmiar.h"

#include <QMessageBox>
#include <utility>

namespace platform {
namespace {
MessageBoxHook& hook() {
    static MessageBoxHook instance;
    return instance;
}
} // namespace

void showError(QWidget* owner, const QString& text, const QString& caption) {
    if (hook()) {
        hook()(MessageBoxRequest{owner, text, caption});
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    keepFixedSize(box);
    box.exec();
}

MessageBoxHook setMessageBoxHook(MessageBoxHook newHook) {
    return std::exchange(hook(), std::move(newHook));
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jezyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

struct Catalogues {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Catalogues& catalogues() {
    static Catalogues instance;
    return instance;
}

void drop(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList programLanguages() {
    return {QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("uk")};
}

QString chooseLanguage(const QStringList& uiLanguages) {
    const QStringList ours = programLanguages();
    for (const QString& tag : uiLanguages) {
        // "uk-UA", "uk-Cyrl-UA" and "uk" all name Ukrainian; "C" names none.
        const QString code = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (ours.contains(code))
            return code;
    }
    return {};
}

void useLanguage(const QString& language) {
    Catalogues& c = catalogues();
    drop(c.program);
    drop(c.qt);
    c.language.clear();
    if (language.isEmpty())
        return;

    auto program = std::make_unique<QTranslator>();
    // Embedded in the program, so a missing one is a build fault: no
    // catalogue at all is then better than Qt's texts in one language and
    // the program's in another.
    if (!program->load(QStringLiteral(":/i18n/frakcik_") + language))
        return;
    QCoreApplication::installTranslator(program.get());
    c.program = std::move(program);
    c.language = language;

    // Qt's own texts (the edit menu, the boxes' buttons) come from the Qt
    // installation: Debian's qt6-translations-l10n, or translations\ beside
    // frakcik.exe on Windows, where windeployqt merges the catalogues into
    // qt_<language>.qm. Without either they stay in English.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, folder) ||
        qt->load(QStringLiteral("qt_") + language, folder)) {
        QCoreApplication::installTranslator(qt.get());
        c.qt = std::move(qt);
    }
}

QString installTranslations() {
    useLanguage(chooseLanguage(QLocale::system().uiLanguages()));
    return language();
}

QString language() {
    return catalogues().language;
}

} // namespace platform

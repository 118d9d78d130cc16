// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jezyk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <mutex>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace platform {
namespace {

// Qt's own catalogue, read at the first text asked of it. Qt's texts are
// under its classes' names ("QLineEdit", "QMessageBox"), which all begin
// with "Q" and none of the program's own do; the window that the pupil sees
// first shows none of them, so the file is not read at start-up. Installed
// whether or not the file is there, since it is found only when read: with
// none, Qt's texts stay in English, as with no catalogue installed.
class KatalogQt : public QTranslator {
public:
    KatalogQt(QString folder, QString language)
        : m_folder(std::move(folder)), m_language(std::move(language)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!context || context[0] != 'Q')
            return {};
        // Asked of every catalogue as it is installed: which way the language
        // is written. All three of the program's are written left to right,
        // which is what Qt takes when no catalogue answers.
        if (qstrcmp(context, "QGuiApplication") == 0 &&
            qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        // Qt may ask from any thread.
        std::call_once(m_read, [this] {
            // windeployqt merges Qt's catalogues into qt_<language>.qm.
            if (!m_katalog.load(QStringLiteral("qtbase_") + m_language, m_folder))
                (void)m_katalog.load(QStringLiteral("qt_") + m_language, m_folder);
        });
        return m_katalog.translate(context, sourceText, disambiguation, n);
    }

private:
    const QString m_folder;
    const QString m_language;
    mutable std::once_flag m_read;
    mutable QTranslator m_katalog;
};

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
    // frakcik.exe on Windows. Without either they stay in English.
    auto qt =
        std::make_unique<KatalogQt>(QLibraryInfo::path(QLibraryInfo::TranslationsPath), language);
    QCoreApplication::installTranslator(qt.get());
    c.qt = std::move(qt);
}

std::optional<QString> languageArgument(const QStringList& arguments) {
    const QString option = QStringLiteral("--jezyk");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (arguments[i].startsWith(option + u'='))
            return arguments[i].mid(option.size() + 1);
    }
    return std::nullopt;
}

QString machineLanguage() {
#ifdef Q_OS_WIN
    // A policy: deployed by the administrator (Group Policy, a .reg file, the
    // installers' LANGUAGE property), never written by the program.
    wchar_t value[16] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Policies\\Frakcik", L"Language",
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(value).trimmed();
#else
    // The XDG base directories: the first folder is the most important one.
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        QFile file(QDir(dir).filePath(QStringLiteral("frakcik/frakcik.conf")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A few short lines; a larger file is not ours to read whole.
        const QString text = QString::fromUtf8(file.read(4096));
        for (const QString& line : text.split(u'\n')) {
            const QString l = line.trimmed();
            if (l.section(u'=', 0, 0).trimmed() == QLatin1String("Language"))
                return l.section(u'=', 1).trimmed();
        }
        return {};
    }
    return {};
#endif
}

QString chooseStartLanguage(const std::optional<QString>& argument, const QString& machine,
                            const QStringList& uiLanguages) {
    const QStringList ours = programLanguages();
    if (argument && ours.contains(*argument))
        return *argument;
    if (ours.contains(machine))
        return machine;
    return chooseLanguage(uiLanguages);
}

QString installTranslations(const std::optional<QString>& argument) {
    useLanguage(chooseStartLanguage(argument, machineLanguage(), QLocale::system().uiLanguages()));
    return language();
}

QString language() {
    return catalogues().language;
}

} // namespace platform

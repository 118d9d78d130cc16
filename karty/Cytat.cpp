// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cytat.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace karty {
namespace {

// Control, format (direction marks, zero widths), line and paragraph
// separators, surrogates left alone, private and unassigned code points, and
// every space but the plain one: none of them shows as itself.
bool niewidoczny(char32_t c) {
    if (c == U' ')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}

bool bezpieczny(char32_t c) {
    if (c < 0x80) {
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
            return true;
#ifdef Q_OS_WIN
        if (c == U'\\')
            return true;
#endif
        return QStringView(u"/._-+,:=@%").contains(QChar(char16_t(c)));
    }
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// The escape of one invisible character, as $'...' in bash and C read it.
QString ucieczka(char32_t c) {
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x80)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QChar(u'0'));
    if (c <= 0xFFFF)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar(u'0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QChar(u'0'));
}

} // namespace

QString widoczny(const QString& tekst) {
    QString wynik;
    for (const char32_t c : tekst.toUcs4())
        wynik += niewidoczny(c) ? ucieczka(c) : QString::fromUcs4(&c, 1);
    return wynik;
}

QString cytat(const QString& nazwa) {
    const QList<uint> znaki = nazwa.toUcs4();
    if (!nazwa.isEmpty() &&
        std::all_of(znaki.begin(), znaki.end(), [](uint c) { return bezpieczny(char32_t(c)); }))
        return nazwa;
#ifdef Q_OS_WIN
    // cmd has no escapes, and Windows names hold neither quotes nor
    // control characters: these are shown, not meant to be read back.
    return u'"' + widoczny(nazwa) + u'"';
#else
    // Runs of visible characters in single quotes; a quote and each
    // invisible character between them.
    QString wynik;
    bool otwarty = false;
    const auto otworz = [&](bool tak) {
        if (otwarty != tak)
            wynik += u'\'';
        otwarty = tak;
    };
    for (const uint u : znaki) {
        const char32_t c = char32_t(u);
        if (c == U'\'') {
            otworz(false);
            wynik += QStringLiteral("\\'");
        } else if (niewidoczny(c)) {
            otworz(false);
            wynik += QStringLiteral("$'") + ucieczka(c) + u'\'';
        } else {
            otworz(true);
            wynik += QString::fromUcs4(&c, 1);
        }
    }
    otworz(false);
    return wynik.isEmpty() ? QStringLiteral("''") : wynik;
#endif
}

} // namespace karty

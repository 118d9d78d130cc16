// SPDX-License-Identifier: GPL-3.0-or-later
// Fractions and numbers in words, as a pupil reads them aloud, in each of
// the program's languages: the grammatical forms of the numerator (one; two
// to four; five to twenty-one; twenty-two to twenty-four; the teens), a
// whole part of one and more, the denominators' compounds and the bound
// above which a fraction is read as two numbers.

#include "rachunek/Slownie.h"

#include <QTest>
#include <limits>

using rachunek::slownie::Jezyk;

// Two tables drive the tests, one for fractions and one for plain numbers. Each row is a single
// call whose text must match exactly, so a changed ending, space or conjunction fails it.
class TestSlownie : public QObject {
    Q_OBJECT
private slots:
    void ulamki_data();
    void ulamki();
    void liczby_data();
    void liczby();
};

namespace {

// Adds one row to the table being built. The values must follow the order and exact types of the
// columns in ulamki_data(), because QFETCH looks them up by type; the language travels as an int
// and is cast back in ulamki().
void wiersz(const char* nazwa, Jezyk j, std::int32_t c, std::int32_t l, std::int32_t m,
            const char* slowa, bool biernik = false) {
    QTest::newRow(nazwa) << int(j) << c << l << m << biernik << QString::fromUtf8(slowa);
}

} // namespace

void TestSlownie::ulamki_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<std::int32_t>("c");
    QTest::addColumn<std::int32_t>("l");
    QTest::addColumn<std::int32_t>("m");
    QTest::addColumn<bool>("biernik"); // after "podzielić przez"
    QTest::addColumn<QString>("slowa");
    const Jezyk pl = Jezyk::Polski, en = Jezyk::Angielski, uk = Jezyk::Ukrainski;
    wiersz("pl 1", pl, 0, 1, 2, "jedna druga");
    wiersz("pl 2", pl, 0, 2, 3, "dwie trzecie");
    wiersz("pl 3", pl, 0, 3, 4, "trzy czwarte");
    wiersz("pl 5", pl, 0, 5, 6, "pięć szóstych");
    wiersz("pl 12", pl, 0, 12, 13, "dwanaście trzynastych");
    // The teens are an exception to the last digit: 14 takes the form of five and more, trzecich,
    // while 24 below takes that of two to four, siódme.
    wiersz("pl 14", pl, 0, 14, 3, "czternaście trzecich");
    // In Polish only 1 itself is singular. 21 keeps an unchanging jeden and takes the plural
    // drugich.
    wiersz("pl 21", pl, 0, 21, 2, "dwadzieścia jeden drugich");
    wiersz("pl 22", pl, 0, 22, 25, "dwadzieścia dwie dwudzieste piąte");
    wiersz("pl 24", pl, 0, 24, 7, "dwadzieścia cztery siódme");
    wiersz("pl 43", pl, 0, 43, 2, "czterdzieści trzy drugie");
    // The last two digits decide the form; 00 counts with five and more, so 200 gives szesnastych
    // and 344 gives szesnaste.
    wiersz("pl 200", pl, 0, 200, 16, "dwieście szesnastych");
    wiersz("pl 344", pl, 0, 344, 16, "trzysta czterdzieści cztery szesnaste");
    // A single thousand is read without jeden, and the ending 02 still gives dwie trzecie.
    wiersz("pl 1002", pl, 0, 1002, 3, "tysiąc dwie trzecie");
    // Both words of a Polish compound denominator are ordinals and both are inflected, as the next
    // row shows in the plural.
    wiersz("pl 1/21", pl, 0, 1, 21, "jedna dwudziesta pierwsza");
    wiersz("pl 5/21", pl, 0, 5, 21, "pięć dwudziestych pierwszych");
    wiersz("pl 1/100", pl, 0, 1, 100, "jedna setna");
    // The genders differ within one reading: the whole part is masculine, jeden or dwa, the
    // numerator feminine, jedna or dwie.
    wiersz("pl 1 1/2", pl, 1, 1, 2, "jeden i jedna druga");
    wiersz("pl 2 2/5", pl, 2, 2, 5, "dwa i dwie piąte");
    wiersz("pl 21 1/2", pl, 21, 1, 2, "dwadzieścia jeden i jedna druga");
    // With a numerator of 0 the whole part is read alone and the denominator is not mentioned.
    wiersz("pl whole", pl, 13, 0, 1, "trzynaście");
    wiersz("pl nothing", pl, 0, 0, 1, "zero");
    // The sign sits on the whole part and is read once, before everything; with a whole part of 0
    // it comes from the numerator, as in the next row.
    wiersz("pl negative", pl, -1, 1, 2, "minus jeden i jedna druga");
    wiersz("pl negative fraction", pl, 0, -3, 4, "minus trzy czwarte");
    // A denominator of 100 is still read in words and 101 is not, so the bound lies at 100. Past
    // it the fraction is given in figures.
    wiersz("pl past the bound", pl, 0, 43, 200, "43 przez 200");
    // Only the fraction falls back to figures; the whole part stays in words.
    wiersz("pl whole past the bound", pl, 2, 1, 101, "dwa i 1 przez 101");
    // Denominator 1 is not read as an ordinal either, though it is far below the bound.
    wiersz("pl over one", pl, 0, 5, 1, "5 przez 1");
    // The accusative shows in the feminine singular alone: jedna becomes jedną with both ordinals,
    // while the masculine jeden stays.
    wiersz("pl accusative", pl, 1, 1, 21, "jeden i jedną dwudziestą pierwszą", true);
    wiersz("pl accusative plural", pl, 0, 21, 2, "dwadzieścia jeden drugich", true);

    wiersz("en 1", en, 0, 1, 2, "one half");
    wiersz("en 2", en, 0, 2, 3, "two thirds");
    wiersz("en 3", en, 0, 3, 4, "three quarters");
    wiersz("en 5", en, 0, 5, 6, "five sixths");
    wiersz("en 12", en, 0, 12, 13, "twelve thirteenths");
    // English has one plural for everything above 1, so 21 takes halves where Ukrainian goes back
    // to the singular.
    wiersz("en 21", en, 0, 21, 2, "twenty-one halves");
    wiersz("en 22", en, 0, 22, 25, "twenty-two twenty-fifths");
    wiersz("en 43", en, 0, 43, 2, "forty-three halves");
    wiersz("en 344", en, 0, 344, 16, "three hundred and forty-four sixteenths");
    // Only the last word of an English compound is an ordinal, and it alone takes the plural s.
    wiersz("en 1/22", en, 0, 1, 22, "one twenty-second");
    wiersz("en 3/24", en, 0, 3, 24, "three twenty-fourths");
    wiersz("en 1/100", en, 0, 1, 100, "one hundredth");
    wiersz("en 1 1/2", en, 1, 1, 2, "one and one half");
    wiersz("en 21 1/2", en, 21, 1, 2, "twenty-one and one half");
    wiersz("en nothing", en, 0, 0, 1, "zero");
    wiersz("en past the bound", en, 0, 43, 200, "43 over 200");

    wiersz("uk 1", uk, 0, 1, 2, "одна друга");
    // After two to four Ukrainian uses третіх, the form it also uses from five on, where Polish
    // has a separate trzecie.
    wiersz("uk 2", uk, 0, 2, 3, "дві третіх");
    wiersz("uk 3", uk, 0, 3, 4, "три четвертих");
    wiersz("uk 5", uk, 0, 5, 6, "п'ять шостих");
    wiersz("uk 11", uk, 0, 11, 12, "одинадцять дванадцятих");
    // 21 agrees with its last digit and is singular, but 11 above is not: the teens are excepted
    // here too.
    wiersz("uk 21", uk, 0, 21, 2, "двадцять одна друга");
    // Unlike in Polish, only the last part of the compound denominator is inflected; двадцять
    // stays as it is.
    wiersz("uk 22", uk, 0, 22, 25, "двадцять дві двадцять п'ятих");
    wiersz("uk 43", uk, 0, 43, 2, "сорок три других");
    wiersz("uk 1/40", uk, 0, 1, 40, "одна сорокова");
    wiersz("uk 1/100", uk, 0, 1, 100, "одна сота");
    // Before a fraction the whole part is counted in the feminine noun ціла. Alone, as in the row
    // for 21, it is a plain masculine number without the noun.
    wiersz("uk 1 1/2", uk, 1, 1, 2, "одна ціла і одна друга");
    wiersz("uk 2 1/3", uk, 2, 1, 3, "дві цілих і одна третя");
    wiersz("uk 21 1/2", uk, 21, 1, 2, "двадцять одна ціла і одна друга");
    wiersz("uk whole", uk, 21, 0, 1, "двадцять один");
    wiersz("uk nothing", uk, 0, 0, 1, "нуль");
    wiersz("uk past the bound", uk, 0, 43, 200, "43 на 200");
    // The accusative reaches the whole part as well, since одна ціла is feminine; from two on
    // nothing changes, as the last row shows.
    wiersz("uk accusative", uk, 21, 1, 3, "двадцять одну цілу і одну третю", true);
    wiersz("uk accusative compound", uk, 0, 1, 21, "одну двадцять першу", true);
    wiersz("uk accusative plural", uk, 2, 3, 4, "дві цілих і три четвертих", true);
}

void TestSlownie::ulamki() {
    QFETCH(int, jezyk);
    QFETCH(std::int32_t, c);
    QFETCH(std::int32_t, l);
    QFETCH(std::int32_t, m);
    QFETCH(bool, biernik);
    QFETCH(QString, slowa);
    using rachunek::slownie::Przypadek;
    QCOMPARE(rachunek::slownie::ulamek(c, l, m, Jezyk(jezyk),
                                       biernik ? Przypadek::Biernik : Przypadek::Mianownik),
             slowa);
}

void TestSlownie::liczby_data() {
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("slowa");
    const auto w = [](const char* nazwa, Jezyk j, qint64 n, const char* slowa) {
        QTest::newRow(nazwa) << int(j) << n << QString::fromUtf8(slowa);
    };
    // The least 32-bit number is held in 64 bits because its magnitude, 2147483648, does not fit
    // in 32.
    constexpr qint64 kNajmniejsza = std::numeric_limits<std::int32_t>::min();
    w("pl thousands", Jezyk::Polski, 21'005, "dwadzieścia jeden tysięcy pięć");
    w("pl thousand", Jezyk::Polski, 1'000, "tysiąc");
    // The thousands group is empty here and must leave no word between the millions and the
    // thirteen.
    w("pl few thousand", Jezyk::Polski, 2'000'013, "dwa miliony trzynaście");
    w("pl least", Jezyk::Polski, kNajmniejsza,
      "minus dwa miliardy sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy "
      "tysiące sześćset czterdzieści osiem");
    // The last group is below a hundred and is joined by and; 1,200 in the next row ends in full
    // hundreds and takes none.
    w("en thousands", Jezyk::Angielski, 21'005, "twenty-one thousand and five");
    w("en hundreds", Jezyk::Angielski, 1'200, "one thousand two hundred");
    w("en least", Jezyk::Angielski, kNajmniejsza,
      "minus two billion one hundred and forty-seven million four hundred and eighty-three "
      "thousand six hundred and forty-eight");
    // The count of thousands is feminine and agrees by its last digit, so 21 gives the singular
    // одна тисяча, where Polish has jeden tysięcy.
    w("uk thousands", Jezyk::Ukrainski, 21'005, "двадцять одна тисяча п'ять");
    w("uk few thousand", Jezyk::Ukrainski, 2'000, "дві тисячі");
    w("uk millions", Jezyk::Ukrainski, 5'000'000, "п'ять мільйонів");
}

void TestSlownie::liczby() {
    QFETCH(int, jezyk);
    QFETCH(qint64, n);
    QFETCH(QString, slowa);
    QCOMPARE(rachunek::slownie::liczba(n, Jezyk(jezyk)), slowa);
}

QTEST_GUILESS_MAIN(TestSlownie)
#include "tst_slownie.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slownie.h"

#include <QStringList>

namespace rachunek::slownie {

namespace {

// Whether a number or a fraction's part is read in the feminine: a
// fraction's numerator counts parts ("jedna druga", "дві третіх"), and a
// Ukrainian whole part counts "цілих".
enum class Rodzaj { Meski, Zenski };

// The three forms a counted noun takes: one, few (2-4 but 12-14), many.
struct Formy {
    const char* jeden;
    const char* kilka;
    const char* wiele;
};

const char* forma(const Formy& f, std::int64_t n, Jezyk j) {
    const std::int64_t d = n % 10, s = n % 100;
    if (j == Jezyk::Angielski)
        return n == 1 ? f.jeden : f.wiele;
    // Polish counts one alone in the singular ("tysiąc", but "dwadzieścia
    // jeden tysięcy"); Ukrainian every number ending in one but eleven.
    const bool jeden = j == Jezyk::Polski ? n == 1 : d == 1 && s != 11;
    if (jeden)
        return f.jeden;
    if (d >= 2 && d <= 4 && (s < 12 || s > 14))
        return f.kilka;
    return f.wiele;
}

struct Slownik {
    const char* jednosci[20];
    const char* dziesiatki[10];
    const char* setki[10];
    const char* jedenZenski;  // "jedna"
    const char* jedenBiernik; // "jedną", after "podzielić przez"
    const char* dwaZenski;    // "dwie"
    Formy skale[3];           // thousand, million, billion
    bool tysiacZenski;        // Ukrainian counts "одна тисяча", "дві тисячі"
};

constexpr Slownik kPolski = {
    {"zero",       "jeden",      "dwa",          "trzy",        "cztery",
     "pięć",       "sześć",      "siedem",       "osiem",       "dziewięć",
     "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
     "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"},
    {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
     "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
    {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset", "osiemset",
     "dziewięćset"},
    "jedna",
    "jedną",
    "dwie",
    {{"tysiąc", "tysiące", "tysięcy"},
     {"milion", "miliony", "milionów"},
     {"miliard", "miliardy", "miliardów"}},
    false,
};

constexpr Slownik kUkrainski = {
    {"нуль",        "один",        "два",        "три",          "чотири",
     "п'ять",       "шість",       "сім",        "вісім",        "дев'ять",
     "десять",      "одинадцять",  "дванадцять", "тринадцять",   "чотирнадцять",
     "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять"},
    {"", "", "двадцять", "тридцять", "сорок", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят",
     "дев'яносто"},
    {"", "сто", "двісті", "триста", "чотириста", "п'ятсот", "шістсот", "сімсот", "вісімсот",
     "дев'ятсот"},
    "одна",
    "одну",
    "дві",
    {{"тисяча", "тисячі", "тисяч"},
     {"мільйон", "мільйони", "мільйонів"},
     {"мільярд", "мільярди", "мільярдів"}},
    true,
};

constexpr Slownik kAngielski = {
    {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
    {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    {}, // "one hundred", "two hundred", … from the units
    "one",
    "one",
    "two",
    {{"thousand", "thousand", "thousand"},
     {"million", "million", "million"},
     {"billion", "billion", "billion"}},
    false,
};

const Slownik& slownik(Jezyk j) {
    switch (j) {
    case Jezyk::Angielski:
        return kAngielski;
    case Jezyk::Ukrainski:
        return kUkrainski;
    case Jezyk::Polski:
        break;
    }
    return kPolski;
}

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// 1 to 999 in words, a group of a larger number or (`sama`) the whole of
// it. The feminine falls on its last word: Polish "jedna" only for one
// alone ("dwadzieścia jeden drugich"), "dwie" and Ukrainian "одна", "дві" in
// every compound; `biernik` gives "jedną", "одну". English puts "and" before
// its tens and units after a hundred or a larger group.
void grupa(QStringList& slowa, int n, Rodzaj r, bool sama, bool biernik, Jezyk j) {
    const Slownik& s = slownik(j);
    const int setki = n / 100, reszta = n % 100;
    if (setki > 0) {
        if (j == Jezyk::Angielski)
            slowa << u8(s.jednosci[setki]) + QStringLiteral(" hundred");
        else
            slowa << u8(s.setki[setki]);
    }
    if (reszta == 0)
        return;
    if (j == Jezyk::Angielski && (setki > 0 || !sama))
        slowa << QStringLiteral("and");
    const int dziesiatki = reszta / 10, jednosci = reszta % 10;
    const auto jednostka = [&](int k) {
        if (r == Rodzaj::Zenski && k == 2)
            return u8(s.dwaZenski);
        const bool jedynka = j == Jezyk::Polski ? n == 1 && sama : true;
        if (r == Rodzaj::Zenski && k == 1 && jedynka)
            return u8(biernik ? s.jedenBiernik : s.jedenZenski);
        return u8(s.jednosci[k]);
    };
    if (reszta < 20) {
        slowa << (reszta <= 2 ? jednostka(reszta) : u8(s.jednosci[reszta]));
        return;
    }
    if (jednosci == 0) {
        slowa << u8(s.dziesiatki[dziesiatki]);
    } else if (j == Jezyk::Angielski) {
        slowa << u8(s.dziesiatki[dziesiatki]) + u'-' + jednostka(jednosci);
    } else {
        slowa << u8(s.dziesiatki[dziesiatki]) << jednostka(jednosci);
    }
}

// n >= 0 in words.
QString slowami(std::int64_t n, Rodzaj r, Jezyk j, bool biernik = false) {
    const Slownik& s = slownik(j);
    if (n == 0)
        return u8(s.jednosci[0]);
    QStringList slowa;
    constexpr std::int64_t kSkale[] = {1'000'000'000, 1'000'000, 1'000};
    std::int64_t reszta = n;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t ile = reszta / kSkale[i];
        reszta %= kSkale[i];
        if (ile == 0)
            continue;
        const Formy& f = s.skale[2 - i];
        const bool pojedyncza = ile == 1 && j != Jezyk::Angielski;
        // Polish and Ukrainian say "tysiąc", "мільйон" for one alone.
        if (!pojedyncza)
            grupa(slowa, int(ile), i == 2 && s.tysiacZenski ? Rodzaj::Zenski : Rodzaj::Meski, true,
                  false, j);
        slowa << u8(forma(f, ile, j));
    }
    if (reszta > 0)
        grupa(slowa, int(reszta), r, n == reszta, biernik, j);
    return slowa.join(u' ');
}

// A denominator's word in the form its numerator needs.
struct Porzadkowy {
    const char* jeden;
    const char* kilka; // Polish "czwarte"; the other languages use `wiele`
    const char* wiele;
};

// 1 to 19, then the tens 20 to 90 at [18 + tens], then 100 at [28].
constexpr Porzadkowy kPorzadkowePl[] = {
    {"pierwsza", "pierwsze", "pierwszych"},
    {"druga", "drugie", "drugich"},
    {"trzecia", "trzecie", "trzecich"},
    {"czwarta", "czwarte", "czwartych"},
    {"piąta", "piąte", "piątych"},
    {"szósta", "szóste", "szóstych"},
    {"siódma", "siódme", "siódmych"},
    {"ósma", "ósme", "ósmych"},
    {"dziewiąta", "dziewiąte", "dziewiątych"},
    {"dziesiąta", "dziesiąte", "dziesiątych"},
    {"jedenasta", "jedenaste", "jedenastych"},
    {"dwunasta", "dwunaste", "dwunastych"},
    {"trzynasta", "trzynaste", "trzynastych"},
    {"czternasta", "czternaste", "czternastych"},
    {"piętnasta", "piętnaste", "piętnastych"},
    {"szesnasta", "szesnaste", "szesnastych"},
    {"siedemnasta", "siedemnaste", "siedemnastych"},
    {"osiemnasta", "osiemnaste", "osiemnastych"},
    {"dziewiętnasta", "dziewiętnaste", "dziewiętnastych"},
    {"dwudziesta", "dwudzieste", "dwudziestych"},
    {"trzydziesta", "trzydzieste", "trzydziestych"},
    {"czterdziesta", "czterdzieste", "czterdziestych"},
    {"pięćdziesiąta", "pięćdziesiąte", "pięćdziesiątych"},
    {"sześćdziesiąta", "sześćdziesiąte", "sześćdziesiątych"},
    {"siedemdziesiąta", "siedemdziesiąte", "siedemdziesiątych"},
    {"osiemdziesiąta", "osiemdziesiąte", "osiemdziesiątych"},
    {"dziewięćdziesiąta", "dziewięćdziesiąte", "dziewięćdziesiątych"},
    {"setna", "setne", "setnych"},
};

constexpr Porzadkowy kPorzadkoweUk[] = {
    {"перша", "", "перших"},
    {"друга", "", "других"},
    {"третя", "", "третіх"},
    {"четверта", "", "четвертих"},
    {"п'ята", "", "п'ятих"},
    {"шоста", "", "шостих"},
    {"сьома", "", "сьомих"},
    {"восьма", "", "восьмих"},
    {"дев'ята", "", "дев'ятих"},
    {"десята", "", "десятих"},
    {"одинадцята", "", "одинадцятих"},
    {"дванадцята", "", "дванадцятих"},
    {"тринадцята", "", "тринадцятих"},
    {"чотирнадцята", "", "чотирнадцятих"},
    {"п'ятнадцята", "", "п'ятнадцятих"},
    {"шістнадцята", "", "шістнадцятих"},
    {"сімнадцята", "", "сімнадцятих"},
    {"вісімнадцята", "", "вісімнадцятих"},
    {"дев'ятнадцята", "", "дев'ятнадцятих"},
    {"двадцята", "", "двадцятих"},
    {"тридцята", "", "тридцятих"},
    {"сорокова", "", "сорокових"},
    {"п'ятдесята", "", "п'ятдесятих"},
    {"шістдесята", "", "шістдесятих"},
    {"сімдесята", "", "сімдесятих"},
    {"вісімдесята", "", "вісімдесятих"},
    {"дев'яноста", "", "дев'яностих"},
    {"сота", "", "сотих"},
};

constexpr Porzadkowy kPorzadkoweEn[] = {
    {"first", "", "firsts"},
    {"half", "", "halves"},
    {"third", "", "thirds"},
    {"quarter", "", "quarters"},
    {"fifth", "", "fifths"},
    {"sixth", "", "sixths"},
    {"seventh", "", "sevenths"},
    {"eighth", "", "eighths"},
    {"ninth", "", "ninths"},
    {"tenth", "", "tenths"},
    {"eleventh", "", "elevenths"},
    {"twelfth", "", "twelfths"},
    {"thirteenth", "", "thirteenths"},
    {"fourteenth", "", "fourteenths"},
    {"fifteenth", "", "fifteenths"},
    {"sixteenth", "", "sixteenths"},
    {"seventeenth", "", "seventeenths"},
    {"eighteenth", "", "eighteenths"},
    {"nineteenth", "", "nineteenths"},
    {"twentieth", "", "twentieths"},
    {"thirtieth", "", "thirtieths"},
    {"fortieth", "", "fortieths"},
    {"fiftieth", "", "fiftieths"},
    {"sixtieth", "", "sixtieths"},
    {"seventieth", "", "seventieths"},
    {"eightieth", "", "eightieths"},
    {"ninetieth", "", "ninetieths"},
    {"hundredth", "", "hundredths"},
};

// A compound's last part in English is an ordinal, not a fraction's name:
// 22 is "twenty-second", 24 "twenty-fourth".
constexpr Porzadkowy kDrugiEn = {"second", "", "seconds"};
constexpr Porzadkowy kCzwartyEn = {"fourth", "", "fourths"};

const char* wybierz(const Porzadkowy& p, int ktora) {
    return ktora == 0 ? p.jeden : ktora == 1 && *p.kilka ? p.kilka : p.wiele;
}

// The singular feminine in the accusative, which "podzielić przez" and
// "поділити на" take: "drugą", "третю". The other forms stay.
QString biernikiem(QString slowo, Jezyk j) {
    if (slowo.isEmpty() || j == Jezyk::Angielski)
        return slowo;
    const QChar koniec = slowo.back();
    if (j == Jezyk::Polski && koniec == u'a')
        slowo.back() = u'ą';
    else if (j == Jezyk::Ukrainski && koniec == u'а')
        slowo.back() = u'у';
    else if (j == Jezyk::Ukrainski && koniec == u'я')
        slowo.back() = u'ю';
    return slowo;
}

// The denominator 2..100 for a numerator whose form is `ktora` (0: one,
// 1: few, 2: many).
QString mianownikSlowami(int m, int ktora, bool biernik, Jezyk j) {
    const Porzadkowy* tabela = j == Jezyk::Angielski   ? kPorzadkoweEn
                               : j == Jezyk::Ukrainski ? kPorzadkoweUk
                                                       : kPorzadkowePl;
    const auto slowo = [&](const Porzadkowy& p) {
        const QString w = u8(wybierz(p, ktora));
        return biernik && ktora == 0 ? biernikiem(w, j) : w;
    };
    if (m < 20 || m == 100 || m % 10 == 0)
        return slowo(tabela[m < 20 ? m - 1 : m == 100 ? 27 : 17 + m / 10]);
    const int dziesiatki = m / 10, jednosci = m % 10;
    const Porzadkowy* jednostka = &tabela[jednosci - 1];
    switch (j) {
    case Jezyk::Angielski:
        if (jednosci == 2)
            jednostka = &kDrugiEn;
        if (jednosci == 4)
            jednostka = &kCzwartyEn;
        return u8(kAngielski.dziesiatki[dziesiatki]) + u'-' + slowo(*jednostka);
    case Jezyk::Ukrainski:
        // Only the last word is an ordinal: "двадцять перша".
        return u8(kUkrainski.dziesiatki[dziesiatki]) + u' ' + slowo(*jednostka);
    case Jezyk::Polski:
        break;
    }
    // Both words are ordinals: "dwudziesta pierwsza", "dwudziestych pierwszych".
    return slowo(tabela[17 + dziesiatki]) + u' ' + slowo(*jednostka);
}

// The numerator's form for the denominator's word.
int formaLicznika(std::int64_t l, Jezyk j) {
    const std::int64_t d = l % 10, s = l % 100;
    switch (j) {
    case Jezyk::Angielski:
        return l == 1 ? 0 : 2;
    case Jezyk::Ukrainski:
        return d == 1 && s != 11 ? 0 : 2;
    case Jezyk::Polski:
        break;
    }
    if (l == 1)
        return 0;
    return d >= 2 && d <= 4 && (s < 12 || s > 14) ? 1 : 2;
}

std::int64_t bezZnaku(std::int32_t n) {
    return n < 0 ? -std::int64_t(n) : std::int64_t(n);
}

QString minus(Jezyk j) {
    return j == Jezyk::Ukrainski ? QStringLiteral("мінус") : QStringLiteral("minus");
}

} // namespace

Jezyk jezyk(const QString& kod) {
    if (kod == QLatin1String("en"))
        return Jezyk::Angielski;
    if (kod == QLatin1String("uk"))
        return Jezyk::Ukrainski;
    return Jezyk::Polski;
}

QString liczba(std::int64_t n, Jezyk j) {
    if (n < 0)
        return minus(j) + u' ' + slowami(-n, Rodzaj::Meski, j);
    return slowami(n, Rodzaj::Meski, j);
}

Przypadek przypadekPo(Znak z, Jezyk j) {
    if (z == Znak::Przez || (z == Znak::Razy && j == Jezyk::Ukrainski))
        return Przypadek::Biernik;
    return Przypadek::Mianownik;
}

QString kreska(Jezyk j) {
    switch (j) {
    case Jezyk::Angielski:
        return QStringLiteral("over");
    case Jezyk::Ukrainski:
        return QStringLiteral("на");
    case Jezyk::Polski:
        break;
    }
    return QStringLiteral("przez");
}

QString ulamek(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik, Jezyk j,
               Przypadek p) {
    const bool biernik = p == Przypadek::Biernik;
    // The control writes a negative number's sign on its first part.
    const bool ujemny = calosc != 0 ? calosc < 0 : (licznik < 0) != (mianownik < 0);
    const std::int64_t c = bezZnaku(calosc), l = bezZnaku(licznik), m = bezZnaku(mianownik);
    QString tekst = ujemny && (c != 0 || l != 0) ? minus(j) + u' ' : QString();
    if (l == 0)
        return tekst + slowami(c, Rodzaj::Meski, j);
    if (c != 0) {
        if (j == Jezyk::Ukrainski) {
            tekst += slowami(c, Rodzaj::Zenski, j, biernik) + u' ' +
                     u8(forma({biernik ? "цілу" : "ціла", "цілих", "цілих"}, c, j)) +
                     QStringLiteral(" і ");
        } else {
            tekst += slowami(c, Rodzaj::Meski, j) +
                     (j == Jezyk::Angielski ? QStringLiteral(" and ") : QStringLiteral(" i "));
        }
    }
    if (m < 2 || m > kNajwiekszyMianownik)
        return tekst + QString::number(l) + u' ' + kreska(j) + u' ' + QString::number(m);
    return tekst + slowami(l, Rodzaj::Zenski, j, biernik) + u' ' +
           mianownikSlowami(int(m), formaLicznika(l, j), biernik, j);
}

} // namespace rachunek::slownie

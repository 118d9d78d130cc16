// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages: which one the system's settings choose, that the
// window's controls keep their places and sizes in each, and, through the
// start-up routine of the program run under real locale settings, what the
// pupil sees in each.

#include "DomyslneObliczenia.h"
#include "OknoTestowe.h"
#include "Otwieracz.h"
#include "TestMain.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"
#include "platform/Komunikaty.h"
#include "platform/Powloka.h"
#include "platform/SpeedButton.h"
#include "rachunek/Arytmetyka.h"
#include "rachunek/StrToInt.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// Leaves the source texts in place for whatever runs next.
struct Language {
    // An empty string stands for the source texts, so the rows named "source texts" go through the
    // same constructor as pl, en and uk.
    explicit Language(const QString& language) { platform::useLanguage(language); }
    // Runs on an early return too: a failed QCOMPARE leaves the test function at once, and the
    // next row must not inherit this row's language.
    ~Language() { platform::useLanguage({}); }
};

// Makes empty files, since only their presence matters to the tests. A failed QVERIFY in here
// returns from this helper alone: the failure is recorded, but the caller carries on.
void writeFiles(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        QFile f(QDir(folder).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// A visible text that no language changes: numbers, signs, the name.
bool fixedText(const QString& text) {
    static const QStringList fixed{QStringLiteral("Frakcik"), QStringLiteral("x")};
    // The empty test has to come first, because front() may not be called on an empty string. One
    // leading digit is enough to make a text count as a number.
    return text.isEmpty() || fixed.contains(text) || text.front().isDigit() ||
           QStringLiteral("+-=:").contains(text);
}

// Every text and accessible name of a window's controls, by object name.
QMap<QString, QString> texts(const QWidget& window) {
    // Keyed by object name and sorted by it, so the key lists of two windows can be compared
    // directly. Two controls with the same name would share one entry, the later one replacing the
    // earlier.
    QMap<QString, QString> out;
    for (const auto* b : window.findChildren<QAbstractButton*>())
        out.insert(b->objectName(), b->text());
    for (const auto* l : window.findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("Raport")) // checked on its own
            out.insert(l->objectName(), l->text());
    // The suffix keeps an edit's accessible name apart from a button or label that has the same
    // object name.
    for (const auto* e : window.findChildren<Edit*>())
        out.insert(e->objectName() + QStringLiteral(".name"), e->accessibleName());
    return out;
}

// What the pupil meets in the program started under the process's locale
// settings, one "key=value" line each: run as a child process by
// systemLocale(), so that Qt reads LANG as the program does at start.
int probe(int argc, char** argv) {
    platform::Aplikacja app(argc, argv);
    // Comes before the window is made, in the same order as the tests that create a Language
    // before their OknoTestowe.
    const QString language = platform::installTranslations();
    // argv[1] is "--probe" itself; systemLocale() passes the folder with the help files after it.
    const ProgramFolder folder(QString::fromLocal8Bit(argv[2]));
    const Opener help;
    OknoTestowe o;
    // The parent accepts exit code 0 alone, so a window that is not ready fails the row there
    // instead of giving half a set of lines.
    if (!o.ready())
        return 2;
    // Always UTF-8, whatever the locale under test, because the parent decodes it as UTF-8. A
    // value may contain "=", as the parent splits at the first one, but a line break would cut it
    // short.
    auto say = [](const char* key, const QString& value) {
        std::printf("%s=%s\n", key, value.toUtf8().constData());
    };
    say("language", language);
    say("page", o.get<QAbstractButton>("PDodaj")->text());

    auto* numerator = o.get<Edit>("Skladnik1L");
    // A zero here is what brings up the first message box, read below as boxes 0.
    numerator->setText(QStringLiteral("0"));
    numerator->setFocus();
    o.click("Dodaj");
    // value() gives an empty string when no box came, so a missing message shows up in the parent
    // as a failed comparison and not as a crash.
    say("zero", o.boxes.value(0));

    // Replaces the zero so that the next click gets as far as the text that is no number. This 8
    // also stays in the edit until the paste below, and is what Undo has to bring back.
    numerator->setText(QStringLiteral("8"));
    o.get<Edit>("Skladnik1C")->setText(QStringLiteral("abc"));
    o.click("Dodaj");
    const QString conversion = o.boxes.value(1);
    // Keeps what follows the first ": ", so the rows need not hold the words before the message.
    // Without a ": " indexOf gives -1, mid starts at 1 and the first character is lost, which
    // fails the comparison.
    say("conversion", conversion.mid(conversion.indexOf(QStringLiteral(": ")) + 2));

    // The edit menu's paste command, known by its key, which the menu
    // writes after a tab.
    const std::unique_ptr<QMenu> menu(numerator->createStandardContextMenu());
    // Looking the command up by its key works in every language, while its caption is the very
    // thing to be read. From "&Paste", a tab and "Ctrl+V", the part before the tab is reported.
    const QString key = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // Matches no row's caption, so a menu without the command fails the test visibly.
    QString paste = QStringLiteral("(none)");
    for (const QAction* a : menu->actions())
        if (a->text().endsWith(u'\t' + key))
            paste = a->text().section(u'\t', 0, 0);
    say("paste", paste);

    // The menu's Undo, found by its caption in Qt's language, takes back a
    // paste: the edit keeps no history of Qt's, whose own Undo would do
    // nothing.
    wklej(numerator, QStringLiteral("12"));
    // This goes to the edit's own handling of the event, unlike the menu made directly above. The
    // position is given twice, in the edit's coordinates and on the screen, as the event requires.
    QContextMenuEvent context(QContextMenuEvent::Keyboard, QPoint(4, 4),
                              numerator->mapToGlobal(QPoint(4, 4)));
    // sendEvent returns once the edit has handled the event. The next line therefore needs the
    // menu to be open by then and not to run a loop of its own until it is closed.
    QApplication::sendEvent(numerator, &context);
    // With no menu open the block is skipped, and the line "undone" then shows the text as the
    // paste left it.
    if (auto* edits = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : edits->actions())
            if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Undo"))
                a->trigger();
        // Closed before the help button is clicked, so that no popup is left open over the window.
        edits->close();
    }
    say("undone", numerator->text());

    o.click("Pomoc");
    // The file name alone, because the folder is a temporary one with another path in each run.
    say("help", help.opened.isEmpty() ? QStringLiteral("(none)") : help.opened.front().fileName());
    return 0;
}

} // namespace

// The tests go from the choice of a language, made without a window, through the messages and a
// window inside this process, to a child process under a real locale. Qt Test calls each function
// once for every row that the function of the same name ending in _data has added.
class TestJezyki : public QObject {
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void startLanguage_data();
    void startLanguage();
    void platformMessages_data();
    void platformMessages();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void helpInTheProgramsLanguage_data();
    void helpInTheProgramsLanguage();
    void systemLocale_data();
    void systemLocale();
};

void TestJezyki::chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    // An empty result means that no language was chosen and the source texts stay.
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("pl_PL") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl";
    QTest::newRow("en_GB") << QStringList{"en-GB", "en-Latn-GB", "en"} << "en";
    QTest::newRow("uk_UA") << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << "uk";
    // A language the program lacks does not lead to English: nothing is chosen.
    QTest::newRow("de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "";
    // LANGUAGE=de:uk:pl: the first one that the program has.
    QTest::newRow("de, then uk") << QStringList{"de", "de-DE", "uk", "uk-UA", "pl"} << "uk";
    // The code before the separator decides, with "_" as with "-", and in either case of letters:
    // uk_UA gives uk, EN-us gives en.
    QTest::newRow("underscore") << QStringList{"uk_UA"} << "uk";
    QTest::newRow("upper case") << QStringList{"EN-us"} << "en";
    // A language whose code starts like one of ours.
    QTest::newRow("ukr is not uk") << QStringList{"ukr", "plx", "eng"} << "";
}

void TestJezyki::chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(platform::chooseLanguage(uiLanguages), language);
}

// The three sources in their order: the command line's --jezyk, the
// machine's setting (files in folders of XDG_CONFIG_DIRS, "-" for none),
// the user's languages; a value the program lacks passes to the next.
void TestJezyki::startLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("machineFiles"); // one per XDG_CONFIG_DIRS folder
    QTest::addColumn<QString>("machine");          // as machineLanguage() reads it
    QTest::addColumn<QString>("language");
    const QStringList none{"-"};
    // The user's languages are the same in every row, de-DE and then uk-UA (see startLanguage), so
    // uk is the answer whenever neither of the other sources decides.
    QTest::newRow("user alone") << QStringList{} << none << ""
                                << "uk";
    QTest::newRow("machine over user") << QStringList{} << QStringList{"Language=en\n"} << "en"
                                       << "en";
    QTest::newRow("command line over machine")
        << QStringList{"--jezyk", "pl"} << QStringList{"Language=en\n"} << "en"
        << "pl";
    QTest::newRow("--jezyk=") << QStringList{"--cwiczenia", "--jezyk=en"} << none << ""
                              << "en";
    QTest::newRow("bad command line: machine")
        << QStringList{"--jezyk", "de"} << QStringList{"Language=en"} << "en"
        << "en";
    // The option stands last with nothing after it. That counts as no choice, and the user's
    // languages decide.
    QTest::newRow("no value: user") << QStringList{"--jezyk"} << none << ""
                                    << "uk";
    // The spaces around "=" are dropped but the capitals are kept, and EN is then not accepted as
    // en. The user's languages, by contrast, are matched in any case.
    QTest::newRow("bad machine: user") << QStringList{} << QStringList{"Language = EN\n"} << "EN"
                                       << "uk";
    // The first folder that holds the file is the one read, comments and
    // other keys passed over, a folder without it skipped.
    QTest::newRow("second folder")
        << QStringList{} << QStringList{"-", "# set by IT\r\n[General]\r\nLanguage=pl\r\n"} << "pl"
        << "pl";
    // The first folder's file has no Language line, yet it ends the search: the pl in the second
    // folder is not used, and the machine's setting reads as empty.
    QTest::newRow("first folder wins")
        << QStringList{} << QStringList{"Other=1\n", "Language=pl\n"} << ""
        << "uk";
}

void TestJezyki::startLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, machineFiles);
    QFETCH(QString, machine);
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList folders;
    for (qsizetype i = 0; i < machineFiles.size(); ++i) {
        const QString folder = dir.filePath(QString::number(i));
        // Listed before the "-" is looked at, so that a folder which does not exist still takes
        // its place in XDG_CONFIG_DIRS and has to be skipped by the code under test.
        folders << folder;
        if (machineFiles[i] == QLatin1String("-"))
            continue;
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/frakcik")));
        QFile f(folder + QStringLiteral("/frakcik/frakcik.conf"));
        // The file is closed, and its text written out, when f goes out of scope at the end of
        // each turn, before machineLanguage() reads it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(machineFiles[i].toUtf8());
    }
    const QByteArray kept = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", folders.join(u':').toLocal8Bit());
    const QString read = platform::machineLanguage();
    // Put back before the first comparison, since a failing QCOMPARE would return and leave the
    // test's folders set for the rows that follow. A variable that was not set ends up set but
    // empty, which the XDG rules treat alike.
    qputenv("XDG_CONFIG_DIRS", kept);
    QCOMPARE(read, machine);
    QCOMPARE(platform::chooseStartLanguage(platform::languageArgument(arguments), read,
                                           {QStringLiteral("de-DE"), QStringLiteral("uk-UA")}),
             language);
}

void TestJezyki::platformMessages_data() {
    QTest::addColumn<QString>("language");
    // The rows leave out the full stop; the comparison in platformMessages() adds it, as the error
    // box does.
    QTest::addColumn<QString>("conversion"); // of "%1"
    QTest::addColumn<QString>("division");
    QTest::addColumn<QString>("overflow");
    QTest::newRow("source texts") << QString() << "'%1' is not a valid integer value"
                                  << "Division by zero"
                                  << "Integer overflow";
    QTest::newRow("pl") << "pl"
                        << "'%1' nie jest poprawną liczbą całkowitą"
                        << "Dzielenie przez zero"
                        << "Przepełnienie liczby całkowitej";
    QTest::newRow("en") << "en"
                        << "'%1' is not a valid whole number"
                        << "Division by zero"
                        << "Whole number too large";
    QTest::newRow("uk") << "uk"
                        << "'%1' не є коректним цілим числом"
                        << "Ділення на нуль"
                        << "Число завелике";
}

void TestJezyki::platformMessages() {
    // The messages as the standard error box shows them, full stop added,
    // and a long pasted text cut to its first 100 characters.
    QFETCH(QString, language);
    QFETCH(QString, conversion);
    QFETCH(QString, division);
    QFETCH(QString, overflow);
    const Language chosen(language);
    QStringList boxes;
    // The hook holds a reference to boxes, so it must be taken out before this function ends. No
    // check that could return early stands between here and the line that restores the previous
    // one.
    const platform::MessageBoxHook previous = platform::setMessageBoxHook(
        [&boxes](const platform::MessageBoxRequest& r) { boxes << r.text; });
    const QString longText(150, u'7');
    // Each of the five calls throws, and guarded() turns the exception into a message box, so the
    // hook collects five texts in the order of the calls.
    platform::guarded([] { rachunek::StrToInt(QStringLiteral("12a")); });
    platform::guarded([&] { rachunek::StrToInt(u'x' + longText); });
    platform::guarded([] { rachunek::divChecked(1, 0); });
    platform::guarded([] { rachunek::modChecked(1, 0); });
    // 2147483647 times 2 is 4294967294, which a 32-bit signed number cannot hold.
    platform::guarded([] { rachunek::mulChecked(std::numeric_limits<std::int32_t>::max(), 2); });
    platform::setMessageBoxHook(previous);
    // The text passed in is x and 150 sevens, 151 characters. The first 100 are x and 99 sevens,
    // and an ellipsis marks the cut.
    const QString cut = u'x' + longText.left(99) + QChar(u'\u2026');
    QCOMPARE(boxes, (QStringList{conversion.arg("12a") + u'.', conversion.arg(cut) + u'.',
                                 division + u'.', division + u'.', overflow + u'.'}));
}

void TestJezyki::fitsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("source texts") << "";
    QTest::newRow("pl") << "pl";
    QTest::newRow("en") << "en";
    QTest::newRow("uk") << "uk";
}

void TestJezyki::fitsInEveryLanguage() {
    QFETCH(QString, language);
    QMap<QString, QString> source;
    {
        // This window is made and destroyed before a language is chosen, so its texts are the
        // source ones that everything below is compared with.
        OknoTestowe o;
        source = texts(o.w);
    }
    const Language chosen(language);
    QCOMPARE(platform::language(), language);
    // Made after the language was chosen: this is the window whose texts and sizes are tested.
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Dodaj"); // the status line's report
    QVERIFY(o.boxes.isEmpty());
    // The clipboard line is signs and digits in every language.
    o.click("KopiujObliczenia");
    QCOMPARE(QGuiApplication::clipboard()->text(), domyslneObliczenia());

    // Picture, gap and caption within every button's edge.
    const auto buttons = o.w.findChildren<SpeedButton*>();
    // Keeps the loop below from passing on a list that is empty or too short. The figure has to
    // change along with the window's buttons.
    QCOMPARE(buttons.size(), 15);
    for (const SpeedButton* b : buttons)
        QVERIFY2(b->contentFits(), qPrintable(QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
                                                  .arg(b->objectName(), b->text())
                                                  .arg(b->contentSize().width())
                                                  .arg(b->contentSize().height())
                                                  .arg(b->width())
                                                  .arg(b->height())));

    // Every label inside its panel's bevels (sized to its text by the
    // window); the status line's text within the status line.
    for (const QLabel* l : o.w.findChildren<QLabel*>()) {
        // Null when the parent is not a frame. That is allowed for the status line, which is dealt
        // with first and leaves the loop turn before the panel is used.
        const auto* panel = qobject_cast<const QFrame*>(l->parentWidget());
        if (l->objectName() == QLatin1String("Raport")) {
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->text()));
            continue;
        }
        QVERIFY2(panel, qPrintable(l->objectName()));
        // A label's geometry is in its parent's coordinates, as the panel's contentsRect() is, so
        // the two can be compared as they stand. contentsRect() leaves out the width of the frame.
        QVERIFY2(panel->contentsRect().contains(l->geometry()),
                 qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5 x %6")
                                .arg(l->objectName(), l->text())
                                .arg(l->x())
                                .arg(l->y())
                                .arg(l->width())
                                .arg(l->height())));
    }
    // The information page's texts stand side by side: none covers another.
    const QStringList info{"nazwa", "wersja", "autor", "mail", "www"};
    // With a < b each pair is tested once and no label against itself: five names give ten pairs.
    // Geometry is relative to the parent, so this relies on the five labels having the same one.
    for (const QString& a : info)
        for (const QString& b : info)
            if (a < b)
                QVERIFY2(
                    !o.get(qPrintable(a))->geometry().intersects(o.get(qPrintable(b))->geometry()),
                    qPrintable(a + QStringLiteral(" covers ") + b));

    // In English and Ukrainian everything is translated; in Polish only the
    // platform's messages change (systemLocale), and the form not at all.
    const bool translated = language == QLatin1String("en") || language == QLatin1String("uk");
    // texts() leaves this label out, so its language is checked here: the Polish wording is
    // expected for the source texts and pl, and must be gone in en and uk.
    QCOMPARE(o.get<QLabel>("Raport")->text().startsWith(QStringLiteral("Operacja zajęła: ")),
             !translated);
    if (language.isEmpty())
        return; // the source texts are what the languages are compared with
    // The source texts come from a window in which nothing was clicked, so for pl the equality
    // below also requires that the two clicks above changed none of these texts.
    const QMap<QString, QString> shown = texts(o.w);
    QCOMPARE(shown.keys(), source.keys());
    // In en and uk a text that equals its source counts as untranslated. A new control whose text
    // is rightly the same in every language therefore has to be covered by fixedText().
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!translated || fixedText(it.value()))
            QCOMPARE(shown.value(it.key()), it.value());
        else
            QVERIFY2(shown.value(it.key()) != it.value(), qPrintable(it.key() + u' ' + it.value()));
    }
}

void TestJezyki::helpInTheProgramsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened"); // empty: the box
    QTest::addColumn<QString>("box");
    const QStringList all{"Info.txt", "Info.en.txt", "Info.uk.txt"};
    QTest::newRow("source texts") << QString() << all << "Info.txt" << QString();
    QTest::newRow("pl") << "pl" << all << "Info.txt" << QString();
    QTest::newRow("en") << "en" << all << "Info.en.txt" << QString();
    QTest::newRow("uk") << "uk" << all << "Info.uk.txt" << QString();
    // A language without a help file of its own falls back on Info.txt, not on the English file.
    QTest::newRow("uk without Info.uk.txt")
        << "uk" << QStringList{"Info.txt", "Info.en.txt"} << "Info.txt" << QString();
    QTest::newRow("en with Info.en.txt alone")
        << "en" << QStringList{"Info.en.txt"} << "Info.en.txt" << QString();
    // The slash at the end makes helpInTheProgramsLanguage() create a folder of that name, which
    // must not be taken for the help file.
    QTest::newRow("uk with a folder Info.uk.txt")
        << "uk" << QStringList{"Info.txt", "Info.uk.txt/"} << "Info.txt" << QString();
    // The message names Info.txt in every language.
    QTest::newRow("pl without Info.txt")
        << "pl" << QStringList{"Info.en.txt", "Info.uk.txt"} << QString()
        << "Błąd: Nie można odnaleźć pliku Info.txt !";
    QTest::newRow("en with none") << "en" << QStringList{} << QString()
                                  << "Error: Cannot find the file Info.txt!";
    // An English file beside it does not help: Ukrainian looks for its own file and then for
    // Info.txt, and the box names the latter.
    QTest::newRow("uk with Info.en.txt alone") << "uk" << QStringList{"Info.en.txt"} << QString()
                                               << "Помилка: Не вдалося знайти файл Info.txt!";
}

void TestJezyki::helpInTheProgramsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QFETCH(QString, box);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& f : files) {
        if (f.endsWith(u'/'))
            QVERIFY(QDir(dir.path()).mkdir(f.chopped(1)));
        else
            writeFiles(dir.path(), {f});
    }
    const Language chosen(language);
    const ProgramFolder folder(dir.path());
    // Stands ready before the click and records the addresses to be opened, so the test can tell
    // which file was chosen.
    const Opener help;
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Pomoc");
    if (opened.isEmpty()) {
        QVERIFY(help.opened.isEmpty());
        QCOMPARE(o.boxes, QStringList{box});
    } else {
        // The whole list is compared, so a second file opened by the same click would fail as
        // well.
        QCOMPARE(help.opened, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(opened))});
        QVERIFY(o.boxes.isEmpty());
    }
}

void TestJezyki::systemLocale_data() {
    // Apart from lang, the columns bear the names of the keys that probe() prints.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("help");
    // The texts come from three places: the form's source texts are Polish, the platform's
    // messages are English in the source, and the menu's caption is Qt's own. Without a
    // translation the mixture is what the pupil sees.
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QString() << "Dodawanie"
                             << "Błąd: Wpisz liczbę różną od zera !"
                             << "'abc' is not a valid integer value."
                             << "&Paste"
                             << "Info.txt";
    QTest::newRow("pl_PL.UTF-8") << "pl_PL.UTF-8"
                                 << "pl"
                                 << "Dodawanie"
                                 << "Błąd: Wpisz liczbę różną od zera !"
                                 << "'abc' nie jest poprawną liczbą całkowitą."
                                 << "&Wklej"
                                 << "Info.txt";
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                 << "en"
                                 << "Addition"
                                 << "Error: Enter a number other than zero!"
                                 << "'abc' is not a valid whole number."
                                 << "&Paste"
                                 << "Info.en.txt";
    QTest::newRow("uk_UA.UTF-8") << "uk_UA.UTF-8"
                                 << "uk"
                                 << "Додавання"
                                 << "Помилка: Введи число, відмінне від нуля!"
                                 << "'abc' не є коректним цілим числом."
                                 << "&Вставити"
                                 << "Info.uk.txt";
    // A language the program lacks: its source texts, and Qt's in English
    // although Qt itself speaks German.
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << QString() << "Dodawanie"
                                 << "Błąd: Wpisz liczbę różną od zera !"
                                 << "'abc' is not a valid integer value."
                                 << "&Paste"
                                 << "Info.txt";
}

void TestJezyki::systemLocale() {
    QFETCH(QString, lang);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // All the help files are there in every row, so the one opened depends on the language alone.
    writeFiles(dir.path(), {"Info.txt", "Info.en.txt", "Info.uk.txt"});

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These three take precedence over LANG for the language of messages. Left over from the
    // tester's own session, they would decide instead of the row.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    QProcess child;
    child.setProcessEnvironment(env);
    // Starts this same test program again; the first argument makes it run probe() instead of the
    // tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), dir.path()});
    QVERIFY(child.waitForFinished(30000));
    // The exit status is looked at first, because the code means nothing after a crash. On failure
    // the child's error output is shown, as it may hold the only hint of the cause.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());

    QMap<QString, QString> seen;
    // Lines without "=", such as the empty one after the last line break, are passed over. Only
    // the first "=" separates, so the rest of the line is kept whole as the value.
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'))
        if (line.contains(u'='))
            seen.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, zero);
    QFETCH(QString, conversion);
    QFETCH(QString, paste);
    QFETCH(QString, help);
    QCOMPARE(seen.value("language"), language);
    QCOMPARE(seen.value("page"), page);
    QCOMPARE(seen.value("zero"), zero);
    QCOMPARE(seen.value("conversion"), conversion);
    QCOMPARE(seen.value("paste"), paste);
    QCOMPARE(seen.value("help"), help);
    // The same in every row: Undo has to bring back the 8 that stood in the edit before the paste,
    // under whatever caption the locale gives it.
    QCOMPARE(seen.value("undone"), QStringLiteral("8"));
}

// Connects "--probe" with probe(), which systemLocale() depends on when it starts this program as
// its child.
FRAKCIK_TEST_MAIN_WITH_CHILD(TestJezyki, "--probe", probe)

#include "tst_jezyki.moc"

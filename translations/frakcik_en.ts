<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Cwiczenia</name>
    <message>
        <source>Dobrze! Najmniejszy wspólny mianownik to %1.</source>
        <translation>Right! The smallest common denominator is %1.</translation>
    </message>
    <message>
        <source>Dobrze!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Nie ma całości, więc %1 zostaje.</source>
        <translation>There are no wholes, so %1 stays.</translation>
    </message>
    <message>
        <source>%1·%2 + %3 = %4, więc %5</source>
        <translation>%1·%2 + %3 = %4, so %5</translation>
    </message>
    <message>
        <source>%1 : %2 = %3, więc %4·%3 / %2·%3</source>
        <translation>%1 : %2 = %3, so %4·%3 / %2·%3</translation>
    </message>
    <message>
        <source>%1 + %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 + %2 = %3, the denominator %4 stays.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 − %2 = %3, the denominator %4 stays.</translation>
    </message>
    <message>
        <source>Tu nic się nie skraca, więc %1 zostaje.</source>
        <translation>Nothing cancels here, so %1 stays.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 i %4 : %5 = %6</source>
        <translation>%1 : %2 = %3 and %4 : %5 = %6</translation>
    </message>
    <message>
        <source>Dzielnik %1 odwrócony to %2.</source>
        <translation>The divisor %1 turned over is %2.</translation>
    </message>
    <message>
        <source>%1·%2 = %3 i %4·%5 = %6</source>
        <translation>%1·%2 = %3 and %4·%5 = %6</translation>
    </message>
    <message>
        <source>%1 już się nie skraca.</source>
        <translation>%1 does not reduce any more.</translation>
    </message>
    <message>
        <source>%1 i %2 dzielą się przez %3, więc %4</source>
        <translation>%1 and %2 both divide by %3, so %4</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 reszty %4</source>
        <translation>%1 : %2 = %3 remainder %4</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie dodajemy do licznika.</source>
        <translation>Multiply the wholes by the denominator, do not add them to the numerator.</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie przez licznik.</source>
        <translation>Multiply the wholes by the denominator, not by the numerator.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.</source>
        <translation>Do not add the denominators. The common one divides by both.</translation>
    </message>
    <message>
        <source>Licznik też trzeba pomnożyć, tak jak mianownik.</source>
        <translation>Multiply the numerator too, just like the denominator.</translation>
    </message>
    <message>
        <source>Licznik mnożymy, a nie dodajemy do niego.</source>
        <translation>Multiply the numerator, do not add to it.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Dodajemy tylko liczniki.</source>
        <translation>The denominator stays the same. Add only the numerators.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Odejmujemy tylko liczniki.</source>
        <translation>The denominator stays the same. Subtract only the numerators.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Najpierw wspólny mianownik.</source>
        <translation>Do not add the denominators. First find a common one.</translation>
    </message>
    <message>
        <source>Licznik mnożymy przez licznik, a mianownik przez mianownik.</source>
        <translation>Numerator times numerator, denominator times denominator.</translation>
    </message>
    <message>
        <source>W mnożeniu mianowniki też mnożymy.</source>
        <translation>When multiplying, multiply the denominators too.</translation>
    </message>
    <message>
        <source>Odwracamy drugi ułamek, a nie pierwszy.</source>
        <translation>Turn over the second fraction, not the first.</translation>
    </message>
    <message>
        <source>Najpierw odwróć drugi ułamek, potem mnóż.</source>
        <translation>First turn over the second fraction, then multiply.</translation>
    </message>
    <message>
        <source>Dobra wartość, ale da się jeszcze skrócić.</source>
        <translation>Right value, but it still reduces.</translation>
    </message>
    <message>
        <source>Za dużo całości.</source>
        <translation>Too many wholes.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości razy mianownik, potem dodaj licznik.</source>
        <translation>Not yet. Wholes times the denominator, then add the numerator.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki.</source>
        <translation>Not yet. The denominator must divide by both denominators.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj liczniki, mianownik zostaje.</source>
        <translation>Not yet. Add the numerators, the denominator stays.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij liczniki, mianownik zostaje.</source>
        <translation>Not yet. Subtract the numerators, the denominator stays.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Licznik i mianownik dziel przez ten sam dzielnik.</source>
        <translation>Not yet. Divide a numerator and a denominator by the same number.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Zamień licznik z mianownikiem drugiego ułamka.</source>
        <translation>Not yet. Swap the numerator and denominator of the second fraction.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki.</source>
        <translation>Not yet. Multiply the numerators and multiply the denominators.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik i mianownik przez ten sam dzielnik.</source>
        <translation>Not yet. Divide the numerator and the denominator by the same number.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik przez mianownik: reszta zostaje w liczniku.</source>
        <translation>Not yet. Divide the numerator by the denominator: the remainder is the new numerator.</translation>
    </message>
    <message>
        <source>Kroki: %1, za pierwszym razem: %2, pokazane: %3.</source>
        <translation>Steps: %1, right first time: %2, shown: %3.</translation>
    </message>
    <message>
        <source>Ćwiczenia</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Dodawanie</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Odejmowanie</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Mnożenie</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Dzielenie</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>działanie</source>
        <translation>operation</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>poziom</source>
        <translation>level</translation>
    </message>
    <message>
        <source>Nowe zadanie</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Moje zadanie</source>
        <translation>My task</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Pokaż krok</source>
        <translation>Show step</translation>
    </message>
    <message>
        <source>To okienko jest jeszcze puste.</source>
        <translation>This box is still empty.</translation>
    </message>
    <message>
        <source>Wpisz licznik i mianownik.</source>
        <translation>Type the numerator and the denominator.</translation>
    </message>
    <message>
        <source>Wpisz same cyfry.</source>
        <translation>Type digits only.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża.</source>
        <translation>This number is too big.</translation>
    </message>
    <message>
        <source>Mianownik nie może być zerem.</source>
        <translation>The denominator cannot be zero.</translation>
    </message>
    <message>
        <source>Brawo! Spróbuj poziomu %1 (Ctrl+↑).</source>
        <translation>Well done! Try level %1 (Ctrl+↑).</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: całości do 999, liczniki do 9999, mianowniki do 100.</source>
        <translation>Too big to practise: wholes up to 999, numerators up to 9999, denominators up to 100.</translation>
    </message>
    <message>
        <source>Zadanie: %1.</source>
        <translation>Task: %1.</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: liczby w krokach byłyby za duże.</source>
        <translation>Too big to practise: the numbers in the steps would be too big.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża na to zadanie.</source>
        <translation>This number is too big for this task.</translation>
    </message>
    <message>
        <source>pierwszej liczby jako ułamka niewłaściwego</source>
        <translation>the first number as an improper fraction</translation>
    </message>
    <message>
        <source>drugiej liczby jako ułamka niewłaściwego</source>
        <translation>the second number as an improper fraction</translation>
    </message>
    <message>
        <source>pierwszej liczby przy wspólnym mianowniku</source>
        <translation>the first number over the common denominator</translation>
    </message>
    <message>
        <source>drugiej liczby przy wspólnym mianowniku</source>
        <translation>the second number over the common denominator</translation>
    </message>
    <message>
        <source>różnicy</source>
        <translation>the difference</translation>
    </message>
    <message>
        <source>sumy</source>
        <translation>the sum</translation>
    </message>
    <message>
        <source>pierwszej liczby po skróceniu</source>
        <translation>the first number after cancelling</translation>
    </message>
    <message>
        <source>drugiej liczby po skróceniu</source>
        <translation>the second number after cancelling</translation>
    </message>
    <message>
        <source>odwróconej drugiej liczby</source>
        <translation>the second number turned over</translation>
    </message>
    <message>
        <source>iloczynu</source>
        <translation>the product</translation>
    </message>
    <message>
        <source>wyniku po skróceniu</source>
        <translation>the result after reducing</translation>
    </message>
    <message>
        <source>wyniku</source>
        <translation>the result</translation>
    </message>
    <message>
        <source>mianownik wspólny</source>
        <translation>common denominator</translation>
    </message>
    <message>
        <source>całości %1</source>
        <translation>whole part of %1</translation>
    </message>
    <message>
        <source>licznik %1</source>
        <translation>numerator of %1</translation>
    </message>
    <message>
        <source>mianownik %1</source>
        <translation>denominator of %1</translation>
    </message>
    <message>
        <source>%1, krok %2 z %3</source>
        <translation>%1, step %2 of %3</translation>
    </message>
    <message>
        <source>Nic jeszcze nie jest gotowe.</source>
        <translation>Nothing is done yet.</translation>
    </message>
    <message>
        <source>Gotowe: %1.</source>
        <translation>Done: %1.</translation>
    </message>
    <message>
        <source>Poziom %1.</source>
        <translation>Level %1.</translation>
    </message>
    <message>
        <source>Twój krok: %1.</source>
        <translation>Your step: %1.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najwyższy.</source>
        <translation>Level %1 is the highest.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najniższy.</source>
        <translation>Level %1 is the lowest.</translation>
    </message>
</context>
<context>
    <name>Dostepnosc</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>razy</source>
        <translation>times</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>równa się</source>
        <translation>equals</translation>
    </message>
</context>
<context>
    <name>KartaPracy</name>
    <message>
        <source>Wszystkie działania</source>
        <translation>All operations</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1</source>
        <translation>Answers to worksheet %1</translation>
    </message>
    <message>
        <source>Karta pracy %1</source>
        <translation>Worksheet %1</translation>
    </message>
    <message>
        <source>%1, poziom %2</source>
        <translation>%1, level %2</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Karta pracy %1, strona %2 z %3</source>
        <translation>Worksheet %1, page %2 of %3</translation>
    </message>
    <message>
        <source>%1 przyjmuje liczbę od %2 do %3, a nie „%4”.</source>
        <translation>%1 takes a number from %2 to %3, not “%4”.</translation>
    </message>
    <message>
        <source>Nieznana opcja „%1” (--help podaje opcje).</source>
        <translation>Unknown option “%1” (--help lists the options).</translation>
    </message>
    <message>
        <source>Opcja %1 podana dwa razy.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>Po %1 brak wartości.</source>
        <translation>No value after %1.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku.</source>
        <translation>No file name after %1.</translation>
    </message>
    <message>
        <source>%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, skracanie albo wszystkie, a nie „%2”.</source>
        <translation>%1 takes dodawanie, odejmowanie, mnozenie, dzielenie, skracanie or wszystkie, not “%2”.</translation>
    </message>
    <message>
        <source>%1 przyjmuje a4 albo letter, a nie „%2”.</source>
        <translation>%1 takes a4 or letter, not “%2”.</translation>
    </message>
    <message>
        <source>Brak nazwy pliku: frakcik --karta-pracy PLIK.pdf (--help podaje opcje).</source>
        <translation>No file name: frakcik --karta-pracy FILE.pdf (--help lists the options).</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot write the file %1.</translation>
    </message>
    <message>
        <source>Karta pracy</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Działanie:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Poziom:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Liczba zadań:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Numer karty:</source>
        <translation>Sheet number:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Karta pracy %1.pdf</source>
        <translation>Worksheet %1.pdf</translation>
    </message>
    <message>
        <source>Zapisz kartę pracy</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu. Zastąpić go mimo to?</source>
        <translation>The file %1 is read-only. Replace it anyway?</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 jest dowiązaniem, które nie prowadzi do pliku.</source>
        <translation>%1 is a link that leads to no file.</translation>
    </message>
    <message>
        <source>Opcja %1 nie przyjmuje wartości.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku (nazwę zaczynającą się od -- poprzedź ./).</source>
        <translation>No file name after %1 (write ./ before a name that starts with --).</translation>
    </message>
    <message>
        <source>Użycie: frakcik --karta-pracy PLIK.pdf [opcje]
Zapisuje kartę pracy (zadania i odpowiedzi z każdym krokiem) jako PDF,
bez otwierania okna.

  --dzialanie D  dodawanie, odejmowanie, mnozenie, dzielenie, skracanie
                 albo wszystkie (na zmianę); domyślnie wszystkie
  --poziom N     poziom od 1 do 5; domyślnie 1
  --liczba N     liczba zadań od 1 do %1; domyślnie 20
  --numer N      numer karty od 1 do %2; domyślnie 1; te same wybory
                 dają zawsze tę samą kartę
  --papier P     a4 albo letter; domyślnie %3
  --nadpisz      zastępuje też plik tylko do odczytu
  --help         ten opis

Nazwę pliku zaczynającą się od -- poprzedź ./ (./--karta.pdf).
</source>
        <translation>Usage: frakcik --karta-pracy FILE.pdf [options]
Writes a worksheet (exercises, and answers with every step) as a PDF,
without opening a window.

  --dzialanie D  dodawanie (addition), odejmowanie (subtraction),
                 mnozenie (multiplication), dzielenie (division),
                 skracanie (reduction) or wszystkie (all, in turn);
                 default wszystkie
  --poziom N     level from 1 to 5; default 1
  --liczba N     number of exercises from 1 to %1; default 20
  --numer N      sheet number from 1 to %2; default 1; the same choices
                 always give the same sheet
  --papier P     a4 or letter; default %3
  --nadpisz      replaces a read-only file too
  --help         this text

Write ./ before a file name that starts with -- (./--sheet.pdf).
</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).</source>
        <translation>The file %1 is read-only (--nadpisz replaces it anyway).</translation>
    </message>
    <message>
        <source>Plik %1 już jest. Zastąpić go?</source>
        <translation>The file %1 is there already. Replace it?</translation>
    </message>
    <message>
        <source>Zapisano kartę pracy %1 w folderze %2.</source>
        <translation>Saved the worksheet %1 in the folder %2.</translation>
    </message>
</context>
<context>
    <name>TGlowna</name>
    <message>
        <source>Dodawanie</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Odejmowanie</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Mnożenie</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Kopiuj wynik</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Kopiuj obliczenia</source>
        <translation>Copy calculation</translation>
    </message>
    <message>
        <source>Jeszcze raz</source>
        <translation>Edit again</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Dzielenie</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Simplify</translation>
    </message>
    <message>
        <source>całości pierwszej liczby</source>
        <translation>whole part of the first number</translation>
    </message>
    <message>
        <source>licznik pierwszej liczby</source>
        <translation>numerator of the first number</translation>
    </message>
    <message>
        <source>mianownik pierwszej liczby</source>
        <translation>denominator of the first number</translation>
    </message>
    <message>
        <source>całości drugiej liczby</source>
        <translation>whole part of the second number</translation>
    </message>
    <message>
        <source>licznik drugiej liczby</source>
        <translation>numerator of the second number</translation>
    </message>
    <message>
        <source>mianownik drugiej liczby</source>
        <translation>denominator of the second number</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>licznik ułamka</source>
        <translation>numerator of the fraction</translation>
    </message>
    <message>
        <source>mianownik ułamka</source>
        <translation>denominator of the fraction</translation>
    </message>
    <message>
        <source>Napisz do mnie !</source>
        <translation>Write to me!</translation>
    </message>
    <message>
        <source>Odwiedź moją stronę !</source>
        <translation>Visit my website!</translation>
    </message>
    <message>
        <source>Operacja zajęła: %1 ms.</source>
        <translation>Calculation took: %1 ms.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Autor: zespół Frakcika</source>
        <translation>Author: the Frakcik team</translation>
    </message>
    <message>
        <source>Wpisz liczbę różną od zera !</source>
        <translation>Enter a number other than zero!</translation>
    </message>
    <message>
        <source>Nie można odnaleźć pliku Info.txt !</source>
        <translation>Cannot find the file Info.txt!</translation>
    </message>
    <message>
        <source>Liczby ujemne nie są obsługiwane.</source>
        <translation>Negative numbers are not supported.</translation>
    </message>
    <message>
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może być mniejsza od drugiej !</source>
        <translation>Negative numbers are not supported, so the first number must not be smaller than the second!</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Cannot open the link %1!</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Cannot open the file %1!</translation>
    </message>
    <message>
        <source>Naciśnij Escape, aby wpisać nowe liczby.</source>
        <translation>Press Escape to type new numbers.</translation>
    </message>
    <message>
        <source>Skopiowano obliczenia.</source>
        <translation>Copied the calculation.</translation>
    </message>
    <message>
        <source>Skopiowano wynik.</source>
        <translation>Copied the result.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Whole number too large</translation>
    </message>
    <message>
        <source>empty field</source>
        <translation>empty field</translation>
    </message>
</context>
</TS>

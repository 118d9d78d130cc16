<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Again</translation>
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
        <translation>Reduction</translation>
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
        <source>Wersja %1</source>
        <translation>Version %1</translation>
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
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba musi być większa od drugiej !</source>
        <translation>Negative numbers are not supported, so the first number must be greater than the second!</translation>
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
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Cannot open the link %1!</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Cannot open the file %1!</translation>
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
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Integer overflow</translation>
    </message>
</context>
</TS>

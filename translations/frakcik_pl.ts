<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TGlowna</name>
    <message>
        <source>Dodawanie</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Odejmowanie</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Mnożenie</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Kopiuj wynik</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Kopiuj obliczenia</source>
        <translation>Kopiuj obliczenia</translation>
    </message>
    <message>
        <source>Jeszcze raz</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Dzielenie</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Skracanie</translation>
    </message>
    <message>
        <source>całości pierwszej liczby</source>
        <translation>całości pierwszej liczby</translation>
    </message>
    <message>
        <source>licznik pierwszej liczby</source>
        <translation>licznik pierwszej liczby</translation>
    </message>
    <message>
        <source>mianownik pierwszej liczby</source>
        <translation>mianownik pierwszej liczby</translation>
    </message>
    <message>
        <source>całości drugiej liczby</source>
        <translation>całości drugiej liczby</translation>
    </message>
    <message>
        <source>licznik drugiej liczby</source>
        <translation>licznik drugiej liczby</translation>
    </message>
    <message>
        <source>mianownik drugiej liczby</source>
        <translation>mianownik drugiej liczby</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>licznik ułamka</source>
        <translation>licznik ułamka</translation>
    </message>
    <message>
        <source>mianownik ułamka</source>
        <translation>mianownik ułamka</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Napisz do mnie !</source>
        <translation>Napisz do mnie !</translation>
    </message>
    <message>
        <source>Odwiedź moją stronę !</source>
        <translation>Odwiedź moją stronę !</translation>
    </message>
    <message>
        <source>Operacja zajęła: %1 ms.</source>
        <translation>Operacja zajęła: %1 ms.</translation>
    </message>
    <message>
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba musi być większa od drugiej !</source>
        <translation>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba musi być większa od drugiej !</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Autor: zespół Frakcika</source>
        <translation>Autor: zespół Frakcika</translation>
    </message>
    <message>
        <source>Wpisz liczbę różną od zera !</source>
        <translation>Wpisz liczbę różną od zera !</translation>
    </message>
    <message>
        <source>Nie można odnaleźć pliku Info.txt !</source>
        <translation>Nie można odnaleźć pliku Info.txt !</translation>
    </message>
    <message>
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Nie można otworzyć odnośnika %1 !</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Nie można otworzyć pliku %1 !</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Dzielenie przez zero</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Przepełnienie liczby całkowitej</translation>
    </message>
</context>
</TS>

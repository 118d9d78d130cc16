<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>TGlowna</name>
    <message>
        <source>Dodawanie</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Odejmowanie</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Mnożenie</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Kopiuj wynik</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Kopiuj obliczenia</source>
        <translation>Копіювати все</translation>
    </message>
    <message>
        <source>Jeszcze raz</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Dzielenie</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>całości pierwszej liczby</source>
        <translation>ціла частина першого числа</translation>
    </message>
    <message>
        <source>licznik pierwszej liczby</source>
        <translation>чисельник першого числа</translation>
    </message>
    <message>
        <source>mianownik pierwszej liczby</source>
        <translation>знаменник першого числа</translation>
    </message>
    <message>
        <source>całości drugiej liczby</source>
        <translation>ціла частина другого числа</translation>
    </message>
    <message>
        <source>licznik drugiej liczby</source>
        <translation>чисельник другого числа</translation>
    </message>
    <message>
        <source>mianownik drugiej liczby</source>
        <translation>знаменник другого числа</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>licznik ułamka</source>
        <translation>чисельник дробу</translation>
    </message>
    <message>
        <source>mianownik ułamka</source>
        <translation>знаменник дробу</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Napisz do mnie !</source>
        <translation>Напиши мені!</translation>
    </message>
    <message>
        <source>Odwiedź moją stronę !</source>
        <translation>Відвідай мою сторінку!</translation>
    </message>
    <message>
        <source>Operacja zajęła: %1 ms.</source>
        <translation>Обчислення тривало: %1 мс.</translation>
    </message>
    <message>
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba musi być większa od drugiej !</source>
        <translation>Від’ємні числа не підтримуються, тому перше число має бути більшим за друге!</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Autor: zespół Frakcika</source>
        <translation>Автор: команда Frakcik</translation>
    </message>
    <message>
        <source>Wpisz liczbę różną od zera !</source>
        <translation>Введи число, відмінне від нуля!</translation>
    </message>
    <message>
        <source>Nie można odnaleźć pliku Info.txt !</source>
        <translation>Не вдалося знайти файл Info.txt!</translation>
    </message>
    <message>
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Не вдалося відкрити посилання %1!</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Не вдалося відкрити файл %1!</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не є правильним цілим числом</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Ділення на нуль</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Переповнення цілого числа</translation>
    </message>
</context>
</TS>

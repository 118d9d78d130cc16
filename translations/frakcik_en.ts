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
        <source>%1 to %2, a %3 : %4 = %5, więc %6·%5 / %4·%5</source>
        <translation>%1 is %2, and %3 : %4 = %5, so %6·%5 / %4·%5</translation>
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
        <source>Mieszane</source>
        <translation>Mixed</translation>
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
        <source>Odwróć drugi ułamek: zamień jego licznik z mianownikiem.</source>
        <translation>Turn the second fraction over: swap its numerator and denominator.</translation>
    </message>
    <message>
        <source>Nie mnóż osobno całości i ułamków. Najpierw ułamki niewłaściwe.</source>
        <translation>Don&apos;t multiply wholes and fractions apart. Make improper fractions first.</translation>
    </message>
    <message>
        <source>Ułamki niewłaściwe</source>
        <translation>Improper fractions</translation>
    </message>
    <message>
        <source>Całości i ułamki osobno</source>
        <translation>Wholes and fractions apart</translation>
    </message>
    <message>
        <source>metoda (F4)</source>
        <translation>method (F4)</translation>
    </message>
    <message>
        <source>%1 + %2 = %3 całości.</source>
        <translation>%1 + %2 = %3 wholes.</translation>
    </message>
    <message>
        <source>%1 to 1 i %2, więc całości: %3 + 1 = %4.</source>
        <translation>%1 is 1 and %2, so the wholes: %3 + 1 = %4.</translation>
    </message>
    <message>
        <source>%1 to mniej niż %2: bierzemy całość %3, więc %4</source>
        <translation>%1 is less than %2: we take a whole, %3, so %4</translation>
    </message>
    <message>
        <source>Całości: %1 − %2 = %3, liczniki: %4 − %5 = %6.</source>
        <translation>Wholes: %1 − %2 = %3, numerators: %4 − %5 = %6.</translation>
    </message>
    <message>
        <source>Z ułamka wyszła całość: dodaj ją do całości.</source>
        <translation>The fractions made a whole: add it to the wholes.</translation>
    </message>
    <message>
        <source>Pożyczoną całość dodaj do ułamka.</source>
        <translation>Add the borrowed whole to the fraction.</translation>
    </message>
    <message>
        <source>Całość to nie 1 w liczniku, tylko tyle, ile mianownik.</source>
        <translation>A whole is not 1 on top: it is as much as the denominator.</translation>
    </message>
    <message>
        <source>Całość to nie 10, tylko tyle, ile mianownik.</source>
        <translation>A whole is not 10: it is as much as the denominator.</translation>
    </message>
    <message>
        <source>Odejmujemy drugi ułamek od pierwszego. Pożycz całość.</source>
        <translation>Take the second fraction from the first. Borrow a whole.</translation>
    </message>
    <message>
        <source>%1 to więcej niż całość: dokończ.</source>
        <translation>%1 is more than a whole: finish it.</translation>
    </message>
    <message>
        <source>Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem.</source>
        <translation>Reduced right. Now write it over the common denominator.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj same całości.</source>
        <translation>Not yet. Add the wholes only.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Wyłącz całość z ułamka i dodaj ją do całości.</source>
        <translation>Not yet. Take the whole out of the fraction and add it to the wholes.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Weź jedną całość i dodaj ją do ułamka.</source>
        <translation>Not yet. Take one whole and add it to the fraction.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij całości od całości, a ułamki od ułamków.</source>
        <translation>Not yet. Take wholes from wholes and fractions from fractions.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości zostają, a ułamek skróć.</source>
        <translation>Not yet. Keep the wholes and reduce the fraction.</translation>
    </message>
    <message>
        <source>Dobrze! Najpierw skróciłeś.</source>
        <translation>Right! You reduced it first.</translation>
    </message>
    <message>
        <source>Ile jest całości razem: %1 i %2?</source>
        <translation>How many wholes are there together: %1 and %2?</translation>
    </message>
    <message>
        <source>Szukamy liczby, która dzieli się przez %1 i przez %2.</source>
        <translation>We look for a number that both %1 and %2 go into.</translation>
    </message>
    <message>
        <source>Mianowniki są już równe. Co robimy z licznikami?</source>
        <translation>The denominators are the same now. What do we do with the numerators?</translation>
    </message>
    <message>
        <source>Czy %1 to więcej niż całość? Ile całości w nim jest?</source>
        <translation>Is %1 more than a whole? How many wholes are in it?</translation>
    </message>
    <message>
        <source>Czy od %1 da się odjąć %2? Jeśli nie, skąd weźmiesz więcej?</source>
        <translation>Can you take %2 from %1? If not, where do you get more?</translation>
    </message>
    <message>
        <source>Co odejmujesz od czego: całości i liczniki?</source>
        <translation>What do you take from what: the wholes, and the numerators?</translation>
    </message>
    <message>
        <source>Czy zostało jeszcze coś do skrócenia?</source>
        <translation>Is there anything left to reduce?</translation>
    </message>
    <message>
        <source>Przez jaką liczbę dzielą się i %1, i %2?</source>
        <translation>Which number divides both %1 and %2?</translation>
    </message>
    <message>
        <source>Kroki: %1, za pierwszym razem: %2, podpowiedzi: %3, pokazane: %4.</source>
        <translation>Steps: %1, right first time: %2, hints: %3, shown: %4.</translation>
    </message>
    <message>
        <source>Dobrze! Tu nic się nie zmienia.</source>
        <translation>Right! Nothing changes here.</translation>
    </message>
    <message>
        <source>Wynik to liczba całkowita: wpisz ją w następnym okienku.</source>
        <translation>The result is a whole number: type it in the next box.</translation>
    </message>
    <message>
        <source>Tu są całości: zamień je na ułamek.</source>
        <translation>There are wholes here: turn them into the fraction.</translation>
    </message>
    <message>
        <source>Da się jeszcze skrócić.</source>
        <translation>It can still be reduced.</translation>
    </message>
    <message>
        <source>W tym ułamku jest całość: wyłącz ją.</source>
        <translation>There is a whole in this fraction: take it out.</translation>
    </message>
    <message>
        <source>Czy są tu całości do zamiany?</source>
        <translation>Are there any wholes here to turn into parts?</translation>
    </message>
    <message>
        <source>Każda całość to %1/%1. Ile części jest w %2 %3/%1?</source>
        <translation>Each whole is %1/%1. How many parts are in %2 %3/%1?</translation>
    </message>
    <message>
        <source>Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?</source>
        <translation>Do a numerator of one fraction and the denominator of the other share a divisor?</translation>
    </message>
    <message>
        <source>Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?</source>
        <translation>We turn dividing into multiplying. What happens to the second fraction?</translation>
    </message>
    <message>
        <source>Co mnożymy przez co w mnożeniu ułamków?</source>
        <translation>When we multiply fractions, what do we multiply by what?</translation>
    </message>
    <message>
        <source>Ile razy %1 mieści się w %2?</source>
        <translation>How many times does %1 go into %2?</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Szacuj</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>najpierw szacuj</source>
        <translation>estimate first</translation>
    </message>
    <message>
        <source>Najpierw wybierz 1, 2 lub 3.</source>
        <translation>First choose 1, 2 or 3.</translation>
    </message>
    <message>
        <source>Szacunek: trafiony.</source>
        <translation>Estimate: right.</translation>
    </message>
    <message>
        <source>Szacunek: nietrafiony.</source>
        <translation>Estimate: missed.</translation>
    </message>
    <message>
        <source>%1 razy po %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>Mianownik mówi, na ile równych części dzielimy całość.</source>
        <translation>The denominator says into how many equal parts we cut the whole.</translation>
    </message>
    <message>
        <source>Pasy pierwszej liczby w jedną stronę, drugiej w drugą: wynik to część, gdzie się spotykają.</source>
        <translation>The first number&apos;s strips one way, the second&apos;s the other: the result is where they meet.</translation>
    </message>
    <message>
        <source>Dzielenie mówi, ile razy druga liczba mieści się w pierwszej.</source>
        <translation>Dividing says how many times the second number fits into the first.</translation>
    </message>
    <message>
        <source>Ten sam punkt: na górze drobne części, na dole duże.</source>
        <translation>The same point: small parts above, big parts below.</translation>
    </message>
    <message>
        <source>%1 leży na %2</source>
        <translation>%1 is at %2</translation>
    </message>
    <message>
        <source>%1 leży w połowie między %2 a %3</source>
        <translation>%1 is halfway between %2 and %3</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %2</source>
        <translation>%1 is between %2 and %3, closer to %2</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %3</source>
        <translation>%1 is between %2 and %3, closer to %3</translation>
    </message>
    <message>
        <source>Na polu: pasy %1 i %2 zachodzą na siebie na %3 z %4 kratek jednej całości.</source>
        <translation>In the area: the strips %1 and %2 overlap on %3 of the %4 cells of one whole.</translation>
    </message>
    <message>
        <source>Wynik: %1.</source>
        <translation>Result: %1.</translation>
    </message>
    <message>
        <source>wynik: %1 razy po %2</source>
        <translation>the result: %1 times %2</translation>
    </message>
    <message>
        <source>wynik %1</source>
        <translation>the result %1</translation>
    </message>
    <message>
        <source>Na osi: %1.</source>
        <translation>On the line: %1.</translation>
    </message>
    <message>
        <source>Jedna całość przechodzi do ułamka jako %1.</source>
        <translation>One whole moves into the fraction as %1.</translation>
    </message>
    <message>
        <source>%1 to jedna całość: przechodzi do całości.</source>
        <translation>%1 is one whole: it moves to the wholes.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Wynik jest: 1 — mniejszy od 1, 2 — od 1 do 2, 3 — większy od 2.</source>
        <translation>Estimate first. The result is: 1 — less than 1, 2 — from 1 to 2, 3 — more than 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży przed 1.</source>
        <translation>On the line the result %1 is before 1.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży od 1 do 2.</source>
        <translation>On the line the result %1 is from 1 to 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży za 2.</source>
        <translation>On the line the result %1 is past 2.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Czy wynik jest mniejszy od pierwszej liczby? 1 — tak, 2 — nie.</source>
        <translation>Estimate first. Is the result less than the first number? 1 — yes, 2 — no.</translation>
    </message>
    <message>
        <source>Razy %1, mniej niż 1: bierzemy tylko część, więc wynik %2 jest mniejszy.</source>
        <translation>Times %1, less than 1: we take only a part, so the result %2 is less.</translation>
    </message>
    <message>
        <source>Razy %1, co najmniej 1: bierzemy całość lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Times %1, 1 or more: we take the whole or more, so the result %2 is not less.</translation>
    </message>
    <message>
        <source>Przez %1, więcej niż 1: zmieści się mniej razy, więc wynik %2 jest mniejszy.</source>
        <translation>Divided by %1, more than 1: it fits fewer times, so the result %2 is less.</translation>
    </message>
    <message>
        <source>Przez %1, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Divided by %1, 1 or less: it fits as many times or more, so the result %2 is not less.</translation>
    </message>
    <message>
        <source>Dobrze oszacowane!</source>
        <translation>Well estimated!</translation>
    </message>
    <message>
        <source>Nie tym razem.</source>
        <translation>Not this time.</translation>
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
        <source>sumy po przeniesieniu całości</source>
        <translation>the sum with the whole carried</translation>
    </message>
    <message>
        <source>pierwszej liczby po pożyczeniu całości</source>
        <translation>the first number with a whole borrowed</translation>
    </message>
    <message>
        <source>różnicy całości i ułamków</source>
        <translation>the difference of the wholes and the fractions</translation>
    </message>
    <message>
        <source>suma całości</source>
        <translation>sum of the wholes</translation>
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
        <source>Mieszane</source>
        <translation>Mixed</translation>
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
        <source>%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie albo mieszane, a nie „%2”.</source>
        <translation>%1 takes dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie or mieszane, not “%2”.</translation>
    </message>
    <message>
        <source>%1 przyjmuje pl, en albo uk, a nie „%2”.</source>
        <translation>%1 takes pl, en or uk, not “%2”.</translation>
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
        <source>Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).</source>
        <translation>The file %1 is read-only (--nadpisz replaces it anyway).</translation>
    </message>
    <message>
        <source>Okienka:</source>
        <translation>Boxes:</translation>
    </message>
    <message>
        <source>Wersje:</source>
        <translation>Versions:</translation>
    </message>
    <message>
        <source>na każdy krok</source>
        <translation>for every step</translation>
    </message>
    <message>
        <source>tylko na wynik</source>
        <translation>for the answer only</translation>
    </message>
    <message>
        <source>Powtórka innych działań</source>
        <translation>Review of the other operations</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1, wersja %2</source>
        <translation>Answers to worksheet %1, version %2</translation>
    </message>
    <message>
        <source>Karta pracy %1, wersja %2</source>
        <translation>Worksheet %1, version %2</translation>
    </message>
    <message>
        <source>strona %1 z %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Klasa:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Oblicz. Zapisz każdy krok w okienkach.</source>
        <translation>Work it out. Write every step in the boxes.</translation>
    </message>
    <message>
        <source>Oblicz. Wpisz wynik w okienka.</source>
        <translation>Work it out. Write the answer in the boxes.</translation>
    </message>
    <message>
        <source>Powtórka</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>%1 przyjmuje kroki albo odpowiedzi, a nie „%2”.</source>
        <translation>%1 takes kroki or odpowiedzi, not “%2”.</translation>
    </message>
    <message>
        <source>%1 potrzebuje jednego działania (%2), a nie „%3”.</source>
        <translation>%1 needs one operation (%2), not “%3”.</translation>
    </message>
    <message>
        <source>Liczby mieszane:</source>
        <translation>Mixed numbers:</translation>
    </message>
    <message>
        <source>%1 przyjmuje osobno albo niewlasciwe, a nie „%2”.</source>
        <translation>%1 takes osobno or niewlasciwe, not “%2”.</translation>
    </message>
    <message>
        <source>Użycie: frakcik --karta-pracy PLIK.pdf [opcje]
Zapisuje kartę pracy (zadania i odpowiedzi z każdym krokiem) jako PDF,
bez otwierania okna.

  --dzialanie D  dodawanie, odejmowanie, mnozenie, dzielenie, skracanie,
                 wszystkie (na zmianę) albo mieszane (każde zadanie losuje
                 działanie, nigdy to samo dwa razy z rzędu); domyślnie
                 wszystkie
  --poziom N     poziom od 1 do 5; domyślnie 1
  --liczba N     liczba zadań od 1 do %1; domyślnie 20
  --numer N      numer karty od 1 do %2; domyślnie 1; te same wybory
                 dają w tej samej wersji programu tę samą kartę
  --papier P     a4 albo letter; domyślnie %3
  --rodzaj R     kroki (okienko na każdy krok) albo odpowiedzi (okienko
                 na sam wynik); odpowiedzi zawsze mają każdy krok;
                 domyślnie kroki
  --wersje N     wersje od 1 do %4 (A, B, C, D): te same działania
                 w tych samych miejscach, inne liczby; domyślnie 1
  --powtorka     przy jednym działaniu ostatnia ćwiartka zadań powtarza
                 pozostałe działania, poziom niżej
  --metoda M     dodawanie i odejmowanie liczb mieszanych: osobno (całości
                 i ułamki osobno) albo niewlasciwe (najpierw ułamki
                 niewłaściwe); nic nie zmienia w zadaniach bez całości;
                 domyślnie niewlasciwe
  --jezyk J      pl, en albo uk: język karty i komunikatów; domyślnie
                 ustawienie komputera, potem język użytkownika
  --nadpisz      zastępuje też plik tylko do odczytu
  --help         ten opis

Nazwę pliku zaczynającą się od -- poprzedź ./ (./--karta.pdf).
</source>
        <translation>Usage: frakcik --karta-pracy FILE.pdf [options]
Writes a worksheet (exercises, and answers with every step) as a PDF,
without opening a window.

  --dzialanie D  dodawanie (addition), odejmowanie (subtraction),
                 mnozenie (multiplication), dzielenie (division),
                 skracanie (reduction), wszystkie (all, in turn) or
                 mieszane (mixed: each exercise draws its operation,
                 never the same twice in a row); default wszystkie
  --poziom N     level from 1 to 5; default 1
  --liczba N     number of exercises from 1 to %1; default 20
  --numer N      sheet number from 1 to %2; default 1; the same choices
                 give the same sheet within one version of the program
  --papier P     a4 or letter; default %3
  --rodzaj R     kroki (a box for every step) or odpowiedzi (a box for
                 the answer alone); the key always has every step;
                 default kroki
  --wersje N     versions from 1 to %4 (A, B, C, D): the same operations
                 in the same places, other numbers; default 1
  --powtorka     with one operation, the last quarter of the exercises
                 reviews the other operations, a level lower
  --metoda M     adding and subtracting mixed numbers: osobno (wholes
                 and fractions apart) or niewlasciwe (improper fractions
                 first); changes nothing for exercises without wholes;
                 default niewlasciwe
  --jezyk J      pl, en or uk: the language of the sheet and the messages;
                 default the computer's setting, then the user's language
  --nadpisz      replaces a read-only file too
  --help         this text

Write ./ before a file name that starts with -- (./--sheet.pdf).
</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Cwiczenia</name>
    <message>
        <source>Dobrze! Najmniejszy wspólny mianownik to %1.</source>
        <translation>Dobrze! Najmniejszy wspólny mianownik to %1.</translation>
    </message>
    <message>
        <source>Dobrze!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Nie ma całości, więc %1 zostaje.</source>
        <translation>Nie ma całości, więc %1 zostaje.</translation>
    </message>
    <message>
        <source>%1·%2 + %3 = %4, więc %5</source>
        <translation>%1·%2 + %3 = %4, więc %5</translation>
    </message>
    <message>
        <source>%1 : %2 = %3, więc %4·%3 / %2·%3</source>
        <translation>%1 : %2 = %3, więc %4·%3 / %2·%3</translation>
    </message>
    <message>
        <source>%1 to %2, a %3 : %4 = %5, więc %6·%5 / %4·%5</source>
        <translation>%1 to %2, a %3 : %4 = %5, więc %6·%5 / %4·%5</translation>
    </message>
    <message>
        <source>%1 + %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 + %2 = %3, mianownik %4 zostaje.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 − %2 = %3, mianownik %4 zostaje.</translation>
    </message>
    <message>
        <source>Tu nic się nie skraca, więc %1 zostaje.</source>
        <translation>Tu nic się nie skraca, więc %1 zostaje.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 i %4 : %5 = %6</source>
        <translation>%1 : %2 = %3 i %4 : %5 = %6</translation>
    </message>
    <message>
        <source>Dzielnik %1 odwrócony to %2.</source>
        <translation>Dzielnik %1 odwrócony to %2.</translation>
    </message>
    <message>
        <source>%1·%2 = %3 i %4·%5 = %6</source>
        <translation>%1·%2 = %3 i %4·%5 = %6</translation>
    </message>
    <message>
        <source>%1 już się nie skraca.</source>
        <translation>%1 już się nie skraca.</translation>
    </message>
    <message>
        <source>%1 i %2 dzielą się przez %3, więc %4</source>
        <translation>%1 i %2 dzielą się przez %3, więc %4</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 reszty %4</source>
        <translation>%1 : %2 = %3 reszty %4</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie dodajemy do licznika.</source>
        <translation>Całości mnożymy przez mianownik, a nie dodajemy do licznika.</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie przez licznik.</source>
        <translation>Całości mnożymy przez mianownik, a nie przez licznik.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.</source>
        <translation>Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.</translation>
    </message>
    <message>
        <source>Licznik też trzeba pomnożyć, tak jak mianownik.</source>
        <translation>Licznik też trzeba pomnożyć, tak jak mianownik.</translation>
    </message>
    <message>
        <source>Licznik mnożymy, a nie dodajemy do niego.</source>
        <translation>Licznik mnożymy, a nie dodajemy do niego.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Dodajemy tylko liczniki.</source>
        <translation>Mianownik zostaje ten sam. Dodajemy tylko liczniki.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Odejmujemy tylko liczniki.</source>
        <translation>Mianownik zostaje ten sam. Odejmujemy tylko liczniki.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Najpierw wspólny mianownik.</source>
        <translation>Mianowników nie dodajemy. Najpierw wspólny mianownik.</translation>
    </message>
    <message>
        <source>Licznik mnożymy przez licznik, a mianownik przez mianownik.</source>
        <translation>Licznik mnożymy przez licznik, a mianownik przez mianownik.</translation>
    </message>
    <message>
        <source>W mnożeniu mianowniki też mnożymy.</source>
        <translation>W mnożeniu mianowniki też mnożymy.</translation>
    </message>
    <message>
        <source>Odwracamy drugi ułamek, a nie pierwszy.</source>
        <translation>Odwracamy drugi ułamek, a nie pierwszy.</translation>
    </message>
    <message>
        <source>Najpierw odwróć drugi ułamek, potem mnóż.</source>
        <translation>Najpierw odwróć drugi ułamek, potem mnóż.</translation>
    </message>
    <message>
        <source>Dobra wartość, ale da się jeszcze skrócić.</source>
        <translation>Dobra wartość, ale da się jeszcze skrócić.</translation>
    </message>
    <message>
        <source>Za dużo całości.</source>
        <translation>Za dużo całości.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości razy mianownik, potem dodaj licznik.</source>
        <translation>Jeszcze nie. Całości razy mianownik, potem dodaj licznik.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki.</source>
        <translation>Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj liczniki, mianownik zostaje.</source>
        <translation>Jeszcze nie. Dodaj liczniki, mianownik zostaje.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij liczniki, mianownik zostaje.</source>
        <translation>Jeszcze nie. Odejmij liczniki, mianownik zostaje.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Licznik i mianownik dziel przez ten sam dzielnik.</source>
        <translation>Jeszcze nie. Licznik i mianownik dziel przez ten sam dzielnik.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Zamień licznik z mianownikiem drugiego ułamka.</source>
        <translation>Jeszcze nie. Zamień licznik z mianownikiem drugiego ułamka.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki.</source>
        <translation>Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik i mianownik przez ten sam dzielnik.</source>
        <translation>Jeszcze nie. Podziel licznik i mianownik przez ten sam dzielnik.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik przez mianownik: reszta zostaje w liczniku.</source>
        <translation>Jeszcze nie. Podziel licznik przez mianownik: reszta zostaje w liczniku.</translation>
    </message>
    <message>
        <source>Ćwiczenia</source>
        <translation>Ćwiczenia</translation>
    </message>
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
        <source>Dzielenie</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Skracanie</translation>
    </message>
    <message>
        <source>Mieszane</source>
        <translation>Mieszane</translation>
    </message>
    <message>
        <source>działanie</source>
        <translation>działanie</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>poziom</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>Nowe zadanie</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Moje zadanie</source>
        <translation>Moje zadanie</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Pokaż krok</source>
        <translation>Pokaż krok</translation>
    </message>
    <message>
        <source>To okienko jest jeszcze puste.</source>
        <translation>To okienko jest jeszcze puste.</translation>
    </message>
    <message>
        <source>Wpisz licznik i mianownik.</source>
        <translation>Wpisz licznik i mianownik.</translation>
    </message>
    <message>
        <source>Wpisz same cyfry.</source>
        <translation>Wpisz same cyfry.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża.</source>
        <translation>Ta liczba jest za duża.</translation>
    </message>
    <message>
        <source>Mianownik nie może być zerem.</source>
        <translation>Mianownik nie może być zerem.</translation>
    </message>
    <message>
        <source>Brawo! Spróbuj poziomu %1 (Ctrl+↑).</source>
        <translation>Brawo! Spróbuj poziomu %1 (Ctrl+↑).</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: całości do 999, liczniki do 9999, mianowniki do 100.</source>
        <translation>Za duże na ćwiczenie: całości do 999, liczniki do 9999, mianowniki do 100.</translation>
    </message>
    <message>
        <source>Zadanie: %1.</source>
        <translation>Zadanie: %1.</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: liczby w krokach byłyby za duże.</source>
        <translation>Za duże na ćwiczenie: liczby w krokach byłyby za duże.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża na to zadanie.</source>
        <translation>Ta liczba jest za duża na to zadanie.</translation>
    </message>
    <message>
        <source>Odwróć drugi ułamek: zamień jego licznik z mianownikiem.</source>
        <translation>Odwróć drugi ułamek: zamień jego licznik z mianownikiem.</translation>
    </message>
    <message>
        <source>Nie mnóż osobno całości i ułamków. Najpierw ułamki niewłaściwe.</source>
        <translation>Nie mnóż osobno całości i ułamków. Najpierw ułamki niewłaściwe.</translation>
    </message>
    <message>
        <source>Ułamki niewłaściwe</source>
        <translation>Ułamki niewłaściwe</translation>
    </message>
    <message>
        <source>Całości i ułamki osobno</source>
        <translation>Całości i ułamki osobno</translation>
    </message>
    <message>
        <source>metoda (F4)</source>
        <translation>metoda (F4)</translation>
    </message>
    <message>
        <source>%1 + %2 = %3 całości.</source>
        <translation>%1 + %2 = %3 całości.</translation>
    </message>
    <message>
        <source>%1 to 1 i %2, więc całości: %3 + 1 = %4.</source>
        <translation>%1 to 1 i %2, więc całości: %3 + 1 = %4.</translation>
    </message>
    <message>
        <source>%1 to mniej niż %2: bierzemy całość %3, więc %4</source>
        <translation>%1 to mniej niż %2: bierzemy całość %3, więc %4</translation>
    </message>
    <message>
        <source>Całości: %1 − %2 = %3, liczniki: %4 − %5 = %6.</source>
        <translation>Całości: %1 − %2 = %3, liczniki: %4 − %5 = %6.</translation>
    </message>
    <message>
        <source>Z ułamka wyszła całość: dodaj ją do całości.</source>
        <translation>Z ułamka wyszła całość: dodaj ją do całości.</translation>
    </message>
    <message>
        <source>Pożyczoną całość dodaj do ułamka.</source>
        <translation>Pożyczoną całość dodaj do ułamka.</translation>
    </message>
    <message>
        <source>Całość to nie 1 w liczniku, tylko tyle, ile mianownik.</source>
        <translation>Całość to nie 1 w liczniku, tylko tyle, ile mianownik.</translation>
    </message>
    <message>
        <source>Całość to nie 10, tylko tyle, ile mianownik.</source>
        <translation>Całość to nie 10, tylko tyle, ile mianownik.</translation>
    </message>
    <message>
        <source>Odejmujemy drugi ułamek od pierwszego. Pożycz całość.</source>
        <translation>Odejmujemy drugi ułamek od pierwszego. Pożycz całość.</translation>
    </message>
    <message>
        <source>%1 to więcej niż całość: dokończ.</source>
        <translation>%1 to więcej niż całość: dokończ.</translation>
    </message>
    <message>
        <source>Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem.</source>
        <translation>Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj same całości.</source>
        <translation>Jeszcze nie. Dodaj same całości.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Wyłącz całość z ułamka i dodaj ją do całości.</source>
        <translation>Jeszcze nie. Wyłącz całość z ułamka i dodaj ją do całości.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Weź jedną całość i dodaj ją do ułamka.</source>
        <translation>Jeszcze nie. Weź jedną całość i dodaj ją do ułamka.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij całości od całości, a ułamki od ułamków.</source>
        <translation>Jeszcze nie. Odejmij całości od całości, a ułamki od ułamków.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości zostają, a ułamek skróć.</source>
        <translation>Jeszcze nie. Całości zostają, a ułamek skróć.</translation>
    </message>
    <message>
        <source>Dobrze! Najpierw skróciłeś.</source>
        <translation>Dobrze! Najpierw skróciłeś.</translation>
    </message>
    <message>
        <source>Ile jest całości razem: %1 i %2?</source>
        <translation>Ile jest całości razem: %1 i %2?</translation>
    </message>
    <message>
        <source>Szukamy liczby, która dzieli się przez %1 i przez %2.</source>
        <translation>Szukamy liczby, która dzieli się przez %1 i przez %2.</translation>
    </message>
    <message>
        <source>Mianowniki są już równe. Co robimy z licznikami?</source>
        <translation>Mianowniki są już równe. Co robimy z licznikami?</translation>
    </message>
    <message>
        <source>Czy %1 to więcej niż całość? Ile całości w nim jest?</source>
        <translation>Czy %1 to więcej niż całość? Ile całości w nim jest?</translation>
    </message>
    <message>
        <source>Czy od %1 da się odjąć %2? Jeśli nie, skąd weźmiesz więcej?</source>
        <translation>Czy od %1 da się odjąć %2? Jeśli nie, skąd weźmiesz więcej?</translation>
    </message>
    <message>
        <source>Co odejmujesz od czego: całości i liczniki?</source>
        <translation>Co odejmujesz od czego: całości i liczniki?</translation>
    </message>
    <message>
        <source>Czy zostało jeszcze coś do skrócenia?</source>
        <translation>Czy zostało jeszcze coś do skrócenia?</translation>
    </message>
    <message>
        <source>Przez jaką liczbę dzielą się i %1, i %2?</source>
        <translation>Przez jaką liczbę dzielą się i %1, i %2?</translation>
    </message>
    <message>
        <source>Kroki: %1, za pierwszym razem: %2, podpowiedzi: %3, pokazane: %4.</source>
        <translation>Kroki: %1, za pierwszym razem: %2, podpowiedzi: %3, pokazane: %4.</translation>
    </message>
    <message>
        <source>Dobrze! Tu nic się nie zmienia.</source>
        <translation>Dobrze! Tu nic się nie zmienia.</translation>
    </message>
    <message>
        <source>Wynik to liczba całkowita: wpisz ją w następnym okienku.</source>
        <translation>Wynik to liczba całkowita: wpisz ją w następnym okienku.</translation>
    </message>
    <message>
        <source>Tu są całości: zamień je na ułamek.</source>
        <translation>Tu są całości: zamień je na ułamek.</translation>
    </message>
    <message>
        <source>Da się jeszcze skrócić.</source>
        <translation>Da się jeszcze skrócić.</translation>
    </message>
    <message>
        <source>W tym ułamku jest całość: wyłącz ją.</source>
        <translation>W tym ułamku jest całość: wyłącz ją.</translation>
    </message>
    <message>
        <source>Czy są tu całości do zamiany?</source>
        <translation>Czy są tu całości do zamiany?</translation>
    </message>
    <message>
        <source>Każda całość to %1/%1. Ile części jest w %2 %3/%1?</source>
        <translation>Każda całość to %1/%1. Ile części jest w %2 %3/%1?</translation>
    </message>
    <message>
        <source>Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?</source>
        <translation>Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?</translation>
    </message>
    <message>
        <source>Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?</source>
        <translation>Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?</translation>
    </message>
    <message>
        <source>Co mnożymy przez co w mnożeniu ułamków?</source>
        <translation>Co mnożymy przez co w mnożeniu ułamków?</translation>
    </message>
    <message>
        <source>Ile razy %1 mieści się w %2?</source>
        <translation>Ile razy %1 mieści się w %2?</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Szacuj</source>
        <translation>Szacuj</translation>
    </message>
    <message>
        <source>najpierw szacuj</source>
        <translation>najpierw szacuj</translation>
    </message>
    <message>
        <source>Najpierw wybierz 1, 2 lub 3.</source>
        <translation>Najpierw wybierz 1, 2 lub 3.</translation>
    </message>
    <message>
        <source>Szacunek: trafiony.</source>
        <translation>Szacunek: trafiony.</translation>
    </message>
    <message>
        <source>Szacunek: nietrafiony.</source>
        <translation>Szacunek: nietrafiony.</translation>
    </message>
    <message>
        <source>%1 razy po %2</source>
        <translation>%1 razy po %2</translation>
    </message>
    <message>
        <source>Mianownik mówi, na ile równych części dzielimy całość.</source>
        <translation>Mianownik mówi, na ile równych części dzielimy całość.</translation>
    </message>
    <message>
        <source>Pasy pierwszej liczby w jedną stronę, drugiej w drugą: wynik to część, gdzie się spotykają.</source>
        <translation>Pasy pierwszej liczby w jedną stronę, drugiej w drugą: wynik to część, gdzie się spotykają.</translation>
    </message>
    <message>
        <source>Dzielenie mówi, ile razy druga liczba mieści się w pierwszej.</source>
        <translation>Dzielenie mówi, ile razy druga liczba mieści się w pierwszej.</translation>
    </message>
    <message>
        <source>Ten sam punkt: na górze drobne części, na dole duże.</source>
        <translation>Ten sam punkt: na górze drobne części, na dole duże.</translation>
    </message>
    <message>
        <source>%1 leży na %2</source>
        <translation>%1 leży na %2</translation>
    </message>
    <message>
        <source>%1 leży w połowie między %2 a %3</source>
        <translation>%1 leży w połowie między %2 a %3</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %2</source>
        <translation>%1 leży między %2 a %3, bliżej %2</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %3</source>
        <translation>%1 leży między %2 a %3, bliżej %3</translation>
    </message>
    <message>
        <source>Na polu: pasy %1 i %2 zachodzą na siebie na %3 z %4 kratek jednej całości.</source>
        <translation>Na polu: pasy %1 i %2 zachodzą na siebie na %3 z %4 kratek jednej całości.</translation>
    </message>
    <message>
        <source>Wynik: %1.</source>
        <translation>Wynik: %1.</translation>
    </message>
    <message>
        <source>wynik: %1 razy po %2</source>
        <translation>wynik: %1 razy po %2</translation>
    </message>
    <message>
        <source>wynik %1</source>
        <translation>wynik %1</translation>
    </message>
    <message>
        <source>Na osi: %1.</source>
        <translation>Na osi: %1.</translation>
    </message>
    <message>
        <source>Jedna całość przechodzi do ułamka jako %1.</source>
        <translation>Jedna całość przechodzi do ułamka jako %1.</translation>
    </message>
    <message>
        <source>%1 to jedna całość: przechodzi do całości.</source>
        <translation>%1 to jedna całość: przechodzi do całości.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Wynik jest: 1 — mniejszy od 1, 2 — od 1 do 2, 3 — większy od 2.</source>
        <translation>Najpierw oszacuj. Wynik jest: 1 — mniejszy od 1, 2 — od 1 do 2, 3 — większy od 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży przed 1.</source>
        <translation>Na osi wynik %1 leży przed 1.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży od 1 do 2.</source>
        <translation>Na osi wynik %1 leży od 1 do 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży za 2.</source>
        <translation>Na osi wynik %1 leży za 2.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Czy wynik jest mniejszy od pierwszej liczby? 1 — tak, 2 — nie.</source>
        <translation>Najpierw oszacuj. Czy wynik jest mniejszy od pierwszej liczby? 1 — tak, 2 — nie.</translation>
    </message>
    <message>
        <source>Razy %1, mniej niż 1: bierzemy tylko część, więc wynik %2 jest mniejszy.</source>
        <translation>Razy %1, mniej niż 1: bierzemy tylko część, więc wynik %2 jest mniejszy.</translation>
    </message>
    <message>
        <source>Razy %1, co najmniej 1: bierzemy całość lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Razy %1, co najmniej 1: bierzemy całość lub więcej, więc wynik %2 nie jest mniejszy.</translation>
    </message>
    <message>
        <source>Przez %1, więcej niż 1: zmieści się mniej razy, więc wynik %2 jest mniejszy.</source>
        <translation>Przez %1, więcej niż 1: zmieści się mniej razy, więc wynik %2 jest mniejszy.</translation>
    </message>
    <message>
        <source>Przez %1, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Przez %1, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik %2 nie jest mniejszy.</translation>
    </message>
    <message>
        <source>Dobrze oszacowane!</source>
        <translation>Dobrze oszacowane!</translation>
    </message>
    <message>
        <source>Nie tym razem.</source>
        <translation>Nie tym razem.</translation>
    </message>
    <message>
        <source>pierwszej liczby jako ułamka niewłaściwego</source>
        <translation>pierwszej liczby jako ułamka niewłaściwego</translation>
    </message>
    <message>
        <source>drugiej liczby jako ułamka niewłaściwego</source>
        <translation>drugiej liczby jako ułamka niewłaściwego</translation>
    </message>
    <message>
        <source>pierwszej liczby przy wspólnym mianowniku</source>
        <translation>pierwszej liczby przy wspólnym mianowniku</translation>
    </message>
    <message>
        <source>drugiej liczby przy wspólnym mianowniku</source>
        <translation>drugiej liczby przy wspólnym mianowniku</translation>
    </message>
    <message>
        <source>różnicy</source>
        <translation>różnicy</translation>
    </message>
    <message>
        <source>sumy</source>
        <translation>sumy</translation>
    </message>
    <message>
        <source>pierwszej liczby po skróceniu</source>
        <translation>pierwszej liczby po skróceniu</translation>
    </message>
    <message>
        <source>drugiej liczby po skróceniu</source>
        <translation>drugiej liczby po skróceniu</translation>
    </message>
    <message>
        <source>odwróconej drugiej liczby</source>
        <translation>odwróconej drugiej liczby</translation>
    </message>
    <message>
        <source>iloczynu</source>
        <translation>iloczynu</translation>
    </message>
    <message>
        <source>wyniku po skróceniu</source>
        <translation>wyniku po skróceniu</translation>
    </message>
    <message>
        <source>sumy po przeniesieniu całości</source>
        <translation>sumy po przeniesieniu całości</translation>
    </message>
    <message>
        <source>pierwszej liczby po pożyczeniu całości</source>
        <translation>pierwszej liczby po pożyczeniu całości</translation>
    </message>
    <message>
        <source>różnicy całości i ułamków</source>
        <translation>różnicy całości i ułamków</translation>
    </message>
    <message>
        <source>suma całości</source>
        <translation>suma całości</translation>
    </message>
    <message>
        <source>wyniku</source>
        <translation>wyniku</translation>
    </message>
    <message>
        <source>mianownik wspólny</source>
        <translation>mianownik wspólny</translation>
    </message>
    <message>
        <source>całości %1</source>
        <translation>całości %1</translation>
    </message>
    <message>
        <source>licznik %1</source>
        <translation>licznik %1</translation>
    </message>
    <message>
        <source>mianownik %1</source>
        <translation>mianownik %1</translation>
    </message>
    <message>
        <source>%1, krok %2 z %3</source>
        <translation>%1, krok %2 z %3</translation>
    </message>
    <message>
        <source>Nic jeszcze nie jest gotowe.</source>
        <translation>Nic jeszcze nie jest gotowe.</translation>
    </message>
    <message>
        <source>Gotowe: %1.</source>
        <translation>Gotowe: %1.</translation>
    </message>
    <message>
        <source>Poziom %1.</source>
        <translation>Poziom %1.</translation>
    </message>
    <message>
        <source>Twój krok: %1.</source>
        <translation>Twój krok: %1.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najwyższy.</source>
        <translation>Poziom %1 jest najwyższy.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najniższy.</source>
        <translation>Poziom %1 jest najniższy.</translation>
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
        <translation>razy</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>równa się</source>
        <translation>równa się</translation>
    </message>
</context>
<context>
    <name>KartaPracy</name>
    <message>
        <source>Wszystkie działania</source>
        <translation>Wszystkie działania</translation>
    </message>
    <message>
        <source>Mieszane</source>
        <translation>Mieszane</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1</source>
        <translation>Odpowiedzi do karty pracy %1</translation>
    </message>
    <message>
        <source>Karta pracy %1</source>
        <translation>Karta pracy %1</translation>
    </message>
    <message>
        <source>%1, poziom %2</source>
        <translation>%1, poziom %2</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>%1 przyjmuje liczbę od %2 do %3, a nie „%4”.</source>
        <translation>%1 przyjmuje liczbę od %2 do %3, a nie „%4”.</translation>
    </message>
    <message>
        <source>Nieznana opcja „%1” (--help podaje opcje).</source>
        <translation>Nieznana opcja „%1” (--help podaje opcje).</translation>
    </message>
    <message>
        <source>Opcja %1 podana dwa razy.</source>
        <translation>Opcja %1 podana dwa razy.</translation>
    </message>
    <message>
        <source>Po %1 brak wartości.</source>
        <translation>Po %1 brak wartości.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku.</source>
        <translation>Po %1 brak nazwy pliku.</translation>
    </message>
    <message>
        <source>%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie albo mieszane, a nie „%2”.</source>
        <translation>%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie albo mieszane, a nie „%2”.</translation>
    </message>
    <message>
        <source>%1 przyjmuje pl, en albo uk, a nie „%2”.</source>
        <translation>%1 przyjmuje pl, en albo uk, a nie „%2”.</translation>
    </message>
    <message>
        <source>%1 przyjmuje a4 albo letter, a nie „%2”.</source>
        <translation>%1 przyjmuje a4 albo letter, a nie „%2”.</translation>
    </message>
    <message>
        <source>Brak nazwy pliku: frakcik --karta-pracy PLIK.pdf (--help podaje opcje).</source>
        <translation>Brak nazwy pliku: frakcik --karta-pracy PLIK.pdf (--help podaje opcje).</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Karta pracy</source>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>Działanie:</source>
        <translation>Działanie:</translation>
    </message>
    <message>
        <source>Poziom:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Liczba zadań:</source>
        <translation>Liczba zadań:</translation>
    </message>
    <message>
        <source>Numer karty:</source>
        <translation>Numer karty:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Karta pracy %1.pdf</source>
        <translation>Karta pracy %1.pdf</translation>
    </message>
    <message>
        <source>Zapisz kartę pracy</source>
        <translation>Zapisz kartę pracy</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu. Zastąpić go mimo to?</source>
        <translation>Plik %1 jest tylko do odczytu. Zastąpić go mimo to?</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 jest dowiązaniem, które nie prowadzi do pliku.</source>
        <translation>%1 jest dowiązaniem, które nie prowadzi do pliku.</translation>
    </message>
    <message>
        <source>Opcja %1 nie przyjmuje wartości.</source>
        <translation>Opcja %1 nie przyjmuje wartości.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku (nazwę zaczynającą się od -- poprzedź ./).</source>
        <translation>Po %1 brak nazwy pliku (nazwę zaczynającą się od -- poprzedź ./).</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).</source>
        <translation>Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).</translation>
    </message>
    <message>
        <source>Okienka:</source>
        <translation>Okienka:</translation>
    </message>
    <message>
        <source>Wersje:</source>
        <translation>Wersje:</translation>
    </message>
    <message>
        <source>na każdy krok</source>
        <translation>na każdy krok</translation>
    </message>
    <message>
        <source>tylko na wynik</source>
        <translation>tylko na wynik</translation>
    </message>
    <message>
        <source>Powtórka innych działań</source>
        <translation>Powtórka innych działań</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1, wersja %2</source>
        <translation>Odpowiedzi do karty pracy %1, wersja %2</translation>
    </message>
    <message>
        <source>Karta pracy %1, wersja %2</source>
        <translation>Karta pracy %1, wersja %2</translation>
    </message>
    <message>
        <source>strona %1 z %2</source>
        <translation>strona %1 z %2</translation>
    </message>
    <message>
        <source>Klasa:</source>
        <translation>Klasa:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Oblicz. Zapisz każdy krok w okienkach.</source>
        <translation>Oblicz. Zapisz każdy krok w okienkach.</translation>
    </message>
    <message>
        <source>Oblicz. Wpisz wynik w okienka.</source>
        <translation>Oblicz. Wpisz wynik w okienka.</translation>
    </message>
    <message>
        <source>Powtórka</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>%1 przyjmuje kroki albo odpowiedzi, a nie „%2”.</source>
        <translation>%1 przyjmuje kroki albo odpowiedzi, a nie „%2”.</translation>
    </message>
    <message>
        <source>%1 potrzebuje jednego działania (%2), a nie „%3”.</source>
        <translation>%1 potrzebuje jednego działania (%2), a nie „%3”.</translation>
    </message>
    <message>
        <source>Liczby mieszane:</source>
        <translation>Liczby mieszane:</translation>
    </message>
    <message>
        <source>%1 przyjmuje osobno albo niewlasciwe, a nie „%2”.</source>
        <translation>%1 przyjmuje osobno albo niewlasciwe, a nie „%2”.</translation>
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
        <translation>Użycie: frakcik --karta-pracy PLIK.pdf [opcje]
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
</translation>
    </message>
    <message>
        <source>Plik %1 już jest. Zastąpić go?</source>
        <translation>Plik %1 już jest. Zastąpić go?</translation>
    </message>
    <message>
        <source>Zapisano kartę pracy %1 w folderze %2.</source>
        <translation>Zapisano kartę pracy %1 w folderze %2.</translation>
    </message>
</context>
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
        <source>Liczby ujemne nie są obsługiwane.</source>
        <translation>Liczby ujemne nie są obsługiwane.</translation>
    </message>
    <message>
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może być mniejsza od drugiej !</source>
        <translation>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może być mniejsza od drugiej !</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Nie można otworzyć odnośnika %1 !</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Nie można otworzyć pliku %1 !</translation>
    </message>
    <message>
        <source>Naciśnij Escape, aby wpisać nowe liczby.</source>
        <translation>Naciśnij Escape, aby wpisać nowe liczby.</translation>
    </message>
    <message>
        <source>Skopiowano obliczenia.</source>
        <translation>Skopiowano obliczenia.</translation>
    </message>
    <message>
        <source>Skopiowano wynik.</source>
        <translation>Skopiowano wynik.</translation>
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
    <message>
        <source>empty field</source>
        <translation>puste pole</translation>
    </message>
</context>
</TS>

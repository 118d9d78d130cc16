<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Cwiczenia</name>
    <message>
        <source>Dobrze! Najmniejszy wspólny mianownik to %1.</source>
        <translation>Правильно! Найменший спільний знаменник — %1.</translation>
    </message>
    <message>
        <source>Dobrze!</source>
        <translation>Правильно!</translation>
    </message>
    <message>
        <source>Nie ma całości, więc %1 zostaje.</source>
        <translation>Цілих немає, тож %1 лишається.</translation>
    </message>
    <message>
        <source>%1·%2 + %3 = %4, więc %5</source>
        <translation>%1·%2 + %3 = %4, отже %5</translation>
    </message>
    <message>
        <source>%1 : %2 = %3, więc %4·%3 / %2·%3</source>
        <translation>%1 : %2 = %3, отже %4·%3 / %2·%3</translation>
    </message>
    <message>
        <source>%1 to %2, a %3 : %4 = %5, więc %6·%5 / %4·%5</source>
        <translation>%1 — це %2, а %3 : %4 = %5, отже %6·%5 / %4·%5</translation>
    </message>
    <message>
        <source>%1 + %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 + %2 = %3, знаменник %4 лишається.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3, mianownik %4 zostaje.</source>
        <translation>%1 − %2 = %3, знаменник %4 лишається.</translation>
    </message>
    <message>
        <source>Tu nic się nie skraca, więc %1 zostaje.</source>
        <translation>Тут нічого не скорочується, тож %1 лишається.</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 i %4 : %5 = %6</source>
        <translation>%1 : %2 = %3 і %4 : %5 = %6</translation>
    </message>
    <message>
        <source>Dzielnik %1 odwrócony to %2.</source>
        <translation>Дільник %1, перевернутий, — це %2.</translation>
    </message>
    <message>
        <source>%1·%2 = %3 i %4·%5 = %6</source>
        <translation>%1·%2 = %3 і %4·%5 = %6</translation>
    </message>
    <message>
        <source>%1 już się nie skraca.</source>
        <translation>%1 вже не скорочується.</translation>
    </message>
    <message>
        <source>%1 i %2 dzielą się przez %3, więc %4</source>
        <translation>%1 і %2 діляться на %3, отже %4</translation>
    </message>
    <message>
        <source>%1 : %2 = %3 reszty %4</source>
        <translation>%1 : %2 = %3 остача %4</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie dodajemy do licznika.</source>
        <translation>Цілі множимо на знаменник, а не додаємо до чисельника.</translation>
    </message>
    <message>
        <source>Całości mnożymy przez mianownik, a nie przez licznik.</source>
        <translation>Цілі множимо на знаменник, а не на чисельник.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.</source>
        <translation>Знаменники не додаємо. Спільний ділиться на обидва.</translation>
    </message>
    <message>
        <source>Licznik też trzeba pomnożyć, tak jak mianownik.</source>
        <translation>Чисельник теж треба помножити, як і знаменник.</translation>
    </message>
    <message>
        <source>Licznik mnożymy, a nie dodajemy do niego.</source>
        <translation>Чисельник множимо, а не додаємо до нього.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Dodajemy tylko liczniki.</source>
        <translation>Знаменник лишається той самий. Додаємо лише чисельники.</translation>
    </message>
    <message>
        <source>Mianownik zostaje ten sam. Odejmujemy tylko liczniki.</source>
        <translation>Знаменник лишається той самий. Віднімаємо лише чисельники.</translation>
    </message>
    <message>
        <source>Mianowników nie dodajemy. Najpierw wspólny mianownik.</source>
        <translation>Знаменники не додаємо. Спершу спільний знаменник.</translation>
    </message>
    <message>
        <source>Licznik mnożymy przez licznik, a mianownik przez mianownik.</source>
        <translation>Чисельник множимо на чисельник, знаменник на знаменник.</translation>
    </message>
    <message>
        <source>W mnożeniu mianowniki też mnożymy.</source>
        <translation>При множенні знаменники теж множимо.</translation>
    </message>
    <message>
        <source>Odwracamy drugi ułamek, a nie pierwszy.</source>
        <translation>Перевертаємо другий дріб, а не перший.</translation>
    </message>
    <message>
        <source>Najpierw odwróć drugi ułamek, potem mnóż.</source>
        <translation>Спершу переверни другий дріб, потім множ.</translation>
    </message>
    <message>
        <source>Dobra wartość, ale da się jeszcze skrócić.</source>
        <translation>Значення правильне, але ще можна скоротити.</translation>
    </message>
    <message>
        <source>Za dużo całości.</source>
        <translation>Забагато цілих.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości razy mianownik, potem dodaj licznik.</source>
        <translation>Ще ні. Цілі помнож на знаменник, потім додай чисельник.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki.</source>
        <translation>Ще ні. Знаменник має ділитися на обидва знаменники.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj liczniki, mianownik zostaje.</source>
        <translation>Ще ні. Додай чисельники, знаменник лишається.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij liczniki, mianownik zostaje.</source>
        <translation>Ще ні. Відніми чисельники, знаменник лишається.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Licznik i mianownik dziel przez ten sam dzielnik.</source>
        <translation>Ще ні. Діли чисельник і знаменник на те саме число.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Zamień licznik z mianownikiem drugiego ułamka.</source>
        <translation>Ще ні. Поміняй місцями чисельник і знаменник другого дробу.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki.</source>
        <translation>Ще ні. Помнож чисельники і помнож знаменники.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik i mianownik przez ten sam dzielnik.</source>
        <translation>Ще ні. Поділи чисельник і знаменник на те саме число.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Podziel licznik przez mianownik: reszta zostaje w liczniku.</source>
        <translation>Ще ні. Поділи чисельник на знаменник: остача буде чисельником.</translation>
    </message>
    <message>
        <source>Ćwiczenia</source>
        <translation>Вправи</translation>
    </message>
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
        <source>Dzielenie</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>Skracanie</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>Mieszane</source>
        <translation>Змішані</translation>
    </message>
    <message>
        <source>działanie</source>
        <translation>дія</translation>
    </message>
    <message>
        <source>Poziom %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>poziom</source>
        <translation>рівень</translation>
    </message>
    <message>
        <source>Nowe zadanie</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Moje zadanie</source>
        <translation>Моє завдання</translation>
    </message>
    <message>
        <source>Sprawdź</source>
        <translation>Перевір</translation>
    </message>
    <message>
        <source>Pokaż krok</source>
        <translation>Покажи крок</translation>
    </message>
    <message>
        <source>To okienko jest jeszcze puste.</source>
        <translation>Це віконце ще порожнє.</translation>
    </message>
    <message>
        <source>Wpisz licznik i mianownik.</source>
        <translation>Впиши чисельник і знаменник.</translation>
    </message>
    <message>
        <source>Wpisz same cyfry.</source>
        <translation>Пиши лише цифри.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża.</source>
        <translation>Це число завелике.</translation>
    </message>
    <message>
        <source>Mianownik nie może być zerem.</source>
        <translation>Знаменник не може бути нулем.</translation>
    </message>
    <message>
        <source>Brawo! Spróbuj poziomu %1 (Ctrl+↑).</source>
        <translation>Чудово! Спробуй рівень %1 (Ctrl+↑).</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: całości do 999, liczniki do 9999, mianowniki do 100.</source>
        <translation>Завелике для вправи: цілі до 999, чисельники до 9999, знаменники до 100.</translation>
    </message>
    <message>
        <source>Zadanie: %1.</source>
        <translation>Завдання: %1.</translation>
    </message>
    <message>
        <source>Za duże na ćwiczenie: liczby w krokach byłyby za duże.</source>
        <translation>Завелике для вправи: числа в кроках були б завеликі.</translation>
    </message>
    <message>
        <source>Ta liczba jest za duża na to zadanie.</source>
        <translation>Це число завелике для цього завдання.</translation>
    </message>
    <message>
        <source>Odwróć drugi ułamek: zamień jego licznik z mianownikiem.</source>
        <translation>Переверни другий дріб: поміняй місцями його чисельник і знаменник.</translation>
    </message>
    <message>
        <source>Nie mnóż osobno całości i ułamków. Najpierw ułamki niewłaściwe.</source>
        <translation>Не множ цілі й дроби окремо. Спершу зроби неправильні дроби.</translation>
    </message>
    <message>
        <source>Ułamki niewłaściwe</source>
        <translation>Неправильні дроби</translation>
    </message>
    <message>
        <source>Całości i ułamki osobno</source>
        <translation>Цілі й дроби окремо</translation>
    </message>
    <message>
        <source>metoda (F4)</source>
        <translation>спосіб (F4)</translation>
    </message>
    <message>
        <source>%1 + %2 = %3 całości.</source>
        <translation>%1 + %2 = %3 цілих.</translation>
    </message>
    <message>
        <source>%1 to 1 i %2, więc całości: %3 + 1 = %4.</source>
        <translation>%1 — це 1 і %2, тож цілих: %3 + 1 = %4.</translation>
    </message>
    <message>
        <source>%1 to mniej niż %2: bierzemy całość %3, więc %4</source>
        <translation>%1 менше, ніж %2: беремо цілу %3, тож %4</translation>
    </message>
    <message>
        <source>Całości: %1 − %2 = %3, liczniki: %4 − %5 = %6.</source>
        <translation>Цілі: %1 − %2 = %3, чисельники: %4 − %5 = %6.</translation>
    </message>
    <message>
        <source>Z ułamka wyszła całość: dodaj ją do całości.</source>
        <translation>З дробів вийшла ціла: додай її до цілих.</translation>
    </message>
    <message>
        <source>Pożyczoną całość dodaj do ułamka.</source>
        <translation>Додай позичену цілу до дробу.</translation>
    </message>
    <message>
        <source>Całość to nie 1 w liczniku, tylko tyle, ile mianownik.</source>
        <translation>Ціла — це не 1 у чисельнику, а стільки, скільки знаменник.</translation>
    </message>
    <message>
        <source>Całość to nie 10, tylko tyle, ile mianownik.</source>
        <translation>Ціла — це не 10, а стільки, скільки знаменник.</translation>
    </message>
    <message>
        <source>Odejmujemy drugi ułamek od pierwszego. Pożycz całość.</source>
        <translation>Віднімаємо другий дріб від першого. Позич цілу.</translation>
    </message>
    <message>
        <source>%1 to więcej niż całość: dokończ.</source>
        <translation>%1 — це більше, ніж ціла: доведи до кінця.</translation>
    </message>
    <message>
        <source>Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem.</source>
        <translation>Скорочено правильно. Тепер запиши це зі спільним знаменником.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Dodaj same całości.</source>
        <translation>Ще ні. Додай тільки цілі.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Wyłącz całość z ułamka i dodaj ją do całości.</source>
        <translation>Ще ні. Виділи цілу з дробу й додай її до цілих.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Weź jedną całość i dodaj ją do ułamka.</source>
        <translation>Ще ні. Візьми одну цілу й додай її до дробу.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Odejmij całości od całości, a ułamki od ułamków.</source>
        <translation>Ще ні. Відніми цілі від цілих, а дроби від дробів.</translation>
    </message>
    <message>
        <source>Jeszcze nie. Całości zostają, a ułamek skróć.</source>
        <translation>Ще ні. Цілі залишаються, а дріб скороти.</translation>
    </message>
    <message>
        <source>Dobrze! Najpierw skróciłeś.</source>
        <translation>Добре! Спершу скорочено.</translation>
    </message>
    <message>
        <source>Ile jest całości razem: %1 i %2?</source>
        <translation>Скільки цілих разом: %1 і %2?</translation>
    </message>
    <message>
        <source>Szukamy liczby, która dzieli się przez %1 i przez %2.</source>
        <translation>Шукаємо число, яке ділиться на %1 і на %2.</translation>
    </message>
    <message>
        <source>Mianowniki są już równe. Co robimy z licznikami?</source>
        <translation>Знаменники вже однакові. Що робимо з чисельниками?</translation>
    </message>
    <message>
        <source>Czy %1 to więcej niż całość? Ile całości w nim jest?</source>
        <translation>Чи %1 більше, ніж ціла? Скільки в ньому цілих?</translation>
    </message>
    <message>
        <source>Czy od %1 da się odjąć %2? Jeśli nie, skąd weźmiesz więcej?</source>
        <translation>Чи можна від %1 відняти %2? Якщо ні, звідки взяти більше?</translation>
    </message>
    <message>
        <source>Co odejmujesz od czego: całości i liczniki?</source>
        <translation>Що від чого віднімаєш: цілі й чисельники?</translation>
    </message>
    <message>
        <source>Czy zostało jeszcze coś do skrócenia?</source>
        <translation>Чи залишилося ще щось скоротити?</translation>
    </message>
    <message>
        <source>Przez jaką liczbę dzielą się i %1, i %2?</source>
        <translation>Яке число ділить і %1, і %2?</translation>
    </message>
    <message>
        <source>Kroki: %1, za pierwszym razem: %2, podpowiedzi: %3, pokazane: %4.</source>
        <translation>Кроки: %1, з першого разу: %2, підказки: %3, показано: %4.</translation>
    </message>
    <message>
        <source>Dobrze! Tu nic się nie zmienia.</source>
        <translation>Добре! Тут нічого не змінюється.</translation>
    </message>
    <message>
        <source>Wynik to liczba całkowita: wpisz ją w następnym okienku.</source>
        <translation>Результат — ціле число: впиши його в наступне віконце.</translation>
    </message>
    <message>
        <source>Tu są całości: zamień je na ułamek.</source>
        <translation>Тут є цілі: перетвори їх на дріб.</translation>
    </message>
    <message>
        <source>Da się jeszcze skrócić.</source>
        <translation>Його ще можна скоротити.</translation>
    </message>
    <message>
        <source>W tym ułamku jest całość: wyłącz ją.</source>
        <translation>У цьому дробі є ціла: виділи її.</translation>
    </message>
    <message>
        <source>Czy są tu całości do zamiany?</source>
        <translation>Чи є тут цілі, які треба перетворити?</translation>
    </message>
    <message>
        <source>Każda całość to %1/%1. Ile części jest w %2 %3/%1?</source>
        <translation>Кожна ціла — це %1/%1. Скільки частин у %2 %3/%1?</translation>
    </message>
    <message>
        <source>Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?</source>
        <translation>Чи діляться чисельник одного дробу і знаменник другого на те саме число?</translation>
    </message>
    <message>
        <source>Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?</source>
        <translation>Ділення замінюємо множенням. Що стається з другим дробом?</translation>
    </message>
    <message>
        <source>Co mnożymy przez co w mnożeniu ułamków?</source>
        <translation>Що на що множимо, коли множимо дроби?</translation>
    </message>
    <message>
        <source>Ile razy %1 mieści się w %2?</source>
        <translation>Скільки разів %1 вміщується в %2?</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Szacuj</source>
        <translation>Оцінюй</translation>
    </message>
    <message>
        <source>najpierw szacuj</source>
        <translation>спершу оцінюй</translation>
    </message>
    <message>
        <source>Najpierw wybierz 1, 2 lub 3.</source>
        <translation>Спершу вибери 1, 2 або 3.</translation>
    </message>
    <message>
        <source>Szacunek: trafiony.</source>
        <translation>Оцінка: влучна.</translation>
    </message>
    <message>
        <source>Szacunek: nietrafiony.</source>
        <translation>Оцінка: невлучна.</translation>
    </message>
    <message>
        <source>%1 razy po %2</source>
        <translation>%1 разів по %2</translation>
    </message>
    <message>
        <source>Mianownik mówi, na ile równych części dzielimy całość.</source>
        <translation>Знаменник каже, на скільки рівних частин ділимо ціле.</translation>
    </message>
    <message>
        <source>Pasy pierwszej liczby w jedną stronę, drugiej w drugą: wynik to część, gdzie się spotykają.</source>
        <translation>Смуги першого числа в один бік, другого — в інший: результат там, де вони зустрічаються.</translation>
    </message>
    <message>
        <source>Dzielenie mówi, ile razy druga liczba mieści się w pierwszej.</source>
        <translation>Ділення каже, скільки разів друге число вміщується в першому.</translation>
    </message>
    <message>
        <source>Ten sam punkt: na górze drobne części, na dole duże.</source>
        <translation>Та сама точка: угорі дрібні частини, унизу великі.</translation>
    </message>
    <message>
        <source>%1 leży na %2</source>
        <translation>%1 лежить на %2</translation>
    </message>
    <message>
        <source>%1 leży w połowie między %2 a %3</source>
        <translation>%1 лежить посередині між %2 і %3</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %2</source>
        <translation>%1 лежить між %2 і %3, ближче до %2</translation>
    </message>
    <message>
        <source>%1 leży między %2 a %3, bliżej %3</source>
        <translation>%1 лежить між %2 і %3, ближче до %3</translation>
    </message>
    <message>
        <source>Na polu: pasy %1 i %2 zachodzą na siebie na %3 z %4 kratek jednej całości.</source>
        <translation>На площі: смуги %1 і %2 перекриваються на %3 з %4 клітинок одного цілого.</translation>
    </message>
    <message>
        <source>Wynik: %1.</source>
        <translation>Результат: %1.</translation>
    </message>
    <message>
        <source>wynik: %1 razy po %2</source>
        <translation>результат: %1 разів по %2</translation>
    </message>
    <message>
        <source>wynik %1</source>
        <translation>результат %1</translation>
    </message>
    <message>
        <source>Na osi: %1.</source>
        <translation>На прямій: %1.</translation>
    </message>
    <message>
        <source>Jedna całość przechodzi do ułamka jako %1.</source>
        <translation>Одна ціла переходить у дріб як %1.</translation>
    </message>
    <message>
        <source>%1 to jedna całość: przechodzi do całości.</source>
        <translation>%1 — це одна ціла: вона переходить до цілих.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Wynik jest: 1 — mniejszy od 1, 2 — od 1 do 2, 3 — większy od 2.</source>
        <translation>Спершу оціни. Результат: 1 — менший за 1, 2 — від 1 до 2, 3 — більший за 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży przed 1.</source>
        <translation>На прямій результат %1 лежить перед 1.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży od 1 do 2.</source>
        <translation>На прямій результат %1 лежить від 1 до 2.</translation>
    </message>
    <message>
        <source>Na osi wynik %1 leży za 2.</source>
        <translation>На прямій результат %1 лежить за 2.</translation>
    </message>
    <message>
        <source>Najpierw oszacuj. Czy wynik jest mniejszy od pierwszej liczby? 1 — tak, 2 — nie.</source>
        <translation>Спершу оціни. Чи результат менший за перше число? 1 — так, 2 — ні.</translation>
    </message>
    <message>
        <source>Razy %1, mniej niż 1: bierzemy tylko część, więc wynik %2 jest mniejszy.</source>
        <translation>Помножити на %1, менше за 1: беремо лише частину, тож результат %2 менший.</translation>
    </message>
    <message>
        <source>Razy %1, co najmniej 1: bierzemy całość lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Помножити на %1, щонайменше 1: беремо ціле або більше, тож результат %2 не менший.</translation>
    </message>
    <message>
        <source>Przez %1, więcej niż 1: zmieści się mniej razy, więc wynik %2 jest mniejszy.</source>
        <translation>Поділити на %1, більше за 1: вміститься менше разів, тож результат %2 менший.</translation>
    </message>
    <message>
        <source>Przez %1, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik %2 nie jest mniejszy.</source>
        <translation>Поділити на %1, щонайбільше 1: вміститься стільки ж разів або більше, тож результат %2 не менший.</translation>
    </message>
    <message>
        <source>Dobrze oszacowane!</source>
        <translation>Добре оцінено!</translation>
    </message>
    <message>
        <source>Nie tym razem.</source>
        <translation>Не цього разу.</translation>
    </message>
    <message>
        <source>pierwszej liczby jako ułamka niewłaściwego</source>
        <translation>першого числа як неправильного дробу</translation>
    </message>
    <message>
        <source>drugiej liczby jako ułamka niewłaściwego</source>
        <translation>другого числа як неправильного дробу</translation>
    </message>
    <message>
        <source>pierwszej liczby przy wspólnym mianowniku</source>
        <translation>першого числа зі спільним знаменником</translation>
    </message>
    <message>
        <source>drugiej liczby przy wspólnym mianowniku</source>
        <translation>другого числа зі спільним знаменником</translation>
    </message>
    <message>
        <source>różnicy</source>
        <translation>різниці</translation>
    </message>
    <message>
        <source>sumy</source>
        <translation>суми</translation>
    </message>
    <message>
        <source>pierwszej liczby po skróceniu</source>
        <translation>першого числа після скорочення</translation>
    </message>
    <message>
        <source>drugiej liczby po skróceniu</source>
        <translation>другого числа після скорочення</translation>
    </message>
    <message>
        <source>odwróconej drugiej liczby</source>
        <translation>оберненого другого числа</translation>
    </message>
    <message>
        <source>iloczynu</source>
        <translation>добутку</translation>
    </message>
    <message>
        <source>wyniku po skróceniu</source>
        <translation>результату після скорочення</translation>
    </message>
    <message>
        <source>sumy po przeniesieniu całości</source>
        <translation>суми після перенесення цілої</translation>
    </message>
    <message>
        <source>pierwszej liczby po pożyczeniu całości</source>
        <translation>першого числа після позичання цілої</translation>
    </message>
    <message>
        <source>różnicy całości i ułamków</source>
        <translation>різниці цілих і дробів</translation>
    </message>
    <message>
        <source>suma całości</source>
        <translation>сума цілих</translation>
    </message>
    <message>
        <source>wyniku</source>
        <translation>результату</translation>
    </message>
    <message>
        <source>mianownik wspólny</source>
        <translation>спільний знаменник</translation>
    </message>
    <message>
        <source>całości %1</source>
        <translation>ціла частина %1</translation>
    </message>
    <message>
        <source>licznik %1</source>
        <translation>чисельник %1</translation>
    </message>
    <message>
        <source>mianownik %1</source>
        <translation>знаменник %1</translation>
    </message>
    <message>
        <source>%1, krok %2 z %3</source>
        <translation>%1, крок %2 з %3</translation>
    </message>
    <message>
        <source>Nic jeszcze nie jest gotowe.</source>
        <translation>Ще нічого не готово.</translation>
    </message>
    <message>
        <source>Gotowe: %1.</source>
        <translation>Готово: %1.</translation>
    </message>
    <message>
        <source>Poziom %1.</source>
        <translation>Рівень %1.</translation>
    </message>
    <message>
        <source>Twój krok: %1.</source>
        <translation>Твій крок: %1.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najwyższy.</source>
        <translation>Рівень %1 — найвищий.</translation>
    </message>
    <message>
        <source>Poziom %1 jest najniższy.</source>
        <translation>Рівень %1 — найнижчий.</translation>
    </message>
</context>
<context>
    <name>Dostepnosc</name>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>razy</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>podzielić przez</source>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>równa się</source>
        <translation>дорівнює</translation>
    </message>
</context>
<context>
    <name>KartaPracy</name>
    <message>
        <source>Wszystkie działania</source>
        <translation>Усі дії</translation>
    </message>
    <message>
        <source>Mieszane</source>
        <translation>Змішані</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1</source>
        <translation>Відповіді до аркуша %1</translation>
    </message>
    <message>
        <source>Karta pracy %1</source>
        <translation>Аркуш %1</translation>
    </message>
    <message>
        <source>%1, poziom %2</source>
        <translation>%1, рівень %2</translation>
    </message>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>%1 przyjmuje liczbę od %2 do %3, a nie „%4”.</source>
        <translation>%1 приймає число від %2 до %3, а не «%4».</translation>
    </message>
    <message>
        <source>Nieznana opcja „%1” (--help podaje opcje).</source>
        <translation>Невідомий параметр «%1» (--help показує параметри).</translation>
    </message>
    <message>
        <source>Opcja %1 podana dwa razy.</source>
        <translation>Параметр %1 задано двічі.</translation>
    </message>
    <message>
        <source>Po %1 brak wartości.</source>
        <translation>Після %1 немає значення.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku.</source>
        <translation>Після %1 немає назви файлу.</translation>
    </message>
    <message>
        <source>%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie albo mieszane, a nie „%2”.</source>
        <translation>%1 приймає dodawanie, odejmowanie, mnozenie, dzielenie, skracanie, wszystkie або mieszane, а не «%2».</translation>
    </message>
    <message>
        <source>%1 przyjmuje pl, en albo uk, a nie „%2”.</source>
        <translation>%1 приймає pl, en або uk, а не «%2».</translation>
    </message>
    <message>
        <source>%1 przyjmuje a4 albo letter, a nie „%2”.</source>
        <translation>%1 приймає a4 або letter, а не «%2».</translation>
    </message>
    <message>
        <source>Brak nazwy pliku: frakcik --karta-pracy PLIK.pdf (--help podaje opcje).</source>
        <translation>Немає назви файлу: frakcik --karta-pracy ФАЙЛ.pdf (--help показує параметри).</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Не вдається записати файл %1.</translation>
    </message>
    <message>
        <source>Karta pracy</source>
        <translation>Аркуш</translation>
    </message>
    <message>
        <source>Działanie:</source>
        <translation>Дія:</translation>
    </message>
    <message>
        <source>Poziom:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Liczba zadań:</source>
        <translation>Кількість вправ:</translation>
    </message>
    <message>
        <source>Numer karty:</source>
        <translation>Номер аркуша:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Папір:</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Karta pracy %1.pdf</source>
        <translation>Аркуш %1.pdf</translation>
    </message>
    <message>
        <source>Zapisz kartę pracy</source>
        <translation>Зберегти аркуш</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu. Zastąpić go mimo to?</source>
        <translation>Файл %1 лише для читання. Замінити його попри це?</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem.</source>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>%1 jest dowiązaniem, które nie prowadzi do pliku.</source>
        <translation>%1 — посилання, яке не веде до файлу.</translation>
    </message>
    <message>
        <source>Opcja %1 nie przyjmuje wartości.</source>
        <translation>Параметр %1 не приймає значення.</translation>
    </message>
    <message>
        <source>Po %1 brak nazwy pliku (nazwę zaczynającą się od -- poprzedź ./).</source>
        <translation>Після %1 немає назви файлу (перед назвою, що починається з --, напишіть ./).</translation>
    </message>
    <message>
        <source>Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).</source>
        <translation>Файл %1 лише для читання (--nadpisz замінить його попри це).</translation>
    </message>
    <message>
        <source>Okienka:</source>
        <translation>Віконця:</translation>
    </message>
    <message>
        <source>Wersje:</source>
        <translation>Варіанти:</translation>
    </message>
    <message>
        <source>na każdy krok</source>
        <translation>на кожен крок</translation>
    </message>
    <message>
        <source>tylko na wynik</source>
        <translation>лише на відповідь</translation>
    </message>
    <message>
        <source>Powtórka innych działań</source>
        <translation>Повторення інших дій</translation>
    </message>
    <message>
        <source>Odpowiedzi do karty pracy %1, wersja %2</source>
        <translation>Відповіді до аркуша %1, варіант %2</translation>
    </message>
    <message>
        <source>Karta pracy %1, wersja %2</source>
        <translation>Аркуш %1, варіант %2</translation>
    </message>
    <message>
        <source>strona %1 z %2</source>
        <translation>сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Klasa:</source>
        <translation>Клас:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Oblicz. Zapisz każdy krok w okienkach.</source>
        <translation>Обчисли. Запиши кожен крок у віконцях.</translation>
    </message>
    <message>
        <source>Oblicz. Wpisz wynik w okienka.</source>
        <translation>Обчисли. Запиши відповідь у віконця.</translation>
    </message>
    <message>
        <source>Powtórka</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>%1 przyjmuje kroki albo odpowiedzi, a nie „%2”.</source>
        <translation>%1 приймає kroki або odpowiedzi, а не «%2».</translation>
    </message>
    <message>
        <source>%1 potrzebuje jednego działania (%2), a nie „%3”.</source>
        <translation>%1 потребує однієї дії (%2), а не «%3».</translation>
    </message>
    <message>
        <source>Liczby mieszane:</source>
        <translation>Мішані числа:</translation>
    </message>
    <message>
        <source>%1 przyjmuje osobno albo niewlasciwe, a nie „%2”.</source>
        <translation>%1 приймає osobno або niewlasciwe, а не «%2».</translation>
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
        <translation>Використання: frakcik --karta-pracy ФАЙЛ.pdf [параметри]
Записує аркуш (вправи та відповіді з кожним кроком) як PDF,
не відкриваючи вікна.

  --dzialanie D  dodawanie (додавання), odejmowanie (віднімання),
                 mnozenie (множення), dzielenie (ділення),
                 skracanie (скорочення), wszystkie (усі по черзі) або
                 mieszane (змішані: кожна вправа випадково обирає дію,
                 ніколи ту саму двічі поспіль); типово wszystkie
  --poziom N     рівень від 1 до 5; типово 1
  --liczba N     кількість вправ від 1 до %1; типово 20
  --numer N      номер аркуша від 1 до %2; типово 1; ті самі вибори
                 дають той самий аркуш в одній версії програми
  --papier P     a4 або letter; типово %3
  --rodzaj R     kroki (віконце на кожен крок) або odpowiedzi (віконце
                 лише на відповідь); відповіді завжди мають кожен крок;
                 типово kroki
  --wersje N     варіанти від 1 до %4 (A, B, C, D): ті самі дії
                 на тих самих місцях, інші числа; типово 1
  --powtorka     при одній дії остання чверть вправ повторює
                 інші дії, на рівень нижче
  --metoda M     додавання й віднімання мішаних чисел: osobno (цілі
                 й дроби окремо) або niewlasciwe (спершу неправильні
                 дроби); нічого не змінює у вправах без цілих;
                 типово niewlasciwe
  --jezyk J      pl, en або uk: мова аркуша й повідомлень; типово
                 налаштування комп'ютера, потім мова користувача
  --nadpisz      замінює також файл лише для читання
  --help         цей опис

Перед назвою файлу, що починається з --, напишіть ./ (./--аркуш.pdf).
</translation>
    </message>
    <message>
        <source>Plik %1 już jest. Zastąpić go?</source>
        <translation>Файл %1 уже є. Замінити його?</translation>
    </message>
    <message>
        <source>Zapisano kartę pracy %1 w folderze %2.</source>
        <translation>Картку збережено: %1, у теці %2.</translation>
    </message>
</context>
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
        <translation>Копія числа</translation>
    </message>
    <message>
        <source>Kopiuj obliczenia</source>
        <translation>Копія обчислень</translation>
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
        <source>Liczby ujemne nie są obsługiwane.</source>
        <translation>Від’ємні числа не підтримуються.</translation>
    </message>
    <message>
        <source>Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może być mniejsza od drugiej !</source>
        <translation>Від’ємні числа не підтримуються, тому перше число не може бути меншим за друге!</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć odnośnika %1 !</source>
        <translation>Не вдалося відкрити посилання %1!</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1 !</source>
        <translation>Не вдалося відкрити файл %1!</translation>
    </message>
    <message>
        <source>Naciśnij Escape, aby wpisać nowe liczby.</source>
        <translation>Натисни Escape, щоб ввести нові числа.</translation>
    </message>
    <message>
        <source>Skopiowano obliczenia.</source>
        <translation>Обчислення скопійовано.</translation>
    </message>
    <message>
        <source>Skopiowano wynik.</source>
        <translation>Результат скопійовано.</translation>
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
        <translation>&apos;%1&apos; не є коректним цілим числом</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Ділення на нуль</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Число завелике</translation>
    </message>
    <message>
        <source>empty field</source>
        <translation>порожнє поле</translation>
    </message>
</context>
</TS>

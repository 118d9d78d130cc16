#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture of Frakcik and writes it beside this script.

Run it again after changing a drawing: it overwrites the button pictures
(with their @2x variants for high-DPI screens), the program icon in all its
sizes, frakcik.ico for the Windows resource file, the icon frame of the
information page and frakcik.qrc.  Only the standard library is used, and
the output is the same bytes on every run, so regenerated files only show
up as changed when a drawing really changed.

The pictures are drawn, not scaled: every drawing works in the units of its
1x size and is rasterised again at each pixel size, so the @2x files and the
large icon sizes get sharp edges of their own.  Only the tiniest digits (on
the 1x buttons and the 16 x 16 icon) are set pixel by pixel.
"""

import math
import os
import struct
import zlib

TU = os.path.dirname(os.path.abspath(__file__))

# --- colours -------------------------------------------------------------

# White is the background of every button picture and becomes transparent,
# so nothing drawn on a picture may be pure white.
BIALY = (255, 255, 255)
CZARNY = (0, 0, 0)
NIEBIESKI_JASNY = (206, 232, 255)  # top of a filled shape
NIEBIESKI_CIEMNY = (112, 172, 232)  # bottom of a filled shape
KARTKA_JASNA = (234, 245, 255)  # a sheet of paper, kept pale under its print
KARTKA_CIEMNA = (196, 223, 250)


def mieszaj(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# --- shapes ----------------------------------------------------------------
# A shape is a predicate on a point in drawing units (the pixels of the 1x
# picture, y growing downwards).  Pixels are sampled at their centres, with
# no anti-aliasing: the pictures have a one-colour transparency, and a
# blended edge would leave a white halo on the button face.


def prostokat(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def elipsa(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def wielokat(punkty):
    def w_srodku(x, y):
        wynik = False
        n = len(punkty)
        for i in range(n):
            xa, ya = punkty[i]
            xb, yb = punkty[(i + 1) % n]
            if (ya > y) != (yb > y):
                xp = xa + (y - ya) * (xb - xa) / (yb - ya)
                if x < xp:
                    wynik = not wynik
        return wynik

    return w_srodku


def odleglosc_od_odcinka(x, y, xa, ya, xb, yb):
    dx, dy = xb - xa, yb - ya
    dl2 = dx * dx + dy * dy
    t = 0.0 if dl2 == 0 else max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / dl2))
    px, py = xa + t * dx - x, ya + t * dy - y
    return math.hypot(px, py)


def kreska(punkty, grubosc):
    """A polyline drawn with a round pen of the given width."""
    pol = grubosc / 2.0
    odcinki = list(zip(punkty, punkty[1:])) or [(punkty[0], punkty[0])]
    xs = [p[0] for p in punkty]
    ys = [p[1] for p in punkty]
    ramy = (min(xs) - pol, min(ys) - pol, max(xs) + pol, max(ys) + pol)

    def w_srodku(x, y):
        if not (ramy[0] <= x <= ramy[2] and ramy[1] <= y <= ramy[3]):
            return False
        return any(
            odleglosc_od_odcinka(x, y, a[0], a[1], b[0], b[1]) <= pol
            for a, b in odcinki
        )

    return w_srodku


def luk(cx, cy, rx, ry, od_stopni, do_stopni, krokow=None):
    """Points of an elliptic arc; angles in degrees, 0 to the right, 90 down."""
    if krokow is None:
        krokow = max(4, int(abs(do_stopni - od_stopni) / 8))
    punkty = []
    for i in range(krokow + 1):
        a = math.radians(od_stopni + (do_stopni - od_stopni) * i / krokow)
        punkty.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return punkty


def suma(*ksztalty):
    return lambda x, y: any(k(x, y) for k in ksztalty)


def roznica(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


# --- glyphs ------------------------------------------------------------------
# Digits as pen strokes in a box, so that they can be drawn at any size.  The
# box is where the pen's centre runs; the stroke reaches half its width
# beyond it.


def cyfra(znak, x0, y0, szer, wys, grubosc):
    def p(u, v):
        return (x0 + u * szer, y0 + v * wys)

    def l(cu, cv, ru, rv, a, b):
        return luk(x0 + cu * szer, y0 + cv * wys, ru * szer, rv * wys, a, b)

    if znak == "1":
        kreski = [[p(0.12, 0.26), p(0.62, 0.0), p(0.62, 1.0)]]
    elif znak == "2":
        kreski = [l(0.5, 0.28, 0.5, 0.28, 190, 360) + [p(0.0, 1.0), p(1.0, 1.0)]]
    elif znak == "3":
        kreski = [
            l(0.48, 0.25, 0.48, 0.25, 195, 450),
            l(0.48, 0.74, 0.52, 0.26, 270, 520),
        ]
    elif znak == "4":
        # The open form: a closed triangle fills in at small sizes.
        kreski = [
            [p(0.0, 0.0), p(0.0, 0.65), p(1.0, 0.65)],
            [p(0.75, 0.0), p(0.75, 1.0)],
        ]
    else:
        raise ValueError(znak)
    return suma(*(kreska(k, grubosc) for k in kreski))


# Digits for the 1x pictures and the 16 x 16 icon, set by hand: at those
# sizes pen strokes cannot land on whole pixels and break up.
MALE_CYFRY = {
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
}

TROJKA_16 = [
    ".####.",
    "##..##",
    "....##",
    "....##",
    "...##.",
    "..###.",
    "....##",
    "....##",
    "....##",
    "##..##",
    ".####.",
]


def bitmapa(wiersze, x0, y0):
    """A shape set pixel by pixel, "#" inked, with its top-left at x0, y0."""

    def w_srodku(x, y):
        if x < x0 or y < y0:
            return False
        wiersz, kolumna = int(y - y0), int(x - x0)
        return (
            wiersz < len(wiersze)
            and kolumna < len(wiersze[wiersz])
            and wiersze[wiersz][kolumna] == "#"
        )

    return w_srodku


def mala_cyfra(znak, x0, y0):
    return bitmapa(MALE_CYFRY[znak], x0, y0)


# --- canvas ------------------------------------------------------------------


class Obraz:
    def __init__(self, szer, wys, skala=1):
        self.szer, self.wys, self.skala = szer, wys, skala
        self.piksele = [[BIALY] * szer for _ in range(wys)]
        # Transparency of the icon and the frame, which are not keyed by
        # colour: they have black pixels where the buttons have white.
        self.krycie = [[True] * szer for _ in range(wys)]

    def maska(self, ksztalt):
        s = self.skala
        return {
            (x, y)
            for y in range(self.wys)
            for x in range(self.szer)
            if ksztalt((x + 0.5) / s, (y + 0.5) / s)
        }

    def maluj(self, maska, kolor):
        for x, y in maska:
            self.piksele[y][x] = kolor(x, y) if callable(kolor) else kolor

    def wypelnij(self, ksztalt, kolor):
        self.maluj(self.maska(ksztalt), kolor)

    def z_obwodka(self, ksztalt, jasny=NIEBIESKI_JASNY, ciemny=NIEBIESKI_CIEMNY):
        """Fills a shape with light blue shading and outlines it in black.

        The outline is one pixel at 1x and grows with the scale, so the
        picture keeps its weight on a high-DPI screen.
        """
        maska = self.maska(ksztalt)
        if not maska:
            return
        wnetrze = maska
        for _ in range(self.skala):
            wnetrze = {
                (x, y)
                for x, y in wnetrze
                if (x - 1, y) in wnetrze
                and (x + 1, y) in wnetrze
                and (x, y - 1) in wnetrze
                and (x, y + 1) in wnetrze
            }
        gora = min((y for _, y in wnetrze), default=0)
        dol = max((y for _, y in wnetrze), default=0)

        def wypelnienie(x, y):
            return mieszaj(jasny, ciemny, (y - gora) / max(1, dol - gora))

        self.maluj(maska - wnetrze, CZARNY)
        self.maluj(wnetrze, wypelnienie)


# --- PNG and ICO writers ---------------------------------------------------------


def _porcja(rodzaj, dane):
    return (
        struct.pack(">I", len(dane))
        + rodzaj
        + dane
        + struct.pack(">I", zlib.crc32(rodzaj + dane) & 0xFFFFFFFF)
    )


def png_rgba(szer, wys, piksel):
    """PNG bytes; piksel(x, y) gives (r, g, b, a).  No time stamp or other
    varying chunk is written, so equal pictures give equal files."""
    surowe = bytearray()
    for y in range(wys):
        surowe.append(0)  # no filter
        for x in range(szer):
            surowe.extend(piksel(x, y))
    return (
        b"\x89PNG\r\n\x1a\n"
        + _porcja(b"IHDR", struct.pack(">IIBBBBB", szer, wys, 8, 6, 0, 0, 0))
        + _porcja(b"IDAT", zlib.compress(bytes(surowe), 9))
        + _porcja(b"IEND", b"")
    )


def png_przycisku(obraz):
    # The colour of the lower-left pixel is the transparent one.  Every
    # picture keeps that pixel white, so it is the white background that
    # vanishes and the button face shows through.
    przezroczysty = obraz.piksele[obraz.wys - 1][0]
    assert przezroczysty == BIALY

    def piksel(x, y):
        k = obraz.piksele[y][x]
        return (0, 0, 0, 0) if k == przezroczysty else k + (255,)

    return png_rgba(obraz.szer, obraz.wys, piksel)


def png_ikony(obraz):
    def piksel(x, y):
        if not obraz.krycie[y][x]:
            return (0, 0, 0, 0)
        return obraz.piksele[y][x] + (255,)

    return png_rgba(obraz.szer, obraz.wys, piksel)


def bmp_ikony(obraz):
    """One ICO entry: a 24-bit DIB of doubled height, then the AND mask."""
    w, h = obraz.szer, obraz.wys
    kolory = bytearray()
    maska = bytearray()
    wiersz_koloru = (w * 3 + 3) // 4 * 4
    wiersz_maski = ((w + 7) // 8 + 3) // 4 * 4
    for y in reversed(range(h)):  # bottom-up
        wiersz = bytearray()
        bity = bytearray(wiersz_maski)
        for x in range(w):
            if obraz.krycie[y][x]:
                r, g, b = obraz.piksele[y][x]
                wiersz.extend((b, g, r))
            else:
                # Black under a set mask bit leaves the desktop unchanged.
                wiersz.extend((0, 0, 0))
                bity[x // 8] |= 0x80 >> (x % 8)
        wiersz.extend(bytes(wiersz_koloru - len(wiersz)))
        kolory.extend(wiersz)
        maska.extend(bity)
    naglowek = struct.pack(
        "<IiiHHIIiiII", 40, w, 2 * h, 1, 24, 0, len(kolory) + len(maska), 0, 0, 0, 0
    )
    return naglowek + bytes(kolory) + bytes(maska)


def ico(obrazy):
    """Sizes up to 128 as DIBs, which every Windows reads; 256 as a PNG with
    its alpha channel, as Windows since Vista keeps its largest size."""
    wpisy = bytearray()
    dane = bytearray()
    przesuniecie = 6 + 16 * len(obrazy)
    for obraz in obrazy:
        png = obraz.szer >= 256
        bmp = png_ikony(obraz) if png else bmp_ikony(obraz)
        wpisy.extend(
            struct.pack(
                "<BBBBHHII",
                obraz.szer % 256,
                obraz.wys % 256,
                0,
                0,
                1,
                32 if png else 24,
                len(bmp),
                przesuniecie + len(dane),
            )
        )
        dane.extend(bmp)
    return struct.pack("<HHH", 0, 1, len(obrazy)) + bytes(wpisy) + bytes(dane)


# --- button pictures -------------------------------------------------------------
# Page buttons are 16 x 16, command buttons 12 x 12 (in drawing units).  The
# lower-left pixel must stay background in every one of them.


def dodaj(o):
    o.z_obwodka(suma(prostokat(6, 2, 10, 14), prostokat(2, 6, 14, 10)))


def odejmij(o):
    o.z_obwodka(prostokat(2, 6, 14, 10))


def mnoz(o):
    r = 2.0
    a, b = 1.5, 14.5
    o.z_obwodka(
        suma(
            wielokat([(a, a + r), (a + r, a), (b, b - r), (b - r, b)]),
            wielokat([(b - r, a), (b, a + r), (a + r, b), (a, b - r)]),
        )
    )


def dziel(o):
    o.z_obwodka(suma(elipsa(8, 4, 3.0), elipsa(8, 12, 3.0)))


def skracanie(o):
    # 2/4 -> 1/2: two stacked fractions with a blue arrow between them.
    strzalka = wielokat([(6, 4.5), (10, 8), (6, 11.5)])
    o.z_obwodka(strzalka)
    if o.skala == 1:
        cyfry = suma(
            mala_cyfra("2", 1, 1),
            mala_cyfra("4", 1, 10),
            mala_cyfra("1", 12, 1),
            mala_cyfra("2", 12, 10),
        )
    else:
        g = 0.9
        cyfry = suma(
            cyfra("2", 0.9, 1.4, 2.4, 4.1, g),
            cyfra("4", 0.9, 10.4, 2.4, 4.2, g),
            cyfra("1", 11.9, 1.4, 2.4, 4.2, g),
            cyfra("2", 11.9, 10.4, 2.4, 4.1, g),
        )
    kreski = suma(prostokat(0, 7.5, 5, 8.5), prostokat(11, 7.5, 16, 8.5))
    o.wypelnij(suma(cyfry, kreski), CZARNY)


def kartka(o):
    """A sheet of paper with its upper-right corner folded down."""
    o.z_obwodka(
        wielokat([(1.5, 0), (7.5, 0), (10.5, 3), (10.5, 12), (1.5, 12)]),
        KARTKA_JASNA,
        KARTKA_CIEMNA,
    )
    o.z_obwodka(wielokat([(7, 0), (7, 3.5), (10.5, 3.5)]))


def kopiuj_wynik(o):
    kartka(o)
    # A "1" with its foot: the digit most likely to read at this size.
    if o.skala == 1:
        o.wypelnij(
            suma(
                prostokat(5, 4, 7, 10),
                prostokat(4, 5, 5, 6),
                prostokat(4, 9, 8, 10),
            ),
            CZARNY,
        )
    else:
        o.wypelnij(
            suma(
                kreska([(4.3, 5.1), (6.2, 3.9), (6.2, 9.3)], 1.0),
                prostokat(4.0, 9.0, 8.5, 10.0),
            ),
            CZARNY,
        )


def kopiuj_obliczenia(o):
    kartka(o)
    if o.skala == 1:
        for i, dl in enumerate([3, 5, 4, 5]):
            y = 4 + 2 * i
            o.wypelnij(prostokat(3, y, 3 + dl, y + 1), CZARNY)
    else:
        # Twice as many lines in the same place: finer print, not bigger.
        for i, dl in enumerate([3.5, 5.5, 5.0, 5.5, 4.5, 5.5, 3.0]):
            y = 4.0 + 1.0 * i
            o.wypelnij(prostokat(3.0, y, 3.0 + dl, y + 0.5), CZARNY)


def nowe(o):
    cx, cy, R, r = 5.5, 6.5, 4.5, 1.5
    pierscien = roznica(elipsa(cx, cy, R), elipsa(cx, cy, r))

    # The ring stops short of closing, so that the arrow head at its right
    # end has room to point up into the gap.
    def przerwa(x, y):
        return math.degrees(math.atan2(y - cy, x - cx)) % 360 >= 290

    o.z_obwodka(roznica(pierscien, przerwa))
    # Solid black: an outlined head this small would melt into the ring.
    o.wypelnij(
        wielokat([(cx + r - 1.5, cy), (cx + R + 1.5, cy), (cx + (R + r) / 2, cy - 4)]),
        CZARNY,
    )


def informacje(o):
    o.z_obwodka(
        suma(
            elipsa(6, 2.2, 2.2),
            prostokat(4, 5, 8, 11),
            prostokat(3, 5, 5, 7),
            prostokat(3, 9, 9, 12),
        )
    )


def pomoc(o):
    hak = luk(6, 3.6, 2.6, 2.3, 180, 405) + [(6, 6.6), (6, 7.6)]
    o.z_obwodka(suma(kreska(hak, 2.9), elipsa(6, 10.3, 1.6)))


PRZYCISKI = [
    ("dodaj", 16, dodaj),
    ("odejmij", 16, odejmij),
    ("mnoz", 16, mnoz),
    ("dziel", 16, dziel),
    ("skracanie", 16, skracanie),
    ("kopiuj_wynik", 12, kopiuj_wynik),
    ("kopiuj_obliczenia", 12, kopiuj_obliczenia),
    ("nowe", 12, nowe),
    ("informacje", 12, informacje),
    ("pomoc", 12, pomoc),
]


# --- the program icon and its frame -----------------------------------------------


def ramka(rozmiar):
    """The grey frame around a transparent inside.

    The grey is 128 where x == y (the top-left and bottom-right corners)
    and falls linearly to 0 where |x - y| is largest (the other two
    corners), so it runs evenly along every edge.  The frame is one pixel
    wide at 32 x 32 and below, and proportionally wider above.
    """
    o = Obraz(rozmiar, rozmiar)
    grubosc = max(1, (rozmiar + 16) // 32)
    n = rozmiar - 1
    for y in range(rozmiar):
        for x in range(rozmiar):
            if min(x, y, n - x, n - y) < grubosc:
                szary = (128 * (n - abs(x - y)) + n // 2) // n
                o.piksele[y][x] = (szary, szary, szary)
            else:
                o.piksele[y][x] = CZARNY
                o.krycie[y][x] = False
    return o


def ikona(rozmiar):
    """The frame with three and a half inside, designed at 32 x 32."""
    o = ramka(rozmiar)
    if rozmiar == 16:
        # Half of the design would leave strokes of one and a half pixels,
        # which break up; the small icon is set pixel by pixel instead.
        liczba = suma(
            bitmapa(TROJKA_16, 2, 3),
            mala_cyfra("1", 10, 1),
            prostokat(9, 7, 14, 8),
            mala_cyfra("2", 10, 9),
        )
    else:
        o.skala = rozmiar / 32.0
        liczba = suma(
            cyfra("3", 3.6, 5.2, 10.0, 21.6, 3.2),
            cyfra("1", 20.0, 4.3, 4.6, 8.6, 2.2),
            prostokat(17.5, 15.0, 28.5, 17.0),
            cyfra("2", 19.3, 19.4, 6.4, 7.9, 2.2),
        )
    for x, y in o.maska(liczba):
        if not o.krycie[y][x]:
            o.krycie[y][x] = True
            o.piksele[y][x] = CZARNY
    return o


# --- output --------------------------------------------------------------------


def zapisz(nazwa, dane):
    with open(os.path.join(TU, nazwa), "wb") as f:
        f.write(dane)


def main():
    pliki_qrc = []

    def zapisz_png(nazwa, dane):
        zapisz(nazwa, dane)
        pliki_qrc.append(nazwa)

    for nazwa, rozmiar, rysuj in PRZYCISKI:
        for skala, przyrostek in ((1, ""), (2, "@2x")):
            o = Obraz(rozmiar * skala, rozmiar * skala, skala)
            rysuj(o)
            zapisz_png(nazwa + przyrostek + ".png", png_przycisku(o))

    zapisz_png("frakcik.png", png_ikony(ikona(32)))
    zapisz_png("frakcik@2x.png", png_ikony(ikona(64)))
    # Sizes of the freedesktop hicolor theme; installed, not compiled in.
    for rozmiar in (16, 48, 64, 128, 256):
        zapisz("frakcik-%d.png" % rozmiar, png_ikony(ikona(rozmiar)))
    # Explorer's large views and screens at 150 to 200 per cent take the
    # larger sizes.
    zapisz("frakcik.ico", ico([ikona(r) for r in (32, 16, 48, 64, 128, 256)]))

    zapisz_png("ramka.png", png_ikony(ramka(32)))
    zapisz_png("ramka@2x.png", png_ikony(ramka(64)))

    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/obrazki">']
    qrc += ["    <file>%s</file>" % p for p in pliki_qrc]
    qrc += ["</qresource>", "</RCC>", ""]
    zapisz("frakcik.qrc", "\n".join(qrc).encode("utf-8"))


if __name__ == "__main__":
    main()

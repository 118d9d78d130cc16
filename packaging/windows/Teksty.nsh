; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts in English (the language of any Windows that is
; not Polish) and Polish. Included with /CHARSET=UTF8.

LangString TextRunning ${LANG_ENGLISH} "Frakcik is running. Close it, then choose Retry."
LangString TextRunning ${LANG_POLISH} "Frakcik jest uruchomiony. Zamknij go i wybierz Ponów."
LangString TextUpgrade ${LANG_ENGLISH} "Frakcik $0 is installed. Replace it with Frakcik ${FRAKCIK_VERSION}?"
LangString TextUpgrade ${LANG_POLISH} "Zainstalowany jest Frakcik $0. Zastąpić go Frakcikiem ${FRAKCIK_VERSION}?"
LangString TextDowngrade ${LANG_ENGLISH} "A newer Frakcik ($0) is installed. This installer holds the older ${FRAKCIK_VERSION} and does not replace it (the /downgrade switch forces it)."
LangString TextDowngrade ${LANG_POLISH} "Zainstalowany jest nowszy Frakcik ($0). Ten instalator zawiera starszą wersję ${FRAKCIK_VERSION} i jej nie zastąpi (wymusza to przełącznik /downgrade)."
LangString TextOldWindows ${LANG_ENGLISH} "Frakcik needs Windows 10 or later."
LangString TextOldWindows ${LANG_POLISH} "Frakcik wymaga systemu Windows 10 lub nowszego."
LangString TextRemoveFailed ${LANG_ENGLISH} "The installed Frakcik $0 could not be removed."
LangString TextRemoveFailed ${LANG_POLISH} "Nie udało się usunąć zainstalowanego Frakcika $0."
LangString TextStart ${LANG_ENGLISH} "Start Frakcik"
LangString TextStart ${LANG_POLISH} "Uruchom Frakcika"
; The Start-menu entry of the practice window (frakcik.exe --cwiczenia).
LangString TextPractice ${LANG_ENGLISH} "Practice"
LangString TextPractice ${LANG_POLISH} "Ćwiczenia"

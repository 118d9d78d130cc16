// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Windows' uiautomationcore.dll, for the Wine test of what a
// Windows screen reader is told: every UiaRaiseNotificationEvent is written,
// one line each, to the file named by FRAKCIK_UIA_ZAPIS (UTF-8):
//   ACTIVITY TAB KIND TAB PROCESSING TAB OPTIONS TAB TEXT
// where OPTIONS are the provider's ProviderOptions, asked from the provider
// it was given, so a provider that is no working COM object shows. The other
// exports are the functions Qt's UI Automation bridge loads, as stubs that
// say no client is listening.
#include <windows.h>

#include <oleauto.h>
#include <stdio.h>
#include <uiautomationcore.h>

static void utf8(FILE* plik, const wchar_t* tekst) {
    if (!tekst)
        return;
    const int dlugosc = WideCharToMultiByte(CP_UTF8, 0, tekst, -1, NULL, 0, NULL, NULL);
    if (dlugosc <= 1)
        return;
    char* bajty = HeapAlloc(GetProcessHeap(), 0, (SIZE_T)dlugosc);
    if (!bajty)
        return;
    WideCharToMultiByte(CP_UTF8, 0, tekst, -1, bajty, dlugosc, NULL, NULL);
    fputs(bajty, plik);
    HeapFree(GetProcessHeap(), 0, bajty);
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* dostawca, int rodzaj, int obsluga,
                              BSTR tekst, BSTR czynnosc) {
    wchar_t sciezka[MAX_PATH];
    if (!dostawca || !GetEnvironmentVariableW(L"FRAKCIK_UIA_ZAPIS", sciezka, MAX_PATH))
        return E_INVALIDARG;
    enum ProviderOptions opcje = 0;
    if (FAILED(dostawca->lpVtbl->get_ProviderOptions(dostawca, &opcje)))
        opcje = -1;
    FILE* plik = _wfopen(sciezka, L"ab");
    if (!plik)
        return E_FAIL;
    utf8(plik, czynnosc);
    fprintf(plik, "\t%d\t%d\t%d\t", rodzaj, obsluga, (int)opcje);
    utf8(plik, tekst);
    fputc('\n', plik);
    fclose(plik);
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND okno, WPARAM w, LPARAM l, IRawElementProviderSimple* d) {
    (void)okno, (void)w, (void)l, (void)d;
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND okno, IRawElementProviderSimple** wynik) {
    (void)okno;
    if (wynik)
        *wynik = NULL;
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* d, int id) {
    (void)d, (void)id;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* d, int id, VARIANT stara,
                                           VARIANT nowa) {
    (void)d, (void)id, (void)stara, (void)nowa;
    return S_OK;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening(void) {
    return FALSE;
}

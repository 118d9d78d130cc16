// SPDX-License-Identifier: GPL-3.0-or-later
// frakcik-proces.dll: whether Frakcik runs from a folder, asked by both
// installers before they touch that folder. A running Frakcik is a process
// whose executable is frakcik.exe or frakcik-karta.exe in that folder; a
// window's title says nothing (an Explorer window on a folder named Frakcik
// bears it too). The MSI calls FrakcikSprawdzMsi as a custom action, the
// NSIS installer and uninstaller FrakcikUruchomiony through System::Call.
// Windows API alone, no C++ run-time: the DLL runs from a temporary folder
// with nothing beside it.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// after windows.h
#include <msi.h>
#include <msiquery.h>
#include <psapi.h>

namespace {

constexpr DWORD kDlugosc = 32768; // the longest path Windows has

// PATH as a full path with long names and no trailing separator, into
// OUT (kDlugosc characters). A path that no longer exists keeps its
// written names. False when it cannot be made.
bool pelnaSciezka(const wchar_t* sciezka, wchar_t* out) {
    static wchar_t pelna[kDlugosc];
    const DWORD n = GetFullPathNameW(sciezka, kDlugosc, pelna, nullptr);
    if (n == 0 || n >= kDlugosc)
        return false;
    const DWORD d = GetLongPathNameW(pelna, out, kDlugosc);
    if (d == 0 || d >= kDlugosc)
        lstrcpynW(out, pelna, int(kDlugosc));
    int k = lstrlenW(out);
    while (k > 3 && (out[k - 1] == L'\\' || out[k - 1] == L'/'))
        out[--k] = 0;
    return true;
}

bool rowne(const wchar_t* a, int na, const wchar_t* b, int nb) {
    return CompareStringOrdinal(a, na, b, nb, TRUE) == CSTR_EQUAL;
}

// Whether the executable at PATH (full, long names) is one of Frakcik's
// programs in FOLDER (the same form).
bool nasz(const wchar_t* sciezka, const wchar_t* folder) {
    const int n = lstrlenW(sciezka), nf = lstrlenW(folder);
    if (n <= nf + 1 || sciezka[nf] != L'\\' || !rowne(sciezka, nf, folder, nf))
        return false;
    const wchar_t* nazwa = sciezka + nf + 1;
    const int nn = n - nf - 1;
    return rowne(nazwa, nn, L"frakcik.exe", -1) || rowne(nazwa, nn, L"frakcik-karta.exe", -1);
}

// The process id of a running Frakcik from FOLDER, or 0. Processes that
// cannot be asked (another user's, without the right to) are passed over.
DWORD uruchomiony(const wchar_t* folderPodany) {
    static wchar_t folder[kDlugosc], obraz[kDlugosc], dlugi[kDlugosc];
    if (!folderPodany || !folderPodany[0] || !pelnaSciezka(folderPodany, folder))
        return 0;
    static DWORD procesy[8192];
    DWORD bajty = 0;
    if (!EnumProcesses(procesy, sizeof(procesy), &bajty))
        return 0;
    const DWORD ile = bajty / sizeof(DWORD);
    for (DWORD i = 0; i < ile; ++i) {
        if (procesy[i] == 0 || procesy[i] == GetCurrentProcessId())
            continue;
        const HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, procesy[i]);
        if (!h)
            continue;
        DWORD rozmiar = kDlugosc;
        const BOOL jest = QueryFullProcessImageNameW(h, 0, obraz, &rozmiar);
        CloseHandle(h);
        if (jest && pelnaSciezka(obraz, dlugi) && nasz(dlugi, folder))
            return procesy[i];
    }
    return 0;
}

} // namespace

// For NSIS: 1 while frakcik.exe or frakcik-karta.exe runs from FOLDER, else 0.
extern "C" __declspec(dllexport) int __stdcall FrakcikUruchomiony(const wchar_t* folder) {
    return uruchomiony(folder) != 0 ? 1 : 0;
}

// The MSI's immediate custom action, before InstallValidate on install and
// removal: while Frakcik runs from INSTALLDIR the installation fails (1603)
// with the reason in the log, and in a box when the MSI shows its window.
extern "C" __declspec(dllexport) UINT __stdcall FrakcikSprawdzMsi(MSIHANDLE msi) {
    static wchar_t folder[kDlugosc];
    DWORD n = kDlugosc;
    if (MsiGetPropertyW(msi, L"INSTALLDIR", folder, &n) != ERROR_SUCCESS)
        return ERROR_SUCCESS;
    const DWORD pid = uruchomiony(folder);
    if (pid == 0)
        return ERROR_SUCCESS;
    const MSIHANDLE rekord = MsiCreateRecord(2);
    MsiRecordSetStringW(rekord, 0,
                        L"Frakcik is running from [1] (process [2]): close it, then install "
                        L"or remove again. / Frakcik jest uruchomiony z [1] (proces [2]): "
                        L"zamknij go i spróbuj ponownie.");
    MsiRecordSetStringW(rekord, 1, folder);
    MsiRecordSetInteger(rekord, 2, int(pid));
    MsiProcessMessage(msi, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONWARNING), rekord);
    MsiCloseHandle(rekord);
    return ERROR_INSTALL_FAILURE;
}

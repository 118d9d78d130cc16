// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowiadomienieUia.h"

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <QWidget>
#include <QWindow>
#include <atomic>

namespace platform {

namespace {

// Debian 12's MinGW-w64 declares neither UiaRaiseNotificationEvent nor its
// enums and has no import library for uiautomationcore.dll: the values are
// Windows SDK's, the functions are looked up by name.
enum RodzajPowiadomienia { NotificationKind_Other = 4 };
enum ObslugaPowiadomienia { NotificationProcessing_MostRecent = 3 };

using UiaRaiseNotificationEventFn = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR,
                                                     BSTR);
using UiaHostProviderFromHwndFn = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

struct Uia {
    UiaRaiseNotificationEventFn powiadom = nullptr;
    UiaHostProviderFromHwndFn dostawcaOkna = nullptr;
};

template <class F> F funkcja(HMODULE dll, const char* nazwa) {
    // GetProcAddress gives a plain FARPROC; the real signature is ours above.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, nazwa)));
}

const Uia& uia() {
    static const Uia u = [] {
        Uia w;
        // By its full path in system32, as Qt's bridge loads it, so both use
        // the one module and no copy beside the program is taken.
        wchar_t sciezka[MAX_PATH];
        const UINT dlugosc = GetSystemDirectoryW(sciezka, MAX_PATH);
        constexpr wchar_t kNazwa[] = L"\\uiautomationcore.dll";
        if (dlugosc == 0 || dlugosc + sizeof kNazwa / sizeof(wchar_t) > MAX_PATH)
            return w;
        wcscpy(sciezka + dlugosc, kNazwa);
        HMODULE dll = LoadLibraryW(sciezka);
        if (!dll)
            return w;
        w.powiadom = funkcja<UiaRaiseNotificationEventFn>(dll, "UiaRaiseNotificationEvent");
        w.dostawcaOkna = funkcja<UiaHostProviderFromHwndFn>(dll, "UiaHostProviderFromHwnd");
        if (!w.powiadom || !w.dostawcaOkna)
            w = {};
        return w;
    }();
    return u;
}

// The window as the element a notification comes from: a provider with no
// properties of its own, hosted by the window's own (UiaHostProviderFromHwnd),
// which gives the window's name, process and place.
class DostawcaOkna final : public IRawElementProviderSimple {
public:
    explicit DostawcaOkna(HWND okno) : m_okno(okno) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** wynik) override {
        if (!wynik)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *wynik = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *wynik = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_odwolania; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG zostaje = --m_odwolania;
        if (zostaje == 0)
            delete this;
        return zostaje;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* wynik) override {
        if (!wynik)
            return E_POINTER;
        *wynik =
            ProviderOptions(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** wynik) override {
        if (!wynik)
            return E_POINTER;
        *wynik = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* wynik) override {
        if (!wynik)
            return E_POINTER;
        VariantInit(wynik); // VT_EMPTY: the host's value holds
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** wynik) override {
        if (!wynik)
            return E_POINTER;
        *wynik = nullptr;
        return uia().dostawcaOkna(m_okno, wynik);
    }

private:
    ~DostawcaOkna() = default;
    HWND m_okno;
    std::atomic<ULONG> m_odwolania{1};
};

BSTR bstr(const QString& tekst) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(tekst.utf16()), UINT(tekst.size()));
}

} // namespace

bool powiadomienieUia(QWidget& okno, const QString& tekst, const QString& idCzynnosci) {
    const Uia& u = uia();
    QWindow* okienko = okno.window()->windowHandle();
    if (!u.powiadom || !okienko)
        return false;
    auto* dostawca = new DostawcaOkna(reinterpret_cast<HWND>(okienko->winId()));
    BSTR napis = bstr(tekst), id = bstr(idCzynnosci);
    const HRESULT wynik = napis && id ? u.powiadom(dostawca, NotificationKind_Other,
                                                   NotificationProcessing_MostRecent, napis, id)
                                      : E_OUTOFMEMORY;
    SysFreeString(napis);
    SysFreeString(id);
    dostawca->Release();
    return SUCCEEDED(wynik);
}

} // namespace platform

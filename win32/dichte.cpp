#include "win32/dichte.h"

#include "plot/geraeteflaeche.h"

namespace win32 {

namespace {

// Looked up by name: Windows 10 (1607 and 1703) and 8.1 have them, Windows 7 not.
using Kontextsetzen = BOOL(WINAPI*)(HANDLE);
using Dichtelesen = UINT(WINAPI*)(HWND);
using Bewusstsetzen = HRESULT(WINAPI*)(int);
using Systembewusst = BOOL(WINAPI*)();

template <class F> F funktion(const wchar_t* bibliothek, const char* name)
{
    HMODULE modul = GetModuleHandleW(bibliothek);
    if (!modul) {
        modul = LoadLibraryW(bibliothek);
    }
    // The cast from FARPROC is the documented way to reach an export of a certain type.
    return modul ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(modul, name))) : nullptr;
}

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE.
const HANDLE proMonitor2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
const HANDLE proMonitor1 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-3));
constexpr int prozessProMonitor = 2; // PROCESS_PER_MONITOR_DPI_AWARE

} // namespace

void dichtebewusstsein()
{
    static const bool erklaert = [] {
        if (auto setzen = funktion<Kontextsetzen>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
            if (setzen(proMonitor2) || setzen(proMonitor1)) {
                return true;
            }
            // Refused also when the manifest has declared it already: nothing more to do.
            return GetLastError() == ERROR_ACCESS_DENIED;
        }
        if (auto setzen = funktion<Bewusstsetzen>(L"shcore.dll", "SetProcessDpiAwareness")) {
            if (SUCCEEDED(setzen(prozessProMonitor))) {
                return true;
            }
        }
        auto system = funktion<Systembewusst>(L"user32.dll", "SetProcessDPIAware");
        return system && system();
    }();
    (void)erklaert;
}

UINT dichte(HWND fenster)
{
    static const auto lesen = funktion<Dichtelesen>(L"user32.dll", "GetDpiForWindow");
    if (lesen && fenster) {
        if (const UINT d = lesen(fenster)) {
            return d;
        }
    }
    HDC schirm = GetDC(nullptr);
    const int d = GetDeviceCaps(schirm, LOGPIXELSX);
    ReleaseDC(nullptr, schirm);
    return d > 0 ? static_cast<UINT>(d) : grunddichte;
}

Masstab::Masstab(UINT dichte)
    : dichte_(dichte ? dichte : grunddichte),
      s_(plot::Geraeteflaeche::gehalten(static_cast<double>(dichte_) / grunddichte))
{
}

int Masstab::operator()(int logisch) const { return plot::Geraeteflaeche::geraetemass(logisch, s_); }

modell::Rechteck Masstab::operator()(const modell::Rechteck& r) const
{
    return {(*this)(r.x), (*this)(r.y), (*this)(r.breite), (*this)(r.hoehe)};
}

HFONT fensterschrift(const Masstab& masstab, bool geglaettet)
{
    return CreateFontW(-masstab(11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, geglaettet ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE,
                       masstab.dichte() == grunddichte ? L"MS Sans Serif" : L"Microsoft Sans Serif");
}

} // namespace win32

#include "win32/dateiwahl.h"

#include <commdlg.h>

#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

Dateiwaehler& waehler()
{
    static Dateiwaehler w;
    return w;
}

} // namespace

void setzedateiwaehler(Dateiwaehler w) { waehler() = std::move(w); }

std::u16string speicherort(HWND besitzer, const Dateiwahl& wahl)
{
    if (waehler()) {
        return waehler()(wahl);
    }
    // The filter: the type's name, then its pattern (what stands in its brackets), each ended by
    // a null, and one more at the end.
    const std::u16string& typ = wahl.dateityp;
    const std::size_t auf = typ.rfind(u'(');
    const std::size_t zu = typ.rfind(u')');
    const std::u16string muster = auf != std::u16string::npos && zu != std::u16string::npos && zu > auf
                                      ? typ.substr(auf + 1, zu - auf - 1)
                                      : std::u16string(u"*.*");
    std::wstring filter = breit(typ);
    filter.push_back(L'\0');
    filter += breit(muster);
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    const std::size_t punkt = wahl.vorschlag.rfind(u'.');
    const std::wstring endung =
        punkt == std::u16string::npos ? std::wstring() : breit(wahl.vorschlag.substr(punkt + 1));
    const std::wstring titel = breit(wahl.titel);

    std::wstring datei = breit(wahl.vorschlag);
    datei.resize(32768, L'\0'); // room for a long path
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = besitzer;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = datei.data();
    ofn.nMaxFile = static_cast<DWORD>(datei.size());
    ofn.lpstrTitle = titel.c_str();
    ofn.lpstrDefExt = endung.empty() ? nullptr : endung.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameW(&ofn)) {
        return {};
    }
    datei.resize(datei.find(L'\0'));
    return u16(datei);
}

} // namespace win32

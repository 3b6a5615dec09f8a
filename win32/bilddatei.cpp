#include "win32/bilddatei.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <vector>

#include "win32/text.h"

namespace win32 {

using Microsoft::WRL::ComPtr;

namespace {

// COM for this thread while a file is encoded (a thread that has it already keeps it).
class Com {
public:
    Com() : ergebnis_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~Com()
    {
        if (SUCCEEDED(ergebnis_)) {
            CoUninitialize();
        }
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    // RPC_E_CHANGED_MODE: the thread has COM in the other model, which serves as well.
    bool bereit() const { return SUCCEEDED(ergebnis_) || ergebnis_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT ergebnis_;
};

bool kodieren(const std::wstring& pfad, int breite, int hoehe, const std::uint32_t* punkte)
{
    ComPtr<IWICImagingFactory> fabrik;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik)))) {
        return false;
    }
    ComPtr<IWICStream> strom;
    if (FAILED(fabrik->CreateStream(&strom)) ||
        FAILED(strom->InitializeFromFilename(pfad.c_str(), GENERIC_WRITE))) {
        return false;
    }
    ComPtr<IWICBitmapEncoder> kodierer;
    if (FAILED(fabrik->CreateEncoder(GUID_ContainerFormatPng, nullptr, &kodierer)) ||
        FAILED(kodierer->Initialize(strom.Get(), WICBitmapEncoderNoCache))) {
        return false;
    }
    ComPtr<IWICBitmapFrameEncode> rahmen;
    if (FAILED(kodierer->CreateNewFrame(&rahmen, nullptr)) || FAILED(rahmen->Initialize(nullptr)) ||
        FAILED(rahmen->SetSize(static_cast<UINT>(breite), static_cast<UINT>(hoehe)))) {
        return false;
    }
    // The encoder answers with the format it takes; only the asked-for one is written.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(rahmen->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) {
        return false;
    }
    const UINT zeile = static_cast<UINT>(breite) * 3;
    std::vector<BYTE> zeilen(static_cast<std::size_t>(zeile) * static_cast<std::size_t>(hoehe));
    BYTE* ziel = zeilen.data();
    for (int i = 0; i < breite * hoehe; ++i) {
        const std::uint32_t p = punkte[i];
        *ziel++ = static_cast<BYTE>(p);       // blue
        *ziel++ = static_cast<BYTE>(p >> 8);  // green
        *ziel++ = static_cast<BYTE>(p >> 16); // red
    }
    return SUCCEEDED(rahmen->WritePixels(static_cast<UINT>(hoehe), zeile, static_cast<UINT>(zeilen.size()),
                                         zeilen.data())) &&
           SUCCEEDED(rahmen->Commit()) && SUCCEEDED(kodierer->Commit()) && SUCCEEDED(strom->Commit(STGC_DEFAULT));
}

} // namespace

bool pngschreiben(const std::u16string& pfad, int breite, int hoehe, const std::uint32_t* punkte)
{
    const Com com;
    if (!com.bereit()) {
        return false;
    }
    return kodieren(breit(pfad), breite, hoehe, punkte);
}

bool dateischreiben(const std::u16string& pfad, std::string_view inhalt)
{
    const std::wstring datei = breit(pfad);
    HANDLE h =
        CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD geschrieben = 0;
    const bool ganz = WriteFile(h, inhalt.data(), static_cast<DWORD>(inhalt.size()), &geschrieben, nullptr) &&
                      geschrieben == inhalt.size();
    return CloseHandle(h) && ganz;
}

} // namespace win32

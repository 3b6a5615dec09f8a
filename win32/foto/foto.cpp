// Screenshots of the Windows edition under wine: starts the window maximised, optionally
// applies a few steps, and writes the window's client area, as the window itself painted it,
// as a 24-bit BMP file.
//
//   win32foto.exe ziel.bmp [tabelle] [ableitung] [rollen N] [wertetabelle] [info] [anleitung]
//
// wertetabelle: the context menu's switch "Wertetabelle zeigen", chosen at the menu's seam.

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "modell/elemente.h"
#include "modell/kontextmenue.h"
#include "win32/dib.h"
#include "win32/fenster.h"
#include "win32/kontextmenue.h"

namespace {

void abarbeiten(win32::Hauptfenster& f)
{
    for (int runde = 0; runde < 100; ++runde) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message != WM_QUIT) {
                f.verarbeiten(m);
            }
        }
        Sleep(20);
    }
}

bool speichern(const char* pfad, HWND fenster)
{
    RECT r{};
    GetClientRect(fenster, &r);
    const std::vector<std::uint32_t> punkte = win32::fensterbild(fenster, r.right, r.bottom);
    const std::vector<std::uint8_t> dib = win32::dibdaten(r.right, r.bottom, punkte.data());
    BITMAPFILEHEADER kopf{};
    kopf.bfType = 0x4D42;
    kopf.bfOffBits = sizeof(kopf) + sizeof(BITMAPINFOHEADER);
    kopf.bfSize = static_cast<DWORD>(sizeof(kopf) + dib.size());
    std::FILE* datei = std::fopen(pfad, "wb");
    if (!datei) {
        return false;
    }
    bool gut =
        std::fwrite(&kopf, sizeof(kopf), 1, datei) == 1 && std::fwrite(dib.data(), dib.size(), 1, datei) == 1;
    return std::fclose(datei) == 0 && gut;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(
            stderr,
            "Aufruf: win32foto ziel.bmp [tabelle] [ableitung] [rollen N] [wertetabelle] [info] [anleitung]\n");
        return 2;
    }
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    win32::Hauptfenster f(GetModuleHandleW(nullptr));
    f.zeigen();
    abarbeiten(f);
    for (int i = 2; i < argc; ++i) {
        const char* schritt = argv[i];
        if (std::strcmp(schritt, "ableitung") == 0) {
            SendMessageW(f.steuerelement(modell::Element::cbabl), BM_CLICK, 0, 0);
        } else if (std::strcmp(schritt, "tabelle") == 0) {
            SendMessageW(f.steuerelement(modell::Element::bnfunkt), BM_CLICK, 0, 0);
        } else if (std::strcmp(schritt, "rollen") == 0 && i + 1 < argc) {
            const int ziel = std::atoi(argv[++i]);
            HWND leiste = f.steuerelement(modell::Element::sbpos);
            while (GetScrollPos(leiste, SB_CTL) < ziel) {
                SendMessageW(GetParent(leiste), WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(leiste));
            }
        } else if (std::strcmp(schritt, "wertetabelle") == 0) {
            win32::setzemenuewaehler(
                [](HMENU, POINT) { return static_cast<UINT>(modell::Menuebefehl::wertetabelle); });
            HWND feld = f.steuerelement(modell::Element::pbzfeld);
            PostMessageW(feld, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
            PostMessageW(feld, WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
            abarbeiten(f);
            win32::setzemenuewaehler({});
        } else if (std::strcmp(schritt, "info") == 0) {
            SendMessageW(f.fenster(), WM_COMMAND, static_cast<WPARAM>(modell::Element::Info1), 0);
        } else if (std::strcmp(schritt, "anleitung") == 0) {
            SendMessageW(f.fenster(), WM_COMMAND, static_cast<WPARAM>(modell::Element::Anleitung1), 0);
        }
        abarbeiten(f);
    }
    return speichern(argv[1], f.fenster()) ? 0 : 1;
}

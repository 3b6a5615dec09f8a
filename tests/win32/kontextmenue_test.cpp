// The context menu of the Windows edition's plot field and scroll bar: opened by a right click
// and by the keyboard through the message queue, the picture and the table on the clipboard,
// saving through the save dialog's seam, and the switches in the picture. The popup and the
// dialog are replaced by choosers that see what they would show; one test goes through the real
// popup, one through the real dialog.

#include <windows.h>

#include <dlgs.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tables/wertetabellen.h"
#include "win32/dateiwahl.h"
#include "win32/kontextmenue.h"
#include "win32test.h"

namespace win32test {
namespace {

using Microsoft::WRL::ComPtr;

const std::vector<std::u16string> programmeintraege = {
    u"Bild kopieren",   u"Bild als PNG speichern …", u"Bild als SVG speichern …", u"Wertetabelle kopieren", u"",
    u"Tangente zeigen", u"Ableitung f′ zeigen",      u"Steigungsdreieck zeigen",  u"Wertetabelle zeigen"};
const std::vector<std::u16string> rollleisteneintraege = {u"", u"Linker Rand",           u"Rechter Rand",
                                                          u"", u"Eine Seite nach links", u"Eine Seite nach rechts",
                                                          u"", u"Nach links scrollen",   u"Nach rechts scrollen"};

std::vector<std::u16string> mitrollleiste()
{
    std::vector<std::u16string> alle = programmeintraege;
    alle.insert(alle.end(), rollleisteneintraege.begin(), rollleisteneintraege.end());
    return alle;
}

// A popup as the user would see it: the entries' texts ("" for a separator), those checked,
// and where it opened.
struct Menuebild {
    std::vector<std::u16string> texte;
    std::vector<std::u16string> an;
    POINT ort{};
    // Where the plot field's and the scroll bar's client areas began on the screen while the menu
    // was open: the window manager may still move a window that was just shown, so a place taken
    // after the menu can be another than the one the program saw.
    POINT feld{};
    POINT leiste{};
};

Menuebild lesen(HMENU menue, POINT ort)
{
    Menuebild bild;
    bild.ort = ort;
    const int n = GetMenuItemCount(menue);
    for (int i = 0; i < n; ++i) {
        MENUITEMINFOW eintrag{};
        eintrag.cbSize = sizeof(eintrag);
        eintrag.fMask = MIIM_FTYPE | MIIM_STATE;
        GetMenuItemInfoW(menue, static_cast<UINT>(i), TRUE, &eintrag);
        wchar_t text[128] = {};
        if (!(eintrag.fType & MFT_SEPARATOR)) {
            GetMenuStringW(menue, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        }
        const std::u16string t(text, text + std::wcslen(text));
        bild.texte.push_back(t);
        if (eintrag.fState & MFS_CHECKED) {
            bild.an.push_back(t);
        }
    }
    return bild;
}

// A folder of its own under the temporary folder, removed with what it holds.
class Ordner {
public:
    Ordner()
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        const std::wstring name = std::wstring(temp) + L"ableitung-menue-" +
                                  std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(GetTickCount64());
        pfad_ = std::u16string(name.begin(), name.end());
        CreateDirectoryW(breit(pfad_).c_str(), nullptr);
    }
    ~Ordner()
    {
        for (const std::u16string& d : dateien_) {
            DeleteFileW(breit(d).c_str());
        }
        RemoveDirectoryW(breit(pfad_).c_str());
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    std::u16string datei(std::u16string_view name)
    {
        dateien_.push_back(pfad_ + u"\\" + std::u16string(name));
        return dateien_.back();
    }
    static std::wstring breit(const std::u16string& t) { return std::wstring(t.begin(), t.end()); }

private:
    std::u16string pfad_;
    std::vector<std::u16string> dateien_;
};

bool gibtes(const std::u16string& pfad)
{
    return GetFileAttributesW(Ordner::breit(pfad).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string inhalt(const std::u16string& pfad)
{
    std::ifstream datei(std::filesystem::path(Ordner::breit(pfad)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// A PNG file decoded by Windows Imaging Component: its size and its pixels as 0xRRGGBB.
struct Gelesen {
    UINT breite = 0;
    UINT hoehe = 0;
    std::vector<std::uint32_t> punkte;
};

Gelesen pnglesen(const std::u16string& pfad)
{
    Gelesen g;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        ComPtr<IWICImagingFactory> fabrik;
        ComPtr<IWICBitmapDecoder> leser;
        ComPtr<IWICBitmapFrameDecode> rahmen;
        ComPtr<IWICFormatConverter> wandler;
        GUID behaelter{};
        if (SUCCEEDED(
                CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik))) &&
            SUCCEEDED(fabrik->CreateDecoderFromFilename(Ordner::breit(pfad).c_str(), nullptr, GENERIC_READ,
                                                        WICDecodeMetadataCacheOnDemand, &leser)) &&
            SUCCEEDED(leser->GetContainerFormat(&behaelter)) && IsEqualGUID(behaelter, GUID_ContainerFormatPng) &&
            SUCCEEDED(leser->GetFrame(0, &rahmen)) && SUCCEEDED(rahmen->GetSize(&g.breite, &g.hoehe)) &&
            SUCCEEDED(fabrik->CreateFormatConverter(&wandler)) &&
            SUCCEEDED(wandler->Initialize(rahmen.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                          nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
            g.punkte.resize(static_cast<std::size_t>(g.breite) * g.hoehe);
            if (FAILED(wandler->CopyPixels(nullptr, g.breite * 4, static_cast<UINT>(g.punkte.size() * 4),
                                           reinterpret_cast<BYTE*>(g.punkte.data())))) {
                g.punkte.clear();
            }
            for (auto& p : g.punkte) {
                p &= 0xFFFFFFu;
            }
        }
    }
    CoUninitialize();
    return g;
}

// An XML document read just far enough: every tag nested and closed, the root's name and
// attributes, and the text of each element of a name.
struct Xmlbild {
    bool wohlgeformt = false;
    std::string wurzel;
    std::map<std::string, std::string> wurzelattribute;
    std::vector<std::string> texte; // of the elements named `textname`
};

Xmlbild xmllesen(const std::string& xml, const std::string& textname)
{
    Xmlbild bild;
    std::vector<std::string> offen;
    std::size_t i = 0;
    std::size_t textbeginn = std::string::npos;
    bool wurzelgesehen = false;
    while ((i = xml.find('<', i)) != std::string::npos) {
        const std::size_t ende = xml.find('>', i);
        if (ende == std::string::npos) {
            return bild;
        }
        const std::string tag = xml.substr(i + 1, ende - i - 1);
        if (!tag.empty() && tag[0] == '/') {
            const std::string name = tag.substr(1);
            if (offen.empty() || offen.back() != name) {
                return bild;
            }
            if (name == textname && textbeginn != std::string::npos) {
                bild.texte.push_back(xml.substr(textbeginn, i - textbeginn));
            }
            offen.pop_back();
        } else if (!tag.empty() && tag[0] != '?' && tag[0] != '!') {
            const bool leer = tag.back() == '/';
            std::istringstream teile(leer ? tag.substr(0, tag.size() - 1) : tag);
            std::string name;
            teile >> name;
            if (!wurzelgesehen) {
                wurzelgesehen = true;
                bild.wurzel = name;
                std::string attribut;
                while (teile >> attribut) {
                    const std::size_t gleich = attribut.find("=\"");
                    if (gleich != std::string::npos && attribut.back() == '"') {
                        bild.wurzelattribute[attribut.substr(0, gleich)] =
                            attribut.substr(gleich + 2, attribut.size() - gleich - 3);
                    }
                }
            } else if (offen.empty()) {
                return bild; // a second root
            }
            if (!leer) {
                offen.push_back(name);
                textbeginn = ende + 1;
            }
        }
        i = ende + 1;
    }
    bild.wohlgeformt = wurzelgesehen && offen.empty();
    return bild;
}

class Kontextmenue : public Fenstertest {
protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        win32::setzemenuewaehler([this](HMENU menue, POINT ort) {
            menues.push_back(lesen(menue, ort));
            ClientToScreen(h(Element::pbzfeld), &menues.back().feld);
            ClientToScreen(h(Element::sbpos), &menues.back().leiste);
            return wahl.empty() ? 0u : eintragskennung(menue, wahl);
        });
        win32::setzedateiwaehler([this](const win32::Dateiwahl& w) {
            anfragen.push_back(w);
            return antwort;
        });
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    void TearDown() override
    {
        win32::setzemenuewaehler({});
        win32::setzedateiwaehler({});
        Fenstertest::TearDown();
    }

    // A right click into the window, at a place of its client area.
    void rechtsklick(HWND ziel, POINT ort)
    {
        PostMessageW(ziel, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(ort.x, ort.y));
        PostMessageW(ziel, WM_RBUTTONUP, 0, MAKELPARAM(ort.x, ort.y));
        abarbeiten();
    }
    // The plot field's menu by a right click, `eintrag` chosen ("" for none); the menu seen.
    Menuebild feldmenue(std::u16string_view eintrag)
    {
        wahl = std::u16string(eintrag);
        const std::size_t vorher = menues.size();
        rechtsklick(h(Element::pbzfeld), POINT{s(300), s(200)});
        EXPECT_EQ(menues.size(), vorher + 1);
        return menues.size() > vorher ? menues.back() : Menuebild{};
    }
    // F10 as Windows sends it: a system key.
    void umschaltf10()
    {
        BYTE zustand[256] = {};
        GetKeyboardState(zustand);
        zustand[VK_SHIFT] = 0x80;
        SetKeyboardState(zustand);
        const UINT scan = MapVirtualKeyW(VK_F10, MAPVK_VK_TO_VSC);
        PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F10, static_cast<LPARAM>(1 | (scan << 16)));
        abarbeiten();
        PostMessageW(GetFocus(), WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
        abarbeiten();
        zustand[VK_SHIFT] = 0;
        SetKeyboardState(zustand);
    }
    void tabellenbefehl(std::u16string_view a, std::u16string_view b, std::u16string_view c)
    {
        setzetext(Element::eka, a);
        setzetext(Element::ekb, b);
        setzetext(Element::ekc, c);
        klicken(h(Element::bnfunkt));
    }
    // A picture with every colour of the plot, so that a channel mixed up shows: f(x) = x^2 in
    // black, its difference quotients in green, the tangent in red, the marker in blue.
    void buntesbild()
    {
        SendMessageW(h(Element::cbabl), BM_CLICK, 0, 0);
        tabellenbefehl(u"1", u"0", u"0");
        HWND leiste = h(Element::sbpos);
        for (int i = 0; i < 300; ++i) {
            SendMessageW(GetParent(leiste), WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(leiste));
        }
        feldmenue(u"Tangente zeigen");
        const std::vector<std::uint32_t> bild = feldbild();
        for (std::uint32_t farbe : {0x000000u, 0x008000u, 0xFF0000u, 0x0000FFu}) {
            ASSERT_TRUE(std::find(bild.begin(), bild.end(), farbe) != bild.end()) << std::hex << farbe;
        }
    }
    std::vector<std::uint32_t> gezeigt() const
    {
        const win32::Zeichenfeld& feld = fenster->zeichenfeld();
        std::vector<std::uint32_t> bild(feld.bild(), feld.bild() + feld.breite() * feld.hoehe());
        for (auto& p : bild) {
            p &= 0xFFFFFFu;
        }
        return bild;
    }
    std::vector<std::u16string> fehlertexte() const
    {
        std::vector<std::u16string> t;
        for (const win32::Meldung& m : meldungen) {
            if (m.art == win32::Meldungsart::fehler) {
                t.push_back(m.text);
            }
        }
        return t;
    }

    std::vector<Menuebild> menues;
    std::u16string wahl;
    std::vector<win32::Dateiwahl> anfragen;
    std::u16string antwort;
};

bool hatfarbe(const std::vector<std::uint32_t>& bild, std::uint32_t farbe)
{
    for (std::uint32_t p : bild) {
        if (p == farbe) {
            return true;
        }
    }
    return false;
}

TEST_F(Kontextmenue, MitDerMausAufDemFeld)
{
    const Menuebild menue = feldmenue(u"Tangente zeigen");
    EXPECT_EQ(menue.texte, programmeintraege);
    EXPECT_TRUE(menue.an.empty());
    // At the place of the click.
    EXPECT_EQ(menue.ort.x, menue.feld.x + s(300));
    EXPECT_EQ(menue.ort.y, menue.feld.y + s(200));
    // The switch chosen is checked the next time; closing the menu changes nothing.
    const Menuebild wieder = feldmenue(u"");
    EXPECT_EQ(wieder.an, std::vector<std::u16string>{u"Tangente zeigen"});
    EXPECT_EQ(feldmenue(u"").an, std::vector<std::u16string>{u"Tangente zeigen"});
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, RechtsklickAufDieRollleisteGibtDasProgrammMenueMitIhrenEintraegen)
{
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    for (int i = 0; i < 3; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(GetScrollPos(leiste, SB_CTL), 3);
    wahl = u"Rechter Rand";
    rechtsklick(leiste, POINT{s(100), s(8)});
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_EQ(menues[0].texte, mitrollleiste());
    EXPECT_EQ(GetScrollPos(leiste, SB_CTL), 600);
    RECT em{};
    GetWindowRect(h(Element::em), &em);
    RECT gruppe{};
    GetWindowRect(GetParent(h(Element::em)), &gruppe);
    EXPECT_EQ(em.left - gruppe.left, s(600)); // the pass for the new position ran
}

TEST_F(Kontextmenue, MitDerTastaturAufDerRollleiste)
{
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    ASSERT_EQ(fokus(), Element::sbpos);
    struct Fall {
        const char* name;
        bool f10; // Shift+F10, else the menu key
        std::u16string eintrag;
        int position;
    };
    const Fall faelle[] = {
        {"Umschalt+F10, rechter Rand", true, u"Rechter Rand", 600},
        {"Menuetaste, Schritt links", false, u"Nach links scrollen", 599},
        {"Menuetaste, Seite links", false, u"Eine Seite nach links", 598},
        {"Umschalt+F10, Schritt rechts", true, u"Nach rechts scrollen", 599},
        {"Menuetaste, linker Rand", false, u"Linker Rand", 0},
    };
    RECT r{};
    GetClientRect(leiste, &r);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        menues.clear();
        wahl = fall.eintrag;
        if (fall.f10) {
            umschaltf10();
        } else {
            taste(VK_APPS);
        }
        ASSERT_EQ(menues.size(), 1u); // once, not again for the key's release
        EXPECT_EQ(menues[0].texte, mitrollleiste());
        EXPECT_EQ(menues[0].ort.x, menues[0].leiste.x + r.right / 2);
        EXPECT_EQ(menues[0].ort.y, menues[0].leiste.y + r.bottom / 2);
        EXPECT_EQ(GetScrollPos(leiste, SB_CTL), fall.position);
        EXPECT_EQ(fokus(), Element::sbpos);
        // F10's release did not put the window into its menu bar.
        GUITHREADINFO faden{};
        faden.cbSize = sizeof(faden);
        GetGUIThreadInfo(0, &faden);
        EXPECT_FALSE(faden.flags & GUI_INMENUMODE);
    }

    // Other keys open nothing, and the keys open nothing where the focus is elsewhere.
    menues.clear();
    taste(VK_APPS, true);
    BYTE zustand[256] = {};
    GetKeyboardState(zustand);
    zustand[VK_CONTROL] = 0x80;
    SetKeyboardState(zustand);
    taste(VK_F10, true);
    zustand[VK_CONTROL] = 0;
    SetKeyboardState(zustand);
    EXPECT_TRUE(menues.empty());
    // (Shift+F10's release there would put the window into its menu bar, as Windows does.)
    klicken(h(Element::cbabl));
    ASSERT_EQ(fokus(), Element::cbabl);
    taste(VK_APPS);
    EXPECT_TRUE(menues.empty());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, BildKopierenMitDerDichteDesFensters)
{
    buntesbild();
    feldmenue(u"Bild kopieren");
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE daten = GetClipboardData(CF_DIB);
    ASSERT_NE(daten, nullptr);
    const auto* kopf = static_cast<const BITMAPINFOHEADER*>(GlobalLock(daten));
    ASSERT_NE(kopf, nullptr);
    const SIZE_T groesse = GlobalSize(daten);
    EXPECT_EQ(kopf->biWidth, s(600));
    EXPECT_EQ(std::abs(kopf->biHeight), s(400));
    EXPECT_EQ(kopf->biCompression, static_cast<DWORD>(BI_RGB));
    ASSERT_TRUE(kopf->biBitCount == 24 || kopf->biBitCount == 32) << kopf->biBitCount;
    // The rows as a DIB holds them (bottom up for a positive height, padded to 4 bytes).
    const int breite = kopf->biWidth;
    const int hoehe = std::abs(kopf->biHeight);
    const int bytes = kopf->biBitCount / 8;
    const std::size_t zeile = (static_cast<std::size_t>(breite) * bytes + 3) / 4 * 4;
    ASSERT_GE(groesse, kopf->biSize + zeile * hoehe);
    const auto* punkte = reinterpret_cast<const std::uint8_t*>(kopf) + kopf->biSize;
    std::vector<std::uint32_t> kopiert;
    for (int y = 0; y < hoehe; ++y) {
        const std::uint8_t* z = punkte + zeile * static_cast<std::size_t>(kopf->biHeight > 0 ? hoehe - 1 - y : y);
        for (int x = 0; x < breite; ++x) {
            const std::uint8_t* p = z + static_cast<std::size_t>(x) * bytes;
            kopiert.push_back(static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 |
                              p[0]);
        }
    }
    GlobalUnlock(daten);
    CloseClipboard();
    EXPECT_TRUE(kopiert == feldbild());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, WertetabelleKopieren)
{
    tabellenbefehl(u"1", u"0", u"0");
    feldmenue(u"Wertetabelle kopieren");
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE daten = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(daten, nullptr);
    const std::wstring text(static_cast<const wchar_t*>(GlobalLock(daten)));
    GlobalUnlock(daten);
    CloseClipboard();
    std::vector<std::wstring> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find(L"\r\n", anfang)) != std::wstring::npos; anfang = ende + 2) {
        zeilen.push_back(text.substr(anfang, ende - anfang));
    }
    EXPECT_EQ(text.substr(anfang), L"");                 // nothing after the last line end
    ASSERT_EQ(zeilen.size(), 602u);                      // the header and 601 samples
    EXPECT_EQ(text.find(L'\n'), text.find(L"\r\n") + 1); // no bare line feeds
    const std::wstring komma(1, trenner());
    EXPECT_EQ(zeilen[0], L"x\tf(x)\tDifferenzenquotient");
    EXPECT_EQ(zeilen[1], L"-3\t9\t");
    EXPECT_EQ(zeilen[2].substr(0, 6), L"-2" + komma + L"99\t");
    EXPECT_EQ(zeilen[601].substr(0, 4), L"3\t9\t");
    EXPECT_EQ(std::count(zeilen[601].begin(), zeilen[601].end(), L'\t'), 2);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, AlsPngSpeichernIstDasBildWieGezeigt)
{
    Ordner ordner;
    buntesbild();
    antwort = ordner.datei(u"Blatt.png");
    feldmenue(u"Bild als PNG speichern …");
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].titel, u"Bild als PNG speichern");
    EXPECT_EQ(anfragen[0].vorschlag, u"Ableitung.png");
    EXPECT_EQ(anfragen[0].dateityp, u"PNG-Bild (*.png)");
    const Gelesen png = pnglesen(antwort);
    EXPECT_EQ(png.breite, static_cast<UINT>(s(600)));
    EXPECT_EQ(png.hoehe, static_cast<UINT>(s(400)));
    EXPECT_TRUE(png.punkte == gezeigt());
    EXPECT_TRUE(png.punkte == feldbild());
    EXPECT_TRUE(meldungen.empty());

    // Cancelled: nothing written, nothing said.
    antwort.clear();
    feldmenue(u"Bild als PNG speichern …");
    EXPECT_EQ(anfragen.size(), 2u);
    EXPECT_TRUE(meldungen.empty());

    // A file that cannot be written is reported.
    antwort = ordner.datei(u"fehlt\\Blatt.png");
    feldmenue(u"Bild als PNG speichern …");
    EXPECT_EQ(fehlertexte(),
              std::vector<std::u16string>{u"Die Datei „" + antwort + u"“ konnte nicht gespeichert werden."});
    EXPECT_FALSE(gibtes(antwort));
}

TEST_F(Kontextmenue, AlsSvgSpeichernGibtEinLesbaresSvg)
{
    Ordner ordner;
    tabellenbefehl(u"1", u"0", u"0");
    antwort = ordner.datei(u"Blatt.svg");
    feldmenue(u"Bild als SVG speichern …");
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].titel, u"Bild als SVG speichern");
    EXPECT_EQ(anfragen[0].vorschlag, u"Ableitung.svg");
    EXPECT_EQ(anfragen[0].dateityp, u"SVG-Bild (*.svg)");
    Xmlbild svg = xmllesen(inhalt(antwort), "text");
    EXPECT_TRUE(svg.wohlgeformt);
    EXPECT_EQ(svg.wurzel, "svg");
    EXPECT_EQ(svg.wurzelattribute["width"], "600");
    EXPECT_EQ(svg.wurzelattribute["height"], "400");
    EXPECT_EQ(svg.texte.size(), 4u); // the axes' labels
    EXPECT_TRUE(meldungen.empty());

    // A pass that fails gives no file but its failure; an unwritable path is reported.
    setzetext(Element::etdx, u"abc");
    const std::u16string fehler = ordner.datei(u"Fehler.svg");
    antwort = fehler;
    feldmenue(u"Bild als SVG speichern …");
    EXPECT_FALSE(gibtes(fehler));
    EXPECT_EQ(fehlertexte(), std::vector<std::u16string>{u"'abc' ist kein gültiger Gleitkommawert."});
    meldungen.clear();
    setzetext(Element::etdx, u"1");
    antwort = ordner.datei(u"fehlt\\Blatt.svg");
    feldmenue(u"Bild als SVG speichern …");
    EXPECT_EQ(fehlertexte(),
              std::vector<std::u16string>{u"Die Datei „" + antwort + u"“ konnte nicht gespeichert werden."});
}

TEST_F(Kontextmenue, SchalterAendernDasBildUndAlleAusGibtDasBildVonHeute)
{
    constexpr std::uint32_t rot = 0xFF0000;
    tabellenbefehl(u"1", u"0", u"0");
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    taste(VK_END);
    for (int i = 0; i < 200; ++i) {
        taste(VK_LEFT);
    }
    ASSERT_EQ(GetScrollPos(leiste, SB_CTL), 400);
    const std::vector<std::uint32_t> heute = feldbild();
    EXPECT_EQ(mitdemraster(heute).abweichend, 0);
    EXPECT_FALSE(hatfarbe(heute, rot));

    const std::u16string schalter[] = {u"Tangente zeigen", u"Ableitung f′ zeigen", u"Steigungsdreieck zeigen"};
    for (const std::u16string& b : schalter) {
        SCOPED_TRACE(utf8(b));
        feldmenue(b);
        const std::vector<std::uint32_t> an = feldbild();
        EXPECT_FALSE(an == heute);
        if (b != schalter[2]) {
            EXPECT_TRUE(hatfarbe(an, rot)); // the tangent and f' are red
        }
        feldmenue(b);
        EXPECT_TRUE(feldbild() == heute);
    }
    for (const std::u16string& b : schalter) {
        feldmenue(b);
    }
    EXPECT_FALSE(feldbild() == heute);
    EXPECT_EQ(feldmenue(u"").an, std::vector<std::u16string>(std::begin(schalter), std::end(schalter)));
    for (const std::u16string& b : schalter) {
        feldmenue(b);
    }
    EXPECT_TRUE(feldbild() == heute);
    EXPECT_TRUE(meldungen.empty());
}

// The popup itself, with its modal loop: keys chosen once it is open, from a timer that the
// loop serves, pick "Wertetabelle kopieren" (Down to the first entry, three more, Enter). Should
// the popup not take them, the timer closes it after half a minute and the clipboard stays empty.
namespace echt {
int takte = 0;
void CALLBACK takt(HWND, UINT, UINT_PTR kennung, DWORD)
{
    ++takte;
    HWND menue = FindWindowW(L"#32768", nullptr);
    if (menue && IsWindowVisible(menue) && takte < 300) {
        for (int i = 0; i < 4; ++i) {
            PostMessageW(menue, WM_KEYDOWN, VK_DOWN, 0);
        }
        PostMessageW(menue, WM_KEYDOWN, VK_RETURN, 0);
        KillTimer(nullptr, kennung);
    } else if (takte >= 300) {
        EndMenu();
        KillTimer(nullptr, kennung);
    }
}
} // namespace echt

TEST_F(Kontextmenue, DasEchteMenueNimmtDieWahlDerTastatur)
{
    win32::setzemenuewaehler({});
    tabellenbefehl(u"1", u"0", u"0");
    echt::takte = 0;
    const UINT_PTR zeitgeber = SetTimer(nullptr, 0, 100, echt::takt);
    ASSERT_NE(zeitgeber, 0u);
    rechtsklick(h(Element::pbzfeld), POINT{s(300), s(200)});
    KillTimer(nullptr, zeitgeber);
    EXPECT_LT(echt::takte, 300);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE daten = GetClipboardData(CF_UNICODETEXT);
    const std::wstring text = daten ? std::wstring(static_cast<const wchar_t*>(GlobalLock(daten))) : L"";
    if (daten) {
        GlobalUnlock(daten);
    }
    CloseClipboard();
    EXPECT_EQ(text.substr(0, 30), L"x\tf(x)\tDifferenzenquotient\r\n-3");
    EXPECT_TRUE(meldungen.empty());
}

// Windows' own "save as" dialog: once it is open (found by its caption), a timer that its
// modal loop serves types a name without a suffix and presses "Speichern"; after half a minute
// it would cancel instead.
namespace dialog {
int takte = 0;
std::wstring name;
void CALLBACK takt(HWND, UINT, UINT_PTR kennung, DWORD)
{
    ++takte;
    HWND fenster = FindWindowW(L"#32770", L"Bild als PNG speichern");
    if (fenster && IsWindowVisible(fenster)) {
        const bool aufgeben = takte >= 300;
        if (!aufgeben) {
            SetDlgItemTextW(fenster, cmb13, name.c_str());
        }
        const int knopf = aufgeben ? IDCANCEL : IDOK;
        PostMessageW(fenster, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(fenster, knopf)));
        KillTimer(nullptr, kennung);
    }
}
} // namespace dialog

TEST_F(Kontextmenue, DerEchteDialogGibtEinemNamenDieEndungDesVorschlags)
{
    win32::setzedateiwaehler({});
    Ordner ordner;
    buntesbild();
    const std::u16string ohne = ordner.datei(u"Blatt");
    const std::u16string mit = ordner.datei(u"Blatt.png");
    dialog::takte = 0;
    dialog::name = Ordner::breit(ohne);
    const UINT_PTR zeitgeber = SetTimer(nullptr, 0, 100, dialog::takt);
    ASSERT_NE(zeitgeber, 0u);
    feldmenue(u"Bild als PNG speichern …");
    KillTimer(nullptr, zeitgeber);
    EXPECT_LT(dialog::takte, 300);
    EXPECT_FALSE(gibtes(ohne));
    const Gelesen png = pnglesen(mit);
    EXPECT_EQ(png.breite, static_cast<UINT>(s(600)));
    EXPECT_TRUE(png.punkte == gezeigt());
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
} // namespace win32test

// The Windows edition's side of the comparison run: replays a list of user actions on the real
// window under wine and prints its state after each, one JSON object per line, in the form of
// tests/vergleich/vergleichslauf (the Qt window's side), so that the two can be compared line by
// line.
//
// Usage: win32vergleichslauf --trenner ,|. [--auslassen x,y,b,h;...] aktionen.jsonl
// The decimal symbol comes from the regional settings (wine takes them from LC_ALL); --trenner
// names the one expected, and the run stops when the window has another. Every message is
// answered at once (the recorder at the seam stands in for the boxes), and so is the context
// menu of {"a":"schalter","n":0..3}: a right click at (10, 390) of the plot field, where no
// panel covers it, then the switch's entry chosen at the menu's seam. The labels of the
// switches ("zusatztexte") are listed and left out of the picture as the Qt side does. A key
// goes to the scroll bar or the value table while it has the focus. While the value table is
// shown, "tabelle" holds what its list view shows: the selected row, the second mark (or -1),
// the column headers and the texts of the selected row, as the Qt side writes them.

#include <windows.h>

#include <bcrypt.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gemeinsam/beschriftungen.h"
#include "modell/elemente.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"
#include "win32/fenster.h"
#include "win32/kontextmenue.h"
#include "win32/meldungen.h"

namespace {

using modell::Element;

[[noreturn]] void abbrechen(const std::string& grund)
{
    std::fprintf(stderr, "win32vergleichslauf: %s\n", grund.c_str());
    std::exit(2);
}

std::string utf8(std::u16string_view text)
{
    const std::wstring w(text.begin(), text.end());
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::u16string u16aus(const std::string& text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), w.data(), n);
    return std::u16string(w.begin(), w.end());
}

// One action line: a flat JSON object of strings and booleans.
std::map<std::string, std::string> aktionlesen(const std::string& zeile)
{
    std::map<std::string, std::string> werte;
    std::size_t i = 0;
    const auto leer = [&] {
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) {
            ++i;
        }
    };
    const auto zeichenkette = [&] {
        if (zeile[i] != '"') {
            abbrechen("Zeichenkette erwartet: " + zeile);
        }
        ++i;
        std::u16string text;
        std::string roh;
        while (i < zeile.size() && zeile[i] != '"') {
            if (zeile[i] == '\\') {
                text += u16aus(roh);
                roh.clear();
                const char c = zeile[++i];
                if (c == 'u') {
                    text += static_cast<char16_t>(std::stoul(zeile.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else {
                    text += c == 'n' ? u'\n' : c == 't' ? u'\t' : c == 'r' ? u'\r' : static_cast<char16_t>(c);
                }
                ++i;
            } else {
                roh += zeile[i++];
            }
        }
        text += u16aus(roh);
        ++i;
        return utf8(text);
    };
    leer();
    if (zeile[i++] != '{') {
        abbrechen("kein Objekt: " + zeile);
    }
    for (;;) {
        leer();
        if (zeile[i] == '}') {
            break;
        }
        const std::string name = zeichenkette();
        leer();
        ++i; // ':'
        leer();
        if (zeile[i] == '"') {
            werte[name] = zeichenkette();
        } else {
            const std::size_t ende = zeile.find_first_of(",}", i);
            werte[name] = zeile.substr(i, ende - i);
            i = ende;
        }
        leer();
        if (zeile[i] == ',') {
            ++i;
        }
    }
    return werte;
}

std::string json(std::u16string_view text)
{
    std::string s = "\"";
    for (unsigned char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
            s += puffer;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

class Sha256 {
public:
    Sha256()
    {
        BCryptOpenAlgorithmProvider(&algorithmus_, BCRYPT_SHA256_ALGORITHM, nullptr, 0);
        BCryptCreateHash(algorithmus_, &hash_, nullptr, 0, nullptr, 0, 0);
    }
    ~Sha256()
    {
        BCryptDestroyHash(hash_);
        BCryptCloseAlgorithmProvider(algorithmus_, 0);
    }
    void dazu(const void* daten, std::size_t laenge)
    {
        BCryptHashData(hash_, static_cast<PUCHAR>(const_cast<void*>(daten)), static_cast<ULONG>(laenge), 0);
    }
    std::string hex()
    {
        unsigned char wert[32];
        BCryptFinishHash(hash_, wert, 32, 0);
        std::string s;
        for (unsigned char c : wert) {
            char puffer[3];
            std::snprintf(puffer, sizeof puffer, "%02x", c);
            s += puffer;
        }
        return s;
    }

private:
    BCRYPT_ALG_HANDLE algorithmus_ = nullptr;
    BCRYPT_HASH_HANDLE hash_ = nullptr;
};

class Lauf {
public:
    Lauf(win32::Hauptfenster& f, std::vector<RECT> auslassen) : f_(f), auslassen_(std::move(auslassen))
    {
        win32::setzemeldungsempfaenger([this](const win32::Meldung& m) { meldungen_.push_back(m); });
        win32::setzemenuewaehler([this](HMENU, POINT) { return std::exchange(menuewahl_, 0u); });
        // After each paint of the plot field whose pass completed (the picture shown changed),
        // the labels of that pass.
        SetWindowSubclass(f_.steuerelement(Element::pbzfeld), feldfunktion, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~Lauf()
    {
        RemoveWindowSubclass(f_.steuerelement(Element::pbzfeld), feldfunktion, 0);
        win32::setzemenuewaehler({});
        win32::setzemeldungsempfaenger({});
    }

    void abarbeiten()
    {
        for (int runde = 0; runde < 4; ++runde) {
            MSG m;
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                if (m.message != WM_QUIT) {
                    f_.verarbeiten(m);
                }
            }
        }
    }

    void ausfuehren(std::map<std::string, std::string>& a)
    {
        const std::string& art = a["a"];
        if (art == "tippen") {
            tippen(a["ziel"], u16aus(a["text"]));
        } else if (art == "klick") {
            klick(a["ziel"]);
        } else if (art == "enter") {
            const Element fokus = f_.element(GetFocus());
            if (fokus != Element::Memo1 && fokus != Element::Memo3 && fokus != Element::Button1) {
                taste(VK_RETURN, false);
            }
        } else if (art == "tab") {
            taste(VK_TAB, a["rueck"] == "true");
        } else if (art == "taste") {
            static const std::map<std::string, UINT> tasten = {
                {"ArrowRight", VK_RIGHT}, {"ArrowLeft", VK_LEFT}, {"ArrowDown", VK_DOWN}, {"ArrowUp", VK_UP},
                {"PageDown", VK_NEXT},    {"PageUp", VK_PRIOR},   {"Home", VK_HOME},      {"End", VK_END}};
            const auto it = tasten.find(a["taste"]);
            if (it == tasten.end()) {
                abbrechen("unbekannte Taste " + a["taste"]);
            }
            if (GetFocus() == f_.steuerelement(Element::sbpos) ||
                GetFocus() == f_.steuerelement(Element::sgwerte)) {
                taste(it->second, false);
            }
        } else if (art == "schalter") {
            schalter(std::atoi(a["n"].c_str()));
        } else {
            abbrechen("unbekannte Aktion " + art);
        }
        abarbeiten();
    }

    std::string zustand(std::size_t vorher, long schritt) const
    {
        std::string z = "{";
        const auto feld = [&](const char* name, const std::string& wert) {
            if (z.size() > 1) {
                z += ',';
            }
            z += '"';
            z += name;
            z += "\":";
            z += wert;
        };
        HWND em = f_.steuerelement(Element::em);
        RECT r{};
        GetWindowRect(em, &r);
        MapWindowPoints(nullptr, GetParent(em), reinterpret_cast<POINT*>(&r), 2);
        feld("em", json(text(Element::em)));
        feld("emLinks", std::to_string(r.left));
        feld("feldsichtbar", sichtbar(Element::pbzfeld));
        const Element fokus = f_.element(GetFocus());
        feld("fokus", fokus == Element::keines ? "null" : json(modell::name(fokus)));
        std::string texte = "{";
        for (Element e : {Element::eka, Element::ekb, Element::ekc, Element::ekd, Element::eke, Element::etdx}) {
            texte += (texte.size() > 1 ? "," : "") + json(modell::name(e)) + ":" + json(text(e));
        }
        feld("texte", texte + "}");
        std::string teile = "{";
        for (Element e : {Element::ekd, Element::eke, Element::gbhilfe, Element::gbinfo}) {
            teile += (teile.size() > 1 ? "," : "") + json(modell::name(e)) + ":" + sichtbar(e);
        }
        feld("sichtbar", teile + "}");
        int art = 0;
        for (int i = 0; i < 3; ++i) {
            art = SendMessageW(f_.auswahl(i), BM_GETCHECK, 0, 0) == BST_CHECKED ? i : art;
        }
        feld("art", std::to_string(art));
        feld("cbabl",
             SendMessageW(f_.steuerelement(Element::cbabl), BM_GETCHECK, 0, 0) == BST_CHECKED ? "true" : "false");
        feld("sbpos", std::to_string(GetScrollPos(f_.steuerelement(Element::sbpos), SB_CTL)));
        std::string liste = "[";
        for (std::size_t i = vorher; i < meldungen_.size(); ++i) {
            const win32::Meldung& m = meldungen_[i];
            liste += (liste.size() > 1 ? "," : "") + std::string("[\"") +
                     (m.art == win32::Meldungsart::information ? "information" : "fehler") + "\"," + json(m.text) +
                     "]";
        }
        feld("meldungen", liste + "]");
        if (IsWindowVisible(f_.steuerelement(Element::sgwerte))) {
            feld("tabelle", tabellenzustand());
        }
        Sha256 tabellen;
        for (const auto* tabelle : {&fwerte, &ablwerte}) {
            for (double wert : *tabelle) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &wert, sizeof bits);
                char puffer[17];
                std::snprintf(puffer, sizeof puffer, "%016llx", static_cast<unsigned long long>(bits));
                tabellen.dazu(puffer, 16);
            }
        }
        feld("tabellen", "\"" + tabellen.hex() + "\"");
        // The labels beyond the fixed boxes, and their boxes at the window's ratio.
        const double s = f_.masstab().verhaeltnis();
        std::vector<RECT> textkaesten;
        std::string zusatz = "[";
        for (const testhilfen::Beschriftung& b : beschriftungen_) {
            zusatz += (zusatz.size() > 1 ? "," : "") + std::string("[") + std::to_string(b.x) + "," +
                      std::to_string(b.y) + "," + json(b.text) + "]";
            const int breite = 8 * static_cast<int>(b.text.size()) + 8;
            const int l = static_cast<int>(std::floor((b.x - 4) * s)) - 1;
            const int o = static_cast<int>(std::floor((b.y - 4) * s)) - 1;
            textkaesten.push_back(RECT{l, o, l + static_cast<int>(std::ceil(breite * s)) + 2,
                                       o + static_cast<int>(std::ceil(21 * s)) + 2});
        }
        feld("zusatztexte", zusatz + "]");
        Sha256 punkte;
        const win32::Zeichenfeld& zf = f_.zeichenfeld();
        std::vector<unsigned char> zeile;
        for (int y = 0; y < zf.hoehe(); ++y) {
            zeile.clear();
            for (int x = 0; x < zf.breite(); ++x) {
                const POINT p{x, y};
                bool aus = false;
                for (const std::vector<RECT>* kaesten :
                     {&auslassen_, static_cast<const std::vector<RECT>*>(&textkaesten)}) {
                    for (const RECT& k : *kaesten) {
                        aus = aus || PtInRect(&k, p);
                    }
                }
                if (!aus) {
                    const std::uint32_t w = zf.bild()[y * zf.breite() + x];
                    zeile.push_back(static_cast<unsigned char>(w >> 16));
                    zeile.push_back(static_cast<unsigned char>(w >> 8));
                    zeile.push_back(static_cast<unsigned char>(w));
                }
            }
            punkte.dazu(zeile.data(), zeile.size());
        }
        feld("bild", "\"" + punkte.hex() + "\"");
        feld("schritt", std::to_string(schritt));
        return z + "}";
    }

    std::size_t meldungen() const { return meldungen_.size(); }

private:
    // The keys in the order the Qt side's JSON objects write them (sorted).
    std::string tabellenzustand() const
    {
        HWND liste = f_.steuerelement(Element::sgwerte);
        const int gewaehlt =
            static_cast<int>(SendMessageW(liste, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        HWND kopf = reinterpret_cast<HWND>(SendMessageW(liste, LVM_GETHEADER, 0, 0));
        const int spalten = static_cast<int>(SendMessageW(kopf, HDM_GETITEMCOUNT, 0, 0));
        std::string titel = "[";
        std::string zeile = "[";
        for (int i = 0; i < spalten; ++i) {
            wchar_t puffer[256] = {};
            LVCOLUMNW spalte{};
            spalte.mask = LVCF_TEXT;
            spalte.pszText = puffer;
            spalte.cchTextMax = 256;
            SendMessageW(liste, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&spalte));
            titel += (i ? "," : "") + json(std::u16string(puffer, puffer + std::wcslen(puffer)));
            wchar_t zelle[256] = {};
            LVITEMW eintrag{};
            eintrag.iSubItem = i;
            eintrag.pszText = zelle;
            eintrag.cchTextMax = 256;
            const LRESULT n = SendMessageW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(gewaehlt),
                                           reinterpret_cast<LPARAM>(&eintrag));
            zeile += (i ? "," : "") + json(std::u16string(zelle, zelle + std::max<LRESULT>(n, 0)));
        }
        return "{\"gewaehlt\":" + std::to_string(gewaehlt) + ",\"spalten\":" + titel + "],\"zeile\":" + zeile +
               "],\"zweite\":" + std::to_string(f_.wertetabelle().marken().zweite) + "}";
    }

    static LRESULT CALLBACK feldfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR lauf)
    {
        if (nachricht != WM_PAINT) {
            return DefSubclassProc(fenster, nachricht, w, l);
        }
        auto* self = reinterpret_cast<Lauf*>(lauf);
        const std::uint32_t* vorher = self->f_.zeichenfeld().bild();
        const LRESULT ergebnis = DefSubclassProc(fenster, nachricht, w, l);
        if (self->f_.zeichenfeld().bild() != vorher) {
            if (auto neu = self->zusatzbeschriftungen()) {
                self->beschriftungen_ = std::move(*neu);
            }
        }
        return ergebnis;
    }

    // The labels the window's pass has just drawn besides the axes'; nothing when the pass
    // failed.
    std::optional<std::vector<testhilfen::Beschriftung>> zusatzbeschriftungen() const
    {
        const modell::Fenstermodell& m = f_.fenstermodell();
        const std::u16string schrittweite = text(Element::efdx);
        const std::u16string tschritt = text(Element::etdx);
        const bool ableitung = SendMessageW(f_.steuerelement(Element::cbabl), BM_GETCHECK, 0, 0) == BST_CHECKED;
        const plot::Passeingaben eingaben{fwerte,
                                          ablwerte,
                                          schrittweite,
                                          tschritt,
                                          ableitung,
                                          GetScrollPos(f_.steuerelement(Element::sbpos), SB_CTL),
                                          f_.dezimaltrenner(),
                                          m.zusatz(),
                                          &m.polynom()};
        return testhilfen::zusatzbeschriftungen(eingaben, f_.masstab().verhaeltnis(), [&](int x, int y) {
            const POINT ecke{x, y};
            return std::any_of(auslassen_.begin(), auslassen_.end(),
                               [&](const RECT& r) { return PtInRect(&r, ecke); });
        });
    }

    // A switch of the plot field's context menu: a right click at (10, 390) of the field when it
    // shows and nothing covers it there, its entry chosen.
    void schalter(int n)
    {
        if (n < 0 || n > 3) {
            abbrechen("unbekannter Schalter " + std::to_string(n));
        }
        HWND feld = f_.steuerelement(Element::pbzfeld);
        if (!IsWindowVisible(feld)) {
            return;
        }
        POINT ort{f_.masstab()(10), f_.masstab()(390)};
        POINT schirm = ort;
        ClientToScreen(feld, &schirm);
        if (WindowFromPoint(schirm) != feld) {
            return;
        }
        menuewahl_ = static_cast<UINT>(modell::Menuebefehl::tangente) + static_cast<UINT>(n);
        PostMessageW(feld, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(ort.x, ort.y));
        PostMessageW(feld, WM_RBUTTONUP, 0, MAKELPARAM(ort.x, ort.y));
        abarbeiten();
        if (menuewahl_ != 0) {
            abbrechen("das Menü des Zeichenfelds hat sich nicht geöffnet");
        }
    }

    std::u16string text(Element e) const
    {
        wchar_t puffer[1024] = {};
        const int n = GetWindowTextW(f_.steuerelement(e), puffer, 1024);
        return std::u16string(puffer, puffer + n);
    }
    std::string sichtbar(Element e) const { return IsWindowVisible(f_.steuerelement(e)) ? "true" : "false"; }

    void taste(UINT vk, bool umschalt)
    {
        BYTE zustand[256] = {};
        GetKeyboardState(zustand);
        zustand[VK_SHIFT] = umschalt ? 0x80 : 0;
        SetKeyboardState(zustand);
        HWND ziel = GetFocus() ? GetFocus() : f_.fenster();
        PostMessageW(ziel, WM_KEYDOWN, vk, 1);
        abarbeiten();
        zustand[VK_SHIFT] = 0;
        SetKeyboardState(zustand);
        ziel = GetFocus() ? GetFocus() : f_.fenster();
        PostMessageW(ziel, WM_KEYUP, vk, static_cast<LPARAM>(1 | (3u << 30)));
        abarbeiten();
    }

    // A click into the window at a point of the client area's control, received by whatever
    // lies on top there (a panel may cover it), as a user's click would be.
    void klickbei(HWND steuerelement, POINT ort)
    {
        ClientToScreen(steuerelement, &ort);
        HWND oben = WindowFromPoint(ort);
        ScreenToClient(oben, &ort);
        PostMessageW(oben, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ort.x, ort.y));
        PostMessageW(oben, WM_LBUTTONUP, 0, MAKELPARAM(ort.x, ort.y));
        abarbeiten();
    }
    void klickmitte(HWND steuerelement)
    {
        RECT r{};
        GetClientRect(steuerelement, &r);
        klickbei(steuerelement, POINT{r.right / 2, r.bottom / 2});
    }

    // The control of the rules' name (the entries of the kind choice included).
    HWND steuerelement(const std::string& name) const
    {
        for (int i = 1; i < static_cast<int>(Element::anzahl); ++i) {
            const auto e = static_cast<Element>(i);
            if (utf8(modell::name(e)) == name) {
                return f_.steuerelement(e);
            }
        }
        abbrechen("unbekanntes Ziel " + name);
    }

    void tippen(const std::string& ziel, const std::u16string& text)
    {
        HWND feld = steuerelement(ziel);
        if (!feld || !IsWindowVisible(feld)) {
            return;
        }
        klickmitte(feld);
        if (GetFocus() != feld) {
            return; // the focus move was dropped: nothing is typed
        }
        SendMessageW(feld, EM_SETSEL, 0, -1);
        PostMessageW(feld, WM_CHAR, VK_BACK, 1);
        for (char16_t c : text) {
            PostMessageW(feld, WM_CHAR, c, 1);
        }
        abarbeiten();
    }

    void klick(const std::string& ziel)
    {
        if (ziel == "Anleitung1" || ziel == "Info1") {
            const Element e = ziel == "Anleitung1" ? Element::Anleitung1 : Element::Info1;
            PostMessageW(f_.fenster(), WM_COMMAND, MAKEWPARAM(static_cast<UINT>(e), 0), 0);
            abarbeiten();
            return;
        }
        if (ziel == "sbpos-links" || ziel == "sbpos-rechts") {
            HWND leiste = f_.steuerelement(Element::sbpos);
            RECT r{};
            GetClientRect(leiste, &r);
            klickbei(leiste, POINT{ziel == "sbpos-rechts" ? r.right - 4 : 4, r.bottom / 2});
            return;
        }
        HWND h = steuerelement(ziel);
        if (!h || !IsWindowVisible(h) || h == f_.steuerelement(Element::Button1)) {
            return; // "Ende" would close the window
        }
        klickmitte(h);
    }

    win32::Hauptfenster& f_;
    std::vector<RECT> auslassen_;
    std::vector<win32::Meldung> meldungen_;
    // The labels of the picture on screen, that of the last pass that completed.
    std::vector<testhilfen::Beschriftung> beschriftungen_;
    // The entry the next menu chooses (0: none is expected).
    UINT menuewahl_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    char trenner = ',';
    std::vector<RECT> auslassen;
    std::string datei;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trenner" && i + 1 < argc) {
            trenner = argv[++i][0];
        } else if (arg == "--auslassen" && i + 1 < argc) {
            std::string rest = argv[++i];
            while (!rest.empty()) {
                const std::size_t ende = rest.find(';');
                const std::string kasten = rest.substr(0, ende);
                int x = 0, y = 0, b = 0, h = 0;
                if (std::sscanf(kasten.c_str(), "%d,%d,%d,%d", &x, &y, &b, &h) != 4) {
                    abbrechen("Kasten '" + kasten + "' ist nicht x,y,b,h");
                }
                auslassen.push_back(RECT{x, y, x + b, y + h});
                rest = ende == std::string::npos ? "" : rest.substr(ende + 1);
            }
        } else if (datei.empty() && arg.rfind("--", 0) != 0) {
            datei = arg;
        } else {
            abbrechen("unbekanntes Argument " + arg);
        }
    }
    std::ifstream eingabe(datei);
    if (!eingabe) {
        abbrechen("'" + datei + "' nicht lesbar");
    }
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    fwerte.fill(0.0);
    ablwerte.fill(0.0);
    win32::setzemeldungsempfaenger([](const win32::Meldung&) {});
    auto fenster = std::make_unique<win32::Hauptfenster>(GetModuleHandleW(nullptr));
    if (fenster->dezimaltrenner() != static_cast<char16_t>(trenner)) {
        abbrechen(std::string("die Regionaleinstellungen geben den Trenner '") +
                  static_cast<char>(fenster->dezimaltrenner()) + "', nicht '" + trenner + "'");
    }
    Lauf lauf(*fenster, auslassen);
    fenster->zeigen();
    lauf.abarbeiten();
    long schritt = 0;
    std::printf("%s\n", lauf.zustand(0, schritt).c_str());
    std::string zeile;
    while (std::getline(eingabe, zeile)) {
        if (zeile.find('{') == std::string::npos) {
            continue;
        }
        std::map<std::string, std::string> aktion = aktionlesen(zeile);
        ++schritt;
        const std::size_t vorher = lauf.meldungen();
        lauf.ausfuehren(aktion);
        std::printf("%s\n", lauf.zustand(vorher, schritt).c_str());
        std::fflush(stdout);
    }
    return 0;
}

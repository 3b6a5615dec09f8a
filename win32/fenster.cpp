#include "win32/fenster.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "modell/anordnung.h"
#include "modell/meldungstexte.h"
#include "modell/rollleiste.h"
#include "win32/ablage.h"
#include "win32/bilddatei.h"
#include "win32/dateiwahl.h"
#include "win32/kontextmenue.h"
#include "win32/meldungen.h"
#include "win32/regional.h"
#include "win32/text.h"

namespace win32 {

using modell::Element;
using modell::Wirkungsart;

namespace {

// Effects left for after a paint.
constexpr UINT spaeternachricht = WM_APP + 1;

std::u16string programmdatei()
{
    std::wstring pfad(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
        if (n < pfad.size()) {
            pfad.resize(n);
            return u16(pfad);
        }
        pfad.resize(pfad.size() * 2);
    }
}

bool istfeld(HWND h)
{
    wchar_t klasse[16] = {};
    GetClassNameW(h, klasse, 16);
    return lstrcmpiW(klasse, L"Edit") == 0;
}

} // namespace

// The window as the rules read it, at the moment they ask.
class Hauptfenster::Zustand final : public modell::Fensterzustand {
public:
    explicit Zustand(const Hauptfenster& f) : f_(f) {}

    std::u16string text(Element e) const override
    {
        HWND h = f_.steuerelement(e);
        return h ? ohnecr(fenstertext(h)) : std::u16string();
    }
    bool sichtbar(Element e) const override
    {
        HWND h = f_.steuerelement(e);
        return h && IsWindowVisible(h);
    }
    bool aktiv(Element e) const override
    {
        HWND h = f_.steuerelement(e);
        return h && IsWindowEnabled(h);
    }
    Element fokus() const override { return f_.element(GetFocus()); }
    int funktionsart() const override
    {
        for (int i = 0; i < 3; ++i) {
            if (SendMessageW(f_.auswahl_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
                return i;
            }
        }
        return 0;
    }
    bool angekreuzt() const override
    {
        return SendMessageW(f_.steuerelement(Element::cbabl), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    int position() const override { return f_.position_; }
    char16_t dezimaltrenner() const override { return f_.trenner_; }

private:
    const Hauptfenster& f_;
};

Hauptfenster::Hauptfenster(HINSTANCE instanz)
    : zustand_(std::make_unique<Zustand>(*this)),
      modell_(std::make_unique<modell::Fenstermodell>(modell::anwendungstitel(programmdatei()))),
      trenner_(dezimaltrennerlesen())
{
    anlegen(instanz);
    ausfuehren([this] { init(); });
}

Hauptfenster::~Hauptfenster()
{
    if (fenster_ && IsWindow(fenster_)) {
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
        DestroyWindow(fenster_);
    }
    if (schrift_) {
        DeleteObject(schrift_);
    }
}

HWND Hauptfenster::steuerelement(Element e) const
{
    if (e >= Element::rgfunktauswahl0 && e <= Element::rgfunktauswahl2) {
        return auswahl_[static_cast<int>(e) - static_cast<int>(Element::rgfunktauswahl0)];
    }
    const auto it = elemente_.find(e);
    return it == elemente_.end() ? nullptr : it->second;
}

HWND Hauptfenster::steuerelement(std::u16string_view name) const
{
    const auto it = namen_.find(name);
    return it == namen_.end() ? nullptr : it->second;
}

Element Hauptfenster::element(HWND h) const
{
    if (!h) {
        return Element::keines;
    }
    for (int i = 0; i < 3; ++i) {
        if (auswahl_[i] == h) {
            return modell::auswahleintrag(i);
        }
    }
    for (const auto& [e, fenster] : elemente_) {
        if (fenster == h) {
            return e;
        }
    }
    return Element::keines;
}

template <class F> void Hauptfenster::ausfuehren(F&& handler)
{
    try {
        handler();
    } catch (...) {
        anwenden({modell_->fehlervon(std::current_exception())});
    }
}

void Hauptfenster::init()
{
    anwenden(modell_->start(*zustand_));
    platzieren(steuerelement(u"pbzfeld"), modell::zeichenfeldlage);
    platzieren(steuerelement(u"sbpos"), modell::rollleistenlage);
    platzieren(steuerelement(u"gbm"), modell::steigungslage);
    // Double buffering needs no step here: every pass is drawn off screen and shown in one step.

    // The client area scrolls when it is smaller than what the visible controls cover.
    bereichbemessen();
}

void Hauptfenster::zeigen()
{
    ShowWindow(fenster_, SW_SHOWMAXIMIZED);
    SetForegroundWindow(fenster_);
    UpdateWindow(fenster_);
}

int Hauptfenster::schleife()
{
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        verarbeiten(m);
    }
    return 0;
}

void Hauptfenster::verarbeiten(MSG& m)
{
    if (!vorverarbeiten(m)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

bool Hauptfenster::vorverarbeiten(const MSG& m)
{
    if (!fenster_ || !(m.hwnd == fenster_ || IsChild(fenster_, m.hwnd))) {
        return false;
    }
    bool genommen = false;
    switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        if (istkontextmenuetaste(m) && m.hwnd == GetFocus()) {
            const Element e = element(m.hwnd);
            if (!modell_->kontextmenue(e).empty()) {
                menuetaste_ = m.wParam;
                RECT r{};
                GetClientRect(m.hwnd, &r);
                POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                ClientToScreen(m.hwnd, &mitte);
                ausfuehren([&] { kontextmenue(e, mitte); });
                return true;
            }
        }
        if (m.wParam != VK_TAB && m.wParam != VK_RETURN) {
            return auswahltaste(m);
        }
        const bool umschalt = GetKeyState(VK_SHIFT) < 0;
        const bool zusatz = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_LWIN) < 0 ||
                            GetKeyState(VK_RWIN) < 0;
        const modell::Taste taste = m.wParam == VK_TAB ? modell::Taste::tab : modell::Taste::enter;
        ausfuehren([&] {
            modell::Tastenantwort antwort = modell_->taste(*zustand_, taste, umschalt, zusatz);
            genommen = antwort.verbraucht;
            anwenden(antwort.wirkungen);
        });
        return genommen;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const Element ziel = element(m.hwnd);
        // Only the controls that take the focus; the plot field, labels and frames do not.
        if (!fokussierbar_.count(m.hwnd) || !IsWindowEnabled(m.hwnd)) {
            return false;
        }
        klickverworfen_ = false;
        ausfuehren([&] { anwenden(modell_->klick(*zustand_, ziel)); });
        if (klickverworfen_) {
            verworfenbei_ = m.hwnd;
            return true;
        }
        return false;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (menuetaste_ != 0 && m.wParam == menuetaste_) {
            menuetaste_ = 0;
            return true;
        }
        return false;
    case WM_LBUTTONUP:
        if (verworfenbei_ && m.hwnd == verworfenbei_) {
            verworfenbei_ = nullptr;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The kind choice as one control: the arrow keys select the entry before or after the one with
// the focus, and the focus goes with the selection.
bool Hauptfenster::auswahltaste(const MSG& m)
{
    const Element e = element(m.hwnd);
    if (e < Element::rgfunktauswahl0 || e > Element::rgfunktauswahl2 || m.message != WM_KEYDOWN) {
        return false;
    }
    int schritt = 0;
    switch (m.wParam) {
    case VK_UP:
    case VK_LEFT:
        schritt = 2;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        schritt = 1;
        break;
    default:
        return false;
    }
    const int neu = (static_cast<int>(e) - static_cast<int>(Element::rgfunktauswahl0) + schritt) % 3;
    SetFocus(auswahl_[neu]);
    SendMessageW(auswahl_[neu], BM_CLICK, 0, 0);
    return true;
}

void Hauptfenster::fokussetzen(Element ziel, modell::Fokusgrund grund)
{
    HWND h = ziel == Element::keines ? fenster_ : steuerelement(ziel);
    if (!h) {
        return;
    }
    if (!IsWindowVisible(fenster_) || GetActiveWindow() != fenster_) {
        merkfokus_ = h; // taken up when the window becomes active
        return;
    }
    SetFocus(h);
    if (grund != modell::Fokusgrund::maus && istfeld(h) && !(GetWindowLongW(h, GWL_STYLE) & ES_MULTILINE)) {
        SendMessageW(h, EM_SETSEL, 0, -1); // an edit field entered other than by a click shows its text selected
    }
}

void Hauptfenster::anwenden(const modell::Wirkungen& wirkungen, bool verzoegert)
{
    for (std::size_t i = 0; i < wirkungen.size(); ++i) {
        const modell::Wirkung& w = wirkungen[i];
        HWND ziel = steuerelement(w.ziel);
        switch (w.art) {
        case Wirkungsart::fokus:
            fokussetzen(w.ziel, static_cast<modell::Fokusgrund>(w.zahl));
            break;
        case Wirkungsart::text:
            if (ziel) {
                const bool memo = GetWindowLongW(ziel, GWL_STYLE) & ES_MULTILINE;
                SetWindowTextW(ziel, memo ? mitcrlf(w.text).c_str() : breit(w.text).c_str());
            }
            break;
        case Wirkungsart::zeigen:
        case Wirkungsart::verbergen:
            ShowWindow(ziel, w.art == Wirkungsart::zeigen ? SW_SHOWNA : SW_HIDE);
            if (w.ziel == Element::sgwerte) {
                bereichneu(); // the client area reaches to the table's right edge while it shows
            }
            break;
        case Wirkungsart::nachvorn:
            SetWindowPos(ziel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        case Wirkungsart::druecken:
            knopf(w.ziel);
            break;
        case Wirkungsart::meldung:
        case Wirkungsart::fehlerbox:
            if (verzoegert) {
                spaeter_.emplace_back(wirkungen.begin() + static_cast<std::ptrdiff_t>(i), wirkungen.end());
                PostMessageW(fenster_, spaeternachricht, 0, 0);
                return;
            }
            melden(fenster_,
                   Meldung{w.art == Wirkungsart::meldung ? Meldungsart::information : Meldungsart::fehler, w.titel,
                           w.text});
            break;
        case Wirkungsart::tabellen:
            modell_->tabellenuebernehmen();
            break;
        case Wirkungsart::zeichnen:
            InvalidateRect(zeichenfeld_->fenster(), nullptr, FALSE);
            break;
        case Wirkungsart::em: {
            HWND em = steuerelement(Element::em);
            SetWindowTextW(em, breit(w.text).c_str());
            modell::Rechteck lage = modell::steuerelement(u"em").lage;
            lage.x = w.zahl;
            platzieren(em, lage);
            break;
        }
        case Wirkungsart::klickverwerfen:
            klickverworfen_ = true;
            break;
        case Wirkungsart::beenden:
            PostMessageW(fenster_, WM_CLOSE, 0, 0);
            break;
        case Wirkungsart::bildkopieren:
            // The picture as shown, at the window's density; a clipboard that refuses keeps
            // what it held.
            bildablegen(fenster_, zeichenfeld_->breite(), zeichenfeld_->hoehe(), zeichenfeld_->bild());
            break;
        case Wirkungsart::bildspeichern:
            bildspeichern(w);
            break;
        case Wirkungsart::tabellekopieren:
            textablegen(fenster_, w.text);
            break;
        case Wirkungsart::position:
            positionsetzen(w.zahl);
            break;
        case Wirkungsart::tabelleninhalt:
            tabelle_->inhalt(modell_->tabellenspalten());
            break;
        case Wirkungsart::tabellenmarken:
            tabelle_->marken(modell_->tabellenmarken());
            break;
        }
    }
}

bool Hauptfenster::pass(plot::Zeichenflaeche& flaeche)
{
    bool vollstaendig = false;
    ausfuehren([&] {
        modell::Passantwort antwort = modell_->zeichnen(*zustand_, flaeche);
        vollstaendig = antwort.vollstaendig;
        anwenden(antwort.wirkungen, true);
    });
    return vollstaendig;
}

// A push button or menu entry: its command through the rules.
void Hauptfenster::knopf(Element e) { anwenden(modell_->befehl(*zustand_, e)); }

void Hauptfenster::befehl(HWND quelle, int code)
{
    const Element e = element(quelle);
    if (code != BN_CLICKED) {
        return;
    }
    if (e >= Element::rgfunktauswahl0 && e <= Element::rgfunktauswahl2) {
        const int art = zustand_->funktionsart();
        if (art != art_) { // the selection moved to another entry
            art_ = art;
            anwenden(modell_->koeffanpassen(*zustand_));
        }
        return;
    }
    if (e == Element::bnfunkt || e == Element::Button1 || e == Element::bhilfeende || e == Element::Button5) {
        knopf(e);
    }
}

void Hauptfenster::rollen(int code, WPARAM w)
{
    HWND leiste = steuerelement(Element::sbpos);
    // From p as last applied, not from the thumb: SBM_SETPOS from outside moves the thumb
    // without a notice, and the notice that follows must still move p.
    const int alt = position_;
    int neu = alt;
    switch (code) {
    case SB_LINERIGHT:
        neu = modell::neueposition(modell::Rollaktion::schrittvor, alt);
        break;
    case SB_LINELEFT:
        neu = modell::neueposition(modell::Rollaktion::schrittzurueck, alt);
        break;
    case SB_PAGERIGHT:
        neu = modell::neueposition(modell::Rollaktion::seitevor, alt);
        break;
    case SB_PAGELEFT:
        neu = modell::neueposition(modell::Rollaktion::seitezurueck, alt);
        break;
    case SB_LEFT:
        neu = modell::neueposition(modell::Rollaktion::anfang, alt);
        break;
    case SB_RIGHT:
        neu = modell::neueposition(modell::Rollaktion::ende, alt);
        break;
    case SB_THUMBTRACK: {
        // During a drag only the control knows where the thumb is (nTrackPos, 32 bits).
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(leiste, SB_CTL, &info);
        neu = info.nTrackPos; // the control keeps it within its range, the rules' 0..600
        break;
    }
    case SB_THUMBPOSITION:
        // The position the notice carries: at a drag's end the thumb's last place, and from
        // assistive technology or automation the position it sets, with or without SBM_SETPOS
        // first. Neither nTrackPos (valid only while dragging) nor the control's own position
        // (not yet moved at a drag's end, nor when no SBM_SETPOS came) says it in every case.
        // 16 bits hold the range 0..600; a sender's value outside it is brought into it.
        neu = std::clamp(static_cast<int>(HIWORD(w)), modell::kleinsteposition, modell::groessteposition);
        break;
    default:
        return;
    }
    if (neu == alt) {
        return; // no change, no event
    }
    positionsetzen(neu);
}

void Hauptfenster::positionsetzen(int neu)
{
    position_ = neu;
    SetScrollPos(steuerelement(Element::sbpos), SB_CTL, neu, TRUE);
    // posanpassen: the plot field is painted anew before the step returns.
    RedrawWindow(zeichenfeld_->fenster(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Hauptfenster::kontextmenue(Element wo, POINT ort)
{
    const std::optional<modell::Menuebefehl> befehl = menuezeigen(fenster_, modell_->kontextmenue(wo), ort);
    if (befehl) {
        anwenden(modell_->menuebefehl(*zustand_, *befehl));
    }
}

void Hauptfenster::bildspeichern(const modell::Wirkung& w)
{
    const auto format = static_cast<modell::Bildformat>(w.zahl);
    const std::u16string datei =
        speicherort(fenster_, Dateiwahl{w.titel, w.text, std::u16string(modell::dateityp(format))});
    if (datei.empty()) {
        return;
    }
    bool geschrieben = false;
    if (format == modell::Bildformat::svg) {
        const std::string svg = modell_->svgbild(*zustand_); // a failing pass goes to the error box
        geschrieben = dateischreiben(datei, svg);
    } else {
        // The picture as shown, at the window's density.
        geschrieben = pngschreiben(datei, zeichenfeld_->breite(), zeichenfeld_->hoehe(), zeichenfeld_->bild());
    }
    if (!geschrieben) {
        anwenden({modell_->speicherfehler(datei)});
    }
}

LRESULT Hauptfenster::tabellennotiz(const NMHDR& kopf)
{
    // Inside the control's paint: an error box waits until the paint has returned.
    try {
        return tabelle_->benachrichtigung(kopf);
    } catch (...) {
        anwenden({modell_->fehlervon(std::current_exception())}, true);
        return 0;
    }
}

std::u16string Hauptfenster::tabellenzelle(int zeile, modell::Tabellenspalte spalte) const
{
    return modell_->tabellenzelle(*zustand_, zeile, spalte);
}

void Hauptfenster::tabellentaste(modell::Tabellentaste taste, int seitenzeilen)
{
    ausfuehren([&] { anwenden(modell_->tabellentaste(*zustand_, taste, seitenzeilen)); });
}

void Hauptfenster::tabellenwahl(int zeile)
{
    ausfuehren([&] { anwenden(modell_->tabellenwahl(*zustand_, zeile)); });
}

LRESULT CALLBACK Hauptfenster::fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l)
{
    if (nachricht == WM_NCCREATE) {
        auto* f = static_cast<Hauptfenster*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
        f->fenster_ = fenster;
        SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(f));
    }
    auto* f = reinterpret_cast<Hauptfenster*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
    if (!f) {
        return DefWindowProcW(fenster, nachricht, w, l);
    }
    return f->nachricht(nachricht, w, l);
}

// The client area and the group boxes: their controls' notices go to the main window.
LRESULT CALLBACK Hauptfenster::bereichsfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l)
{
    switch (nachricht) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return SendMessageW(GetAncestor(fenster, GA_ROOT), nachricht, w, l);
    case WM_SIZE:
        // A group's frame keeps the group's size.
        for (HWND kind = GetWindow(fenster, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT)) {
            if ((GetWindowLongW(kind, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX && !GetWindow(kind, GW_CHILD)) {
                wchar_t klasse[16] = {};
                GetClassNameW(kind, klasse, 16);
                if (lstrcmpiW(klasse, L"Button") == 0) {
                    MoveWindow(kind, 0, 0, LOWORD(l), HIWORD(l), TRUE);
                }
            }
        }
        return 0;
    default:
        return DefWindowProcW(fenster, nachricht, w, l);
    }
}

LRESULT CALLBACK Hauptfenster::menuefunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR)
{
    if (nachricht == WM_CONTEXTMENU) {
        return SendMessageW(GetAncestor(fenster, GA_ROOT), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(fenster), l);
    }
    return DefSubclassProc(fenster, nachricht, w, l);
}

LRESULT Hauptfenster::nachricht(UINT n, WPARAM w, LPARAM l)
{
    switch (n) {
    case WM_CONTEXTMENU: {
        const Element e = element(reinterpret_cast<HWND>(w));
        if (modell_->kontextmenue(e).empty()) {
            break;
        }
        const POINT ort{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        // From the keyboard (at -1, -1): the key press has opened the menu already.
        if (ort.x != -1 || ort.y != -1) {
            ausfuehren([&] { kontextmenue(e, ort); });
        }
        return 0;
    }
    case WM_COMMAND:
        ausfuehren([&] {
            if (l == 0 && HIWORD(w) == 0) {
                // A menu entry; its identifier is its element.
                const auto e = static_cast<Element>(LOWORD(w));
                if (e == Element::Anleitung1 || e == Element::Info1) {
                    knopf(e);
                }
            } else if (l != 0) {
                befehl(reinterpret_cast<HWND>(l), HIWORD(w));
            }
        });
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (l != 0 && reinterpret_cast<HWND>(l) == steuerelement(Element::sbpos)) {
            ausfuehren([&] { rollen(LOWORD(w), w); });
        } else if (l == 0) {
            bereichrollen(n == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
        }
        return 0;
    case WM_NOTIFY: {
        const auto* kopf = reinterpret_cast<const NMHDR*>(l);
        if (tabelle_ && kopf->hwndFrom == tabelle_->fenster()) {
            return tabellennotiz(*kopf);
        }
        break;
    }
    case spaeternachricht:
        if (!spaeter_.empty()) {
            modell::Wirkungen rest = std::move(spaeter_.front());
            spaeter_.pop_front();
            ausfuehren([&] { anwenden(rest); });
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            HWND fokus = GetFocus();
            if (fokus && IsChild(fenster_, fokus)) {
                merkfokus_ = fokus;
            }
        } else {
            // Back to the control that had the focus, or the window itself.
            HWND ziel = merkfokus_ && IsWindow(merkfokus_) && IsWindowVisible(merkfokus_) ? merkfokus_ : fenster_;
            merkfokus_ = nullptr;
            SetFocus(ziel);
        }
        return 0;
    case WM_SETTINGCHANGE:
        if (l != 0 && lstrcmpiW(reinterpret_cast<const wchar_t*>(l), L"intl") == 0) {
            trenner_ = dezimaltrennerlesen();
            ausfuehren([&] { anwenden(modell_->trennergeaendert(*zustand_)); });
        }
        break;
    case WM_SIZE:
        bereichanpassen();
        break;
    case WM_DPICHANGED: {
        // Fonts and bounds at the new density, then the window where Windows suggests it.
        dichteuebernehmen(LOWORD(w));
        const auto* r = reinterpret_cast<const RECT*>(l);
        SetWindowPos(fenster_, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(fenster_, n, w, l);
}

} // namespace win32

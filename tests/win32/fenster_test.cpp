// The Windows edition's window driven by keys, clicks and menu commands through its message
// queue: what it shows at start, the focus, Enter, the t-step check, the kinds, the panels,
// the messages seen at the one seam, and the end.

#include <utility>

#include "tables/wertetabellen.h"
#include "win32test.h"

namespace win32test {
namespace {

// Expected wherever etdx turns its content down: compared with the recorded messages and, in the
// last test, with the text of a real message box, so it has to match character for character.
const std::u16string tschrittmeldung = u"Angabe für Schrittweite muss ganzzahlig sein!";

using Start = Fenstertest;

// The window starts maximized, so its current rectangle tells nothing about its designed bounds.
// These are read from the placement's restored rectangle and compared after scaling: the left edge
// 138 becomes 276 at 192 dots per inch.
TEST_F(Start, FensterTitelMenueUndLage)
{
    wchar_t titel[64] = {};
    GetWindowTextW(fenster->fenster(), titel, 64);
    EXPECT_EQ(std::wstring(titel), L"Darstellung von Funktionen");
    EXPECT_TRUE(IsZoomed(fenster->fenster()));
    WINDOWPLACEMENT lage{};
    // GetWindowPlacement requires the structure's size to be set beforehand.
    lage.length = sizeof(lage);
    GetWindowPlacement(fenster->fenster(), &lage);
    // 138, 106, 696 x 480 at 96 dots per inch.
    EXPECT_EQ(lage.rcNormalPosition.left, s(138));
    EXPECT_EQ(lage.rcNormalPosition.top, s(106));
    EXPECT_EQ(lage.rcNormalPosition.right - lage.rcNormalPosition.left, s(696));
    EXPECT_EQ(lage.rcNormalPosition.bottom - lage.rcNormalPosition.top, s(480));

    HMENU menue = GetMenu(fenster->fenster());
    ASSERT_EQ(GetMenuItemCount(menue), 2);
    const wchar_t* eintraege[] = {L"Anleitung", L"Info"};
    for (int i = 0; i < 2; ++i) {
        wchar_t eintrag[32] = {};
        GetMenuStringW(menue, static_cast<UINT>(i), eintrag, 32, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(eintrag), eintraege[i]);
        EXPECT_EQ(GetSubMenu(menue, i), nullptr); // a command, no submenu
    }
}

TEST_F(Start, FelderTexteUndFokus)
{
    EXPECT_EQ(fokus(), Element::rgfunktauswahl0);
    EXPECT_EQ(SendMessageW(fenster->auswahl(0), BM_GETCHECK, 0, 0), BST_CHECKED);
    for (Element e : {Element::eka, Element::ekb, Element::ekc, Element::etdx}) {
        SCOPED_TRACE(utf8(modell::name(e)));
        EXPECT_TRUE(sichtbar(e));
        EXPECT_EQ(text(e), u"1");
    }
    for (Element e :
         {Element::ekd, Element::eke, Element::Labd, Element::Labe, Element::gbhilfe, Element::gbinfo}) {
        SCOPED_TRACE(utf8(modell::name(e)));
        EXPECT_FALSE(sichtbar(e));
    }
    // The decimal sign is the user's regional one, so the field reads 0,01 or 0.01.
    EXPECT_EQ(text(Element::efdx), std::u16string(u"0") + static_cast<char16_t>(trenner()) + u"01");
    EXPECT_FALSE(IsWindowEnabled(h(Element::efdx)));
    EXPECT_FALSE(IsWindowEnabled(h(Element::em)));
    EXPECT_EQ(SendMessageW(h(Element::cbabl), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The first pass ran on tables of zeros: slope 0, em at column 0.
    EXPECT_EQ(text(Element::em), u"0");
    // The plot field and the controls under it lie as the window's creation puts them.
    const std::pair<Element, RECT> lagen[] = {{Element::pbzfeld, s({20, 20, 600, 400})},
                                              {Element::sbpos, s({20, 500, 600, 16})}};
    // The four designed numbers are left, top, width and height: {20, 500, 600, 16} reaches from
    // 20, 500 to 620, 516 at 96 dots per inch. GetWindowRect answers in screen coordinates, so
    // both corners are mapped into the client area before the comparison.
    for (const auto& [e, soll] : lagen) {
        SCOPED_TRACE(utf8(modell::name(e)));
        RECT r{};
        GetWindowRect(h(e), &r);
        MapWindowPoints(nullptr, fenster->klient(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &soll)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Start, DerHilfetextUndDerInformationstext)
{
    const std::u16string hilfe = text(Element::Memo1);
    // 38 characters of text and two line ends of two characters each make the 42.
    EXPECT_EQ(hilfe.substr(0, 42), u"Das Programm ist fast selbsterklärend.\r\n\r\n");
    EXPECT_NE(hilfe.find(u"\r\n      - 3 < x < 3 und -2 < y < 2 zeigt !\r\n"), std::u16string::npos);
    // The edit control counts wrapped lines too, so the number depends on font and width; only a
    // lower bound is checked.
    EXPECT_EQ(SendMessageW(h(Element::Memo1), EM_GETLINECOUNT, 0, 0) >= 20, true);
    const std::u16string info = text(Element::Memo3);
    EXPECT_NE(info.find(u"ableitung@example.org"), std::u16string::npos);
    EXPECT_EQ(info.substr(info.size() - 3), u"\r\n "); // the last line holds one blank
}

using Fokus = Fenstertest;

// One walk through the Tab order. `reihe` is a ring: its first entry has the focus before the
// first Tab, and Tab from its last entry leads back to the first.
struct Tabfall {
    const char* name;
    int art;                    // the kind selected before
    bool hilfe;                 // the help panel open
    std::vector<Element> reihe; // from the kind choice on, Tab after Tab
};

// Forward, the index runs from 1 to the ring's size, and the modulo takes that last step back to
// entry 0. The focus is then where it began, so the backward walk's first Umschalt+Tab has to
// reach the last entry.
TEST_F(Fokus, TabUndUmschaltTabFolgenDerReihenfolge)
{
    using E = Element;
    // The radio buttons count as one stop, the selected one. Fields that the kind hides are
    // missing from the row, and so are the disabled efdx and em.
    const Tabfall faelle[] = {
        {"Art 0",
         0,
         false,
         {E::rgfunktauswahl0, E::eka, E::ekb, E::ekc, E::etdx, E::cbabl, E::sbpos, E::Button1, E::bnfunkt}},
        {"Art 2",
         2,
         false,
         {E::rgfunktauswahl2, E::eka, E::ekb, E::ekc, E::ekd, E::eke, E::etdx, E::cbabl, E::sbpos, E::Button1,
          E::bnfunkt}},
        {"Anleitung offen",
         1,
         true,
         {E::rgfunktauswahl1, E::eka, E::ekb, E::ekc, E::ekd, E::etdx, E::cbabl, E::sbpos, E::Button1, E::bnfunkt,
          E::bhilfeende, E::Memo1}},
    };
    for (const Tabfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        klicken(fenster->auswahl(fall.art));
        // Opening the panel must not take the focus from the kind choice: the walk starts there,
        // and the panel's controls come at the row's end.
        if (fall.hilfe) {
            menue(Element::Anleitung1);
        }
        ASSERT_EQ(fokus(), fall.reihe.front());
        for (std::size_t i = 1; i <= fall.reihe.size(); ++i) {
            taste(VK_TAB);
            EXPECT_EQ(fokus(), fall.reihe[i % fall.reihe.size()]) << "Tab " << i;
        }
        // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
        // and never wraps inside the body.
        for (std::size_t i = fall.reihe.size(); i-- > 0;) {
            taste(VK_TAB, true);
            EXPECT_EQ(fokus(), fall.reihe[i]) << "Umschalt+Tab zu " << i;
        }
        if (fall.hilfe) {
            klicken(h(Element::bhilfeende));
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Fokus, EinKlickAufsZeichenfeldNimmtDenFokusNicht)
{
    klicken(h(Element::ekb));
    EXPECT_EQ(fokus(), Element::ekb);
    klicken(h(Element::pbzfeld));
    EXPECT_EQ(fokus(), Element::ekb);
}

TEST_F(Fokus, DieAuswahlFolgtDenPfeiltasten)
{
    taste(VK_DOWN);
    EXPECT_EQ(fokus(), Element::rgfunktauswahl1);
    EXPECT_TRUE(sichtbar(Element::ekd));
    EXPECT_FALSE(sichtbar(Element::eke));
    taste(VK_UP);
    // The first Up goes from entry 1 to entry 0, the second wraps around to entry 2.
    taste(VK_UP);
    EXPECT_EQ(fokus(), Element::rgfunktauswahl2);
    EXPECT_TRUE(sichtbar(Element::eke));
}

using Eingabe = Fenstertest;

TEST_F(Eingabe, EnterImFeldDruecktNeueWertetabelleOhneDenFokusZuBewegen)
{
    klicken(h(Element::eka));
    // Selects the whole text, so that the typed 2 replaces the 1 instead of being added to it.
    SendMessageW(h(Element::eka), EM_SETSEL, 0, -1);
    tippen(u"2");
    ASSERT_EQ(text(Element::eka), u"2");
    taste(VK_RETURN);
    EXPECT_EQ(fokus(), Element::eka);
    EXPECT_TRUE(sichtbar(Element::pbzfeld));
    // f(x) = 2x^2 + x + 1: f(-3) = 16, f(0) = 1, f(3) = 22.
    EXPECT_EQ(fwerte[0], 16.0);
    // Index i holds the value at x = -3 + i / 100, so 300 is x = 0 and 600 is x = 3.
    EXPECT_EQ(fwerte[300], 1.0);
    EXPECT_EQ(fwerte[600], 22.0);
    EXPECT_TRUE(meldungen.empty());
}

// Button5 is closed once by mouse and once by Enter. The zero in fwerte[600] proves that Enter
// went to the button alone, since the table command would have left f(3) = 9 + 3 + 1 = 13 there,
// as it does at the end.
TEST_F(Eingabe, EnterAufEinemKnopfDruecktDiesenKnopf)
{
    menue(Element::Info1);
    klicken(h(Element::Button5));
    EXPECT_FALSE(sichtbar(Element::gbinfo)); // the click itself closed it
    menue(Element::Info1);
    taste(VK_TAB, true); // from the kind choice back to the last control: Button5
    ASSERT_EQ(fokus(), Element::Button5);
    taste(VK_RETURN);
    EXPECT_FALSE(sichtbar(Element::gbinfo));
    EXPECT_EQ(fokus(), Element::keines); // the hidden panel took the focus with it
    EXPECT_EQ(GetFocus(), fenster->fenster());
    EXPECT_EQ(fwerte[600], 0.0); // no table command
    // With no control focused, Enter presses "neue Wertetabelle".
    taste(VK_RETURN);
    EXPECT_EQ(fwerte[600], 13.0);
    EXPECT_EQ(fokus(), Element::keines);
}

// A text for etdx and whether leaving the field accepts it.
struct Tschrittfall {
    const char16_t* text;
    bool gilt;
};

// An accepted text stays as typed, " 3" and "007" included, and the focus moves on. A rejected one
// gives one message, becomes "1" and keeps the focus in the field.
TEST_F(Eingabe, DerTSchrittWirdGeprueftWennDerFokusDasFeldVerlaesst)
{
    // A blank may lead but not trail. Hexadecimal is written with $ or 0x and may fill 32 bits, so
    // $FFFFFFFF passes, while decimal ends at 2147483647. A sign before $ is rejected, and so is
    // an empty text.
    const Tschrittfall faelle[] = {
        {u"3", true},           {u" 3", true},          {u"-3", true},         {u"007", true},  {u"$A", true},
        {u"0x10", true},        {u"$FFFFFFFF", true},   {u"2147483647", true}, {u"", false},    {u" ", false},
        {u"3 ", false},         {u"2,5", false},        {u"1.0", false},       {u"1e2", false}, {u"-$10", false},
        {u"2147483648", false}, {u"$100000000", false},
    };
    for (const Tschrittfall& fall : faelle) {
        SCOPED_TRACE(utf8(fall.text));
        // Messages add up over the cases; without this the count of one below would include those
        // of earlier cases.
        meldungen.clear();
        klicken(h(Element::etdx));
        ASSERT_EQ(fokus(), Element::etdx);
        setzetext(Element::etdx, fall.text);
        taste(VK_TAB);
        if (fall.gilt) {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(text(Element::etdx), fall.text);
            EXPECT_EQ(fokus(), Element::cbabl);
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].art, win32::Meldungsart::information);
            EXPECT_EQ(meldungen[0].titel, u"Information");
            EXPECT_EQ(meldungen[0].text, tschrittmeldung);
            EXPECT_EQ(text(Element::etdx), u"1");
            EXPECT_EQ(fokus(), Element::etdx);
        }
    }
}

TEST_F(Eingabe, EinKlickAusDemFalschenTSchrittWirdVerworfen)
{
    // Counts the information messages alone, so a message of another kind does not disturb the
    // check after Enter.
    const auto informationen = [this] {
        std::size_t n = 0;
        for (const win32::Meldung& m : meldungen) {
            n += m.art == win32::Meldungsart::information ? 1 : 0;
        }
        return n;
    };
    klicken(h(Element::etdx));
    setzetext(Element::etdx, u"2,5");
    klicken(h(Element::cbabl));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, tschrittmeldung);
    EXPECT_EQ(text(Element::etdx), u"1");
    EXPECT_EQ(fokus(), Element::etdx);
    EXPECT_EQ(SendMessageW(h(Element::cbabl), BM_GETCHECK, 0, 0), BST_UNCHECKED); // the click had no effect
    // The next click is not swallowed.
    klicken(h(Element::cbabl));
    EXPECT_EQ(fokus(), Element::cbabl);
    EXPECT_EQ(SendMessageW(h(Element::cbabl), BM_GETCHECK, 0, 0), BST_CHECKED);

    // Enter runs the table command without the check: the focus does not move.
    klicken(h(Element::etdx));
    setzetext(Element::etdx, u"2,5");
    taste(VK_RETURN);
    // This is still the message from the first click, so Enter added none. The unchecked "2,5"
    // stays in the field, and the table is computed all the same.
    EXPECT_EQ(informationen(), 1u);
    EXPECT_EQ(text(Element::etdx), u"2,5");
    EXPECT_EQ(fwerte[600], 13.0);
    EXPECT_EQ(fokus(), Element::etdx);
}

TEST_F(Eingabe, EinFalscherKoeffizientWirdGemeldetUndZuEins)
{
    klicken(fenster->auswahl(1));
    setzetext(Element::ekb, u"zwei");
    setzetext(Element::ekd, u"1,5,");
    klicken(h(Element::bnfunkt));
    // One press reports both fields, in the order of the coefficients: the first bad one does not
    // end the check. Each is set to 1, and the table is then computed with the replaced values.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].titel, u"Information");
    EXPECT_EQ(meldungen[0].text, u"Bitte geben Sie den Koeffizienten b richtig an!");
    EXPECT_EQ(meldungen[1].text, u"Bitte geben Sie den Koeffizienten d richtig an!");
    EXPECT_EQ(text(Element::ekb), u"1");
    EXPECT_EQ(text(Element::ekd), u"1");
    // f(x) = x^3 + x^2 + x + 1: f(-3) = -20.
    EXPECT_EQ(fwerte[0], -20.0);
    // Unlike the t-step check, this one does not put the focus into the rejected field.
    EXPECT_EQ(fokus(), Element::bnfunkt);
}

TEST_F(Eingabe, EinUeberlaufZeigtDieFehlerboxUndLaesstDasFeldVerborgen)
{
    // 1e308 is itself a valid double, but at x = -3 it is multiplied by 9, and 9e308 lies beyond
    // the largest double of about 1.8e308.
    setzetext(Element::eka, u"1e308");
    klicken(h(Element::bnfunkt));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, win32::Meldungsart::fehler);
    EXPECT_EQ(meldungen[0].text, u"Gleitkommaüberlauf.");
    EXPECT_EQ(meldungen[0].titel, u"win32tests"); // the program file's name, win32tests.exe
    EXPECT_FALSE(sichtbar(Element::pbzfeld));

    setzetext(Element::eka, u"1");
    klicken(h(Element::bnfunkt));
    EXPECT_TRUE(sichtbar(Element::pbzfeld));
    // The error leaves nothing behind: f(-3) = 9 - 3 + 1 = 7 is computed by the next press.
    EXPECT_EQ(fwerte[0], 7.0);
}

using Arten = Fenstertest;

TEST_F(Arten, DieFelderFolgenDerArtUndBehaltenIhreTexte)
{
    struct Fall {
        int art;
        bool d, e;
    };
    // Kind 2 shows both fields, so their texts are set here and must outlast being hidden by the
    // kinds that follow.
    klicken(fenster->auswahl(2));
    setzetext(Element::ekd, u"4");
    setzetext(Element::eke, u"5");
    // The last step goes from kind 2 straight to kind 0, so both fields have to disappear at once.
    for (const Fall& fall :
         {Fall{0, false, false}, Fall{1, true, false}, Fall{2, true, true}, Fall{0, false, false}}) {
        SCOPED_TRACE(fall.art);
        klicken(fenster->auswahl(fall.art));
        EXPECT_EQ(fokus(), modell::auswahleintrag(fall.art));
        EXPECT_EQ(sichtbar(Element::ekd), fall.d);
        EXPECT_EQ(sichtbar(Element::Labd), fall.d);
        EXPECT_EQ(sichtbar(Element::eke), fall.e);
        EXPECT_EQ(sichtbar(Element::Labe), fall.e);
    }
    klicken(fenster->auswahl(2));
    EXPECT_EQ(text(Element::ekd), u"4");
    EXPECT_EQ(text(Element::eke), u"5");
    EXPECT_EQ(fwerte[600], 0.0); // the plot waits for the table command
}

TEST_F(Arten, EinVerborgenesFeldMitDemFokusGibtIhnAb)
{
    klicken(fenster->auswahl(2));
    klicken(h(Element::eke));
    ASSERT_EQ(fokus(), Element::eke);
    // The kind changes by the keyboard's way in: the radio button gets the click message.
    SendMessageW(fenster->auswahl(0), BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK neither clears the other buttons nor notifies the parent, so both states are set
    // by hand and the click notice is sent after them. A real click would move the focus away from
    // eke first, and the case would be lost.
    SendMessageW(fenster->auswahl(2), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(GetParent(fenster->auswahl(0)), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(fenster->auswahl(0)));
    EXPECT_FALSE(sichtbar(Element::eke));
    EXPECT_EQ(fokus(), Element::keines);
    taste(VK_TAB); // starts again at the first control
    EXPECT_EQ(fokus(), Element::rgfunktauswahl0);
}

using Tafeln = Fenstertest;

TEST_F(Tafeln, AnleitungUndInfoOeffnenVornUndZurueckSchliesst)
{
    menue(Element::Info1);
    EXPECT_TRUE(sichtbar(Element::gbinfo));
    menue(Element::Anleitung1);
    EXPECT_TRUE(sichtbar(Element::gbhilfe));
    // The help panel lies in front: the topmost child of the client area under a point of
    // the information panel.
    const auto vorn = [this] {
        // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the first of the
        // two panels met is the one in front. Visibility is not looked at: the answer counts only
        // while both are open.
        for (HWND kind = GetWindow(fenster->klient(), GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT)) {
            if (kind == h(Element::gbhilfe) || kind == h(Element::gbinfo)) {
                return fenster->element(kind);
            }
        }
        return Element::keines;
    };
    EXPECT_EQ(vorn(), Element::gbhilfe);
    // The information panel is already open; its command now only brings it to the front.
    menue(Element::Info1);
    EXPECT_EQ(vorn(), Element::gbinfo);
    klicken(h(Element::Button5));
    EXPECT_FALSE(sichtbar(Element::gbinfo));
    EXPECT_TRUE(sichtbar(Element::gbhilfe));
    klicken(h(Element::bhilfeende));
    EXPECT_FALSE(sichtbar(Element::gbhilfe));
    EXPECT_EQ(fokus(), Element::keines);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tafeln, EnterImMemoBeginntEineNeueZeile)
{
    menue(Element::Anleitung1);
    klicken(h(Element::Memo1));
    ASSERT_EQ(fokus(), Element::Memo1);
    // With the caret at the very start, the line end and the x land before the text's first
    // letter, D.
    SendMessageW(h(Element::Memo1), EM_SETSEL, 0, 0);
    taste(VK_RETURN);
    tippen(u"x");
    EXPECT_EQ(text(Element::Memo1).substr(0, 4), u"\r\nxD");
    // Enter stayed in the memo: unlike in a coefficient's field, it ran no table command.
    EXPECT_EQ(fwerte[600], 0.0);
}

using Ende = Fenstertest;

// The window is ended twice, by a click and by Enter. Each pass destroys it, so the second has to
// build a new one.
TEST_F(Ende, EndeSchliesstDasFenster)
{
    for (bool mitenter : {false, true}) {
        SCOPED_TRACE(mitenter);
        if (!fenster) {
            // The fixture prepares one window per test; the second pass calls the preparation
            // itself.
            SetUp();
        }
        // Kept beforehand, so that the check after the end has a handle to ask about.
        HWND hwnd = fenster->fenster();
        if (mitenter) {
            // Seven Tabs lead from the kind choice over eka, ekb, ekc, etdx, cbabl and sbpos to
            // Button1.
            for (int i = 0; i < 7; ++i) {
                taste(VK_TAB);
            }
            ASSERT_EQ(fokus(), Element::Button1);
            taste(VK_RETURN);
        } else {
            klicken(h(Element::Button1));
        }
        EXPECT_FALSE(IsWindow(hwnd));
        // Leaves the pointer empty, which is how the next pass knows that it needs a new window.
        fenster.reset();
    }
}

using Regional = Fenstertest;

// The test changes the user's own regional setting. It therefore reads the field, puts the old
// separator back and only then compares.
TEST_F(Regional, EineAenderungDesDezimaltrennersWirdUebernommen)
{
    const wchar_t vorher = trenner();
    const wchar_t neu = vorher == L',' ? L'.' : L',';
    const wchar_t neutext[2] = {neu, 0};
    const wchar_t vorhertext[2] = {vorher, 0};
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, neutext));
    // SetLocaleInfoW does not notify windows, so the notice is sent by hand; "intl" marks it as a
    // regional change.
    SendMessageW(fenster->fenster(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    const std::u16string efdx = text(Element::efdx);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, vorhertext);
    EXPECT_EQ(efdx, std::u16string(u"0") + static_cast<char16_t>(neu) + u"01");
    // Another setting's notice leaves it alone.
    SendMessageW(fenster->fenster(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
    // The system is back at the old separator by now, so a window that read it again at this
    // notice would show a different text.
    EXPECT_EQ(text(Element::efdx), efdx);
}

// The message boxes themselves, without the recorder: the information message is a Windows
// message box with its caption, text and OK, modal, and closes by Enter.
TEST_F(Start, DieMeldungIstEinFensterDesSystems)
{
    // Without a recorder the message appears as a real box, which blocks the key press below until
    // it is closed.
    win32::setzemeldungsempfaenger({});
    // Static, because the timer's callback must be a plain function and so cannot capture local
    // variables. They are cleared since they would outlive a repeated run of the test.
    static std::wstring gesehen;
    static std::wstring beschriftung;
    gesehen.clear();
    beschriftung.clear();
    // Set before the box opens: the test is then held in the box's modal loop, and that loop
    // delivers the timer. It fires every 200 milliseconds until the box is found.
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND box = FindWindowW(L"#32770", L"Information");
        if (!box) {
            return;
        }
        // Stopped first, so that no further tick handles the same box again.
        KillTimer(nullptr, id);
        wchar_t puffer[256] = {};
        // The text is the static control that holds one.
        for (HWND kind = FindWindowExW(box, nullptr, L"Static", nullptr); kind;
             kind = FindWindowExW(box, kind, L"Static", nullptr)) {
            // A static control without text, such as the one for the icon, gives length 0 and is
            // passed over.
            if (GetWindowTextW(kind, puffer, 256) > 0) {
                gesehen = puffer;
            }
        }
        GetDlgItemTextW(box, IDOK, puffer, 256);
        beschriftung = puffer;
        // Posted rather than sent, so the callback returns before the box handles the click and
        // closes.
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    klicken(h(Element::etdx));
    setzetext(Element::etdx, u"2,5");
    taste(VK_TAB);
    EXPECT_EQ(gesehen, std::wstring(tschrittmeldung.begin(), tschrittmeldung.end()));
    EXPECT_EQ(beschriftung, L"OK");
    EXPECT_EQ(text(Element::etdx), u"1");
    EXPECT_EQ(fokus(), Element::etdx);
}

} // namespace
} // namespace win32test

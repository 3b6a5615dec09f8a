#include "win32/zeichenfeld.h"

#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

constexpr wchar_t klassenname[] = L"Ableitung.Zeichenfeld";

} // namespace

// The labels' letters: black, without smoothing, held to their cells, in the window's font,
// drawn by GDI on the bitmap the pass draws on. Widths and the line's height are those of the
// font at 96 (the cells' logical size), the letters those of the font at the field's scale.
class Zeichenfeld::Gdischrift final : public plot::Schrift {
public:
    explicit Gdischrift(const Masstab& masstab)
        : messschrift_(fensterschrift(Masstab(), false)), messdc_(CreateCompatibleDC(nullptr))
    {
        messalt_ = SelectObject(messdc_, messschrift_);
        TEXTMETRICW masse{};
        GetTextMetricsW(messdc_, &masse);
        zeilenhoehe_ = masse.tmHeight;
        setzemasstab(masstab);
    }
    ~Gdischrift() override
    {
        SelectObject(messdc_, messalt_);
        DeleteDC(messdc_);
        DeleteObject(messschrift_);
        DeleteObject(schrift_);
    }
    Gdischrift(const Gdischrift&) = delete;
    Gdischrift& operator=(const Gdischrift&) = delete;

    void setzemasstab(const Masstab& masstab)
    {
        if (schrift_) {
            DeleteObject(schrift_);
        }
        schrift_ = fensterschrift(masstab, false);
    }
    void passbeginnen(HDC ziel) { ziel_ = ziel; }

    int textbreite(std::u16string_view text) const override
    {
        const std::wstring t = breit(text);
        SIZE groesse{};
        GetTextExtentPoint32W(messdc_, t.c_str(), static_cast<int>(t.size()), &groesse);
        return groesse.cx;
    }
    int zeilenhoehe() const override { return zeilenhoehe_; }
    void zeichne(int x, int y, int zellenbreite, int zellenhoehe, std::u16string_view text) override
    {
        const std::wstring t = breit(text);
        const RECT zellen{x, y, x + zellenbreite, y + zellenhoehe};
        const HGDIOBJ alt = SelectObject(ziel_, schrift_);
        SetBkMode(ziel_, TRANSPARENT);
        SetTextColor(ziel_, RGB(0, 0, 0));
        SetTextAlign(ziel_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        ExtTextOutW(ziel_, x, y, ETO_CLIPPED, &zellen, t.c_str(), static_cast<UINT>(t.size()), nullptr);
        SelectObject(ziel_, alt);
        GdiFlush(); // the raster writes the same pixels next, past GDI
    }

private:
    HFONT messschrift_;
    HFONT schrift_ = nullptr;
    HDC messdc_;
    HGDIOBJ messalt_ = nullptr;
    HDC ziel_ = nullptr;
    int zeilenhoehe_ = 13;
};

Zeichenfeld::Zeichenfeld(HINSTANCE instanz, HWND eltern, const modell::Rechteck& groesse, const Masstab& masstab,
                         Pass pass)
    : breite_(groesse.breite), hoehe_(groesse.hoehe), pass_(std::move(pass))
{
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof(klasse);
    if (!GetClassInfoExW(instanz, klassenname, &klasse)) {
        klasse.lpfnWndProc = fensterfunktion;
        klasse.hInstance = instanz;
        klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        klasse.lpszClassName = klassenname;
        RegisterClassExW(&klasse);
    }
    schrift_ = std::make_unique<Gdischrift>(masstab);
    setzemasstab(masstab);
    puffer_[gezeigt_] = std::make_unique<Dibbild>(flaeche_->raster().breite(), flaeche_->raster().hoehe());
    fenster_ =
        CreateWindowExW(0, klassenname, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                        flaeche_->raster().breite(), flaeche_->raster().hoehe(), eltern, nullptr, instanz, this);
}

Zeichenfeld::~Zeichenfeld()
{
    if (fenster_ && IsWindow(fenster_)) {
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
    }
}

void Zeichenfeld::setzemasstab(const Masstab& masstab)
{
    if (flaeche_ && flaeche_->verhaeltnis() == masstab.verhaeltnis()) {
        return;
    }
    // The picture shown stays until a pass at the new scale has completed.
    flaeche_ = std::make_unique<plot::Geraeteflaeche>(breite_, hoehe_, masstab.verhaeltnis());
    flaeche_->setzeschrift(schrift_.get());
    schrift_->setzemasstab(masstab);
}

int Zeichenfeld::breite() const { return puffer_[gezeigt_]->breite(); }
int Zeichenfeld::hoehe() const { return puffer_[gezeigt_]->hoehe(); }
const std::uint32_t* Zeichenfeld::bild() const { return puffer_[gezeigt_]->punkte(); }

void Zeichenfeld::malen()
{
    plot::Rasterflaeche& raster = flaeche_->raster();
    const int neu = 1 - gezeigt_;
    if (!puffer_[neu] || puffer_[neu]->breite() != raster.breite() || puffer_[neu]->hoehe() != raster.hoehe()) {
        puffer_[neu] = std::make_unique<Dibbild>(raster.breite(), raster.hoehe());
    }
    Dibbild& ziel = *puffer_[neu];
    raster.zeichneauf(ziel.punkte(), ziel.breite());
    flaeche_->passbeginnen();
    schrift_->passbeginnen(ziel.dc());
    if (pass_ && pass_(*flaeche_)) {
        gezeigt_ = neu;
    }
}

LRESULT CALLBACK Zeichenfeld::fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l)
{
    if (nachricht == WM_NCCREATE) {
        const auto* anlage = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(anlage->lpCreateParams));
    }
    auto* feld = reinterpret_cast<Zeichenfeld*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
    switch (nachricht) {
    case WM_ERASEBKGND:
        return 1; // the pass covers every pixel
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(fenster, &ps);
        RECT sichtbar{};
        // Only a paint of which some part shows is a pass (a panel in front may cover all the
        // region that another one uncovered); it is then a whole pass, whatever part was
        // uncovered (double buffering).
        if (feld && GetClipBox(dc, &sichtbar) != NULLREGION) {
            feld->malen();
            const Dibbild& bild = *feld->puffer_[feld->gezeigt_];
            BitBlt(dc, 0, 0, bild.breite(), bild.hoehe(), bild.dc(), 0, 0, SRCCOPY);
        }
        EndPaint(fenster, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(fenster, nachricht, w, l);
}

} // namespace win32

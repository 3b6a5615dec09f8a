#include "win32/zeichenfeld.h"

#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

constexpr wchar_t klassenname[] = L"Ableitung.Zeichenfeld";

} // namespace

// An off-screen bitmap of 32-bit words, top row first, with a device context of its own.
struct Zeichenfeld::Puffer {
    Puffer(int breite, int hoehe)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = breite;
        info.bmiHeader.biHeight = -hoehe; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        punkte = static_cast<std::uint32_t*>(bits);
        dc = CreateCompatibleDC(nullptr);
        alt = SelectObject(dc, bitmap);
    }
    ~Puffer()
    {
        SelectObject(dc, alt);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;

    HBITMAP bitmap = nullptr;
    std::uint32_t* punkte = nullptr;
    HDC dc = nullptr;
    HGDIOBJ alt = nullptr;
};

// The labels' letters: black, without smoothing, held to their cells, in the window's font
// ("MS Sans Serif", 11 pixels), drawn by GDI on the bitmap the pass draws on.
class Zeichenfeld::Gdischrift final : public plot::Schrift {
public:
    Gdischrift()
        : schrift_(CreateFontW(-11 * verhaeltnis, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif")),
          messdc_(CreateCompatibleDC(nullptr))
    {
        messalt_ = SelectObject(messdc_, schrift_);
        TEXTMETRICW masse{};
        GetTextMetricsW(messdc_, &masse);
        zeilenhoehe_ = masse.tmHeight;
    }
    ~Gdischrift() override
    {
        SelectObject(messdc_, messalt_);
        DeleteDC(messdc_);
        DeleteObject(schrift_);
    }
    Gdischrift(const Gdischrift&) = delete;
    Gdischrift& operator=(const Gdischrift&) = delete;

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
    HFONT schrift_;
    HDC messdc_;
    HGDIOBJ messalt_ = nullptr;
    HDC ziel_ = nullptr;
    int zeilenhoehe_ = 13;
};

Zeichenfeld::Zeichenfeld(HINSTANCE instanz, HWND eltern, const modell::Rechteck& lage, Pass pass)
    : breite_(lage.breite), hoehe_(lage.hoehe), pass_(std::move(pass))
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
    for (auto& p : puffer_) {
        p = std::make_unique<Puffer>(breite_ * verhaeltnis, hoehe_ * verhaeltnis);
    }
    schrift_ = std::make_unique<Gdischrift>();
    raster_ = std::make_unique<plot::Rasterflaeche>(breite_, hoehe_);
    raster_->setzeschrift(schrift_.get());
    fenster_ = CreateWindowExW(0, klassenname, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, lage.x, lage.y,
                               breite_, hoehe_, eltern, nullptr, instanz, this);
}

Zeichenfeld::~Zeichenfeld()
{
    if (fenster_ && IsWindow(fenster_)) {
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
    }
}

const std::uint32_t* Zeichenfeld::bild() const { return puffer_[gezeigt_]->punkte; }

void Zeichenfeld::malen()
{
    const int neu = 1 - gezeigt_;
    Puffer& ziel = *puffer_[neu];
    raster_->zeichneauf(ziel.punkte, breite_ * verhaeltnis);
    raster_->passbeginnen();
    schrift_->passbeginnen(ziel.dc);
    if (pass_ && pass_(*raster_)) {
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
            const Puffer& bild = *feld->puffer_[feld->gezeigt_];
            BitBlt(dc, 0, 0, feld->breite_, feld->hoehe_, bild.dc, 0, 0, SRCCOPY);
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

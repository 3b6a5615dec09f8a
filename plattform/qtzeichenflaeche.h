#pragma once
// The plot field's drawing surface on an off-screen image: the software raster (Rasterflaeche)
// draws every line, fill and the marker, so the desktop shows the pixels every other platform
// shows; only the letters of a label come from QPainter, in the window font.
//
// The object lives as long as the plot field and keeps the pen (colour and width) from one
// pass to the next. Each pass paints into an image between beginne() and beende(), or for the
// life of a Zeichensitzung; the window shows the image only once a pass is complete, so a
// failed pass leaves the last complete picture on screen.
//
// The pixel rules are those of Rasterflaeche: a line of width 1 covers its start pixel and not
// its end pixel, in every direction; a wider line is a solid stroke with round ends. Text is
// black on cells filled with the brush colour, in the window font without smoothing.
// Everything is clipped to the field.
//
// The image's device pixel ratio s, whole or not, is the device's: the field keeps its size in
// logical pixels and the raster draws at the image's own resolution (Geraeteflaeche), straight
// into the image's pixels when it holds 32-bit words, so lines, curves and the marker are as
// fine as the device allows and the picture needs no scaling afterwards. The letters are drawn
// by QPainter at that resolution into their cells.
//
// A label's cells are drawn by QPainter once, on a small image of their own, and kept for the
// next passes (the plot draws the same four labels in every pass); a pass itself then needs no
// painter at all.

#include <QFont>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plot/geraeteflaeche.h"
#include "plot/rasterflaeche.h"
#include "plot/zeichenflaeche.h"

namespace plot {

class QtZeichenflaeche final : public Zeichenflaeche {
public:
    // The image format the surface is made for: 32 bits a pixel, opaque, which Qt's raster
    // engine draws fastest.
    static constexpr QImage::Format bildformat = QImage::Format_RGB32;

    QtZeichenflaeche();
    ~QtZeichenflaeche() override;
    QtZeichenflaeche(const QtZeichenflaeche&) = delete;
    QtZeichenflaeche& operator=(const QtZeichenflaeche&) = delete;

    // Starts a pass on `bild`, whose rectangle `feld` (in logical pixels) holds the plot field
    // (the whole image if no rectangle is given); field coordinates start at its top-left
    // pixel and nothing is drawn outside it. As the platform does before every paint, the
    // brush becomes white and the font the window font; the pen stays as the last pass left
    // it. The image must stay alive and unmoved until beende(), and should be opaque and 32
    // bits a pixel (another format is drawn through a copy). The field's device pixels are
    // Geraeteflaeche::geraetemass of its logical ones at the image's ratio.
    void beginne(QImage& bild, const QRect& feld);
    void beginne(QImage& bild);
    // Ends the pass; the image then holds everything drawn.
    void beende();
    bool aktiv() const;

    // A pass as the calls it made, so that it can be drawn again without the inputs it came
    // from: the plot field keeps its last complete picture this way rather than in an image.
    struct Aufnahme {
        enum class Art : std::uint8_t { fuellen, bewegen, linie, strecke, text, ellipse, stift, breite, pinsel };
        struct Aufruf {
            Art art;
            std::uint32_t wert;   // colour, width, or where the text begins in `texte`
            std::uint32_t laenge; // of the text
            double a, b, c, d;
        };
        std::vector<Aufruf> aufrufe;
        std::u16string texte;
        // What the pass began with.
        QSize feld; // logical pixels
        double verhaeltnis = 1.0;
        Farbe stiftfarbe = schwarz;
        int stiftbreite = 1;
        Farbe pinselfarbe = weiss;
        int positionx = 0;
        int positiony = 0;
        bool vollstaendig = false; // set by the owner for a pass that completed
    };
    // From the next beginne() on, every pass is recorded into `aufnahme` (emptied first), until
    // nullptr. Not owned.
    void aufzeichnen(Aufnahme* aufnahme);
    // Draws a recorded pass again in the running pass, with the pen, brush and position it
    // began with; afterwards they are as they were before. The same calls give the same pixels.
    void wiederholen(const Aufnahme& aufnahme);

    int breite() const override;
    int hoehe() const override;
    void rechteckfuellen(int links, int oben, int rechts, int unten) override;
    void bewegenach(int x, int y) override;
    void liniebis(int x, int y) override;
    void streckezeichnen(double x1, double y1, double x2, double y2) override;
    void textaus(int x, int y, std::u16string_view text) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    Farbe stiftfarbe() const override;
    void setzestiftfarbe(Farbe farbe) override;
    int stiftbreite() const override;
    void setzestiftbreite(int breite) override;
    Farbe pinselfarbe() const override;
    void setzepinselfarbe(Farbe farbe) override;

private:
    class Fensterschrift;
    // The surface for a field of this size at this ratio, with the pen carried over.
    void flaechebereiten(QSize groesse, double verhaeltnis);
    // Records a call of the running pass, when recording.
    void notiere(Aufnahme::Art art, std::uint32_t wert, double a, double b, double c, double d);

    QImage* bild_ = nullptr;
    QRect feld_;       // logical pixels
    QRect geraetfeld_; // the same in the image's pixels
    // On an image of another format the pass draws on a copy of the field, put back at the end.
    QImage kopie_;
    std::ptrdiff_t zeilenabstand_ = 0; // of the pixels the raster draws into, in words
    std::unique_ptr<Geraeteflaeche> flaeche_;
    std::unique_ptr<Fensterschrift> schrift_;
    QFont schriftart_;
    Aufnahme* aufnahme_ = nullptr; // recording the running pass
    bool wiederholt_ = false;      // drawing a recording: not recorded again
};

// One pass on an image for the life of the object.
class Zeichensitzung {
public:
    Zeichensitzung(QtZeichenflaeche& flaeche, QImage& bild) : flaeche_(flaeche) { flaeche_.beginne(bild); }
    Zeichensitzung(QtZeichenflaeche& flaeche, QImage& bild, const QRect& feld) : flaeche_(flaeche)
    {
        flaeche_.beginne(bild, feld);
    }
    ~Zeichensitzung() { flaeche_.beende(); }
    Zeichensitzung(const Zeichensitzung&) = delete;
    Zeichensitzung& operator=(const Zeichensitzung&) = delete;

private:
    QtZeichenflaeche& flaeche_;
};

} // namespace plot

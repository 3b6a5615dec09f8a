#pragma once
// The plot field's drawing surface on an off-screen image, drawn with QPainter.
//
// The object lives as long as the plot field and keeps the pen (colour and width) from one
// pass to the next. Each pass paints into an image between beginne() and beende(), or for the
// life of a Zeichensitzung; the window shows the image only once a pass is complete, so a
// failed pass leaves the last complete picture on screen.
//
// Drawing is aliased. A line of width 1 covers its start pixel and not its end pixel, in every
// direction; a wider line is a solid stroke with round ends. Text is black on cells filled
// with the brush colour, in the window font without smoothing. Everything is clipped to the
// field.
//
// On an image with a device pixel ratio r > 1 the field keeps its size in logical pixels
// (the image's size over r) and every logical pixel is an r x r block of device pixels.
// Lines, the ellipse and fills cover exactly the blocks of the pixels they cover at ratio 1:
// they are drawn at ratio 1 into a field-sized raster with stand-in colours, and the pixels
// they touched are copied to the image as blocks. Only the letters are drawn at the image's
// resolution, held to their cells, which are whole blocks.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>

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
    // bits a pixel. Its device pixel ratio should be a whole number: another one is rounded to
    // the nearest whole number (at least 1), which the image then carries, so that logical
    // pixels stay whole blocks.
    void beginne(QImage& bild, const QRect& feld);
    void beginne(QImage& bild);
    // Ends the pass; the image then holds everything drawn.
    void beende();
    bool aktiv() const;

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
    void stiftanwenden();
    void strich(QPointF von, bool vonganz, QPointF bis, bool bisganz);
    void strichzeichnen(QPainter& maler, QPointF von, bool vonganz, QPointF bis, bool bisganz);
    bool imfeld(QPoint p) const;
    void pixelsetzen(QPoint p, QRgb farbe);
    // Lines and the ellipse are drawn with this painter: on the image at ratio 1, on the
    // raster above; pixel() reads there, and stiftwert() is the pen's colour there.
    QPainter& strichmaler();
    QRgb pixel(QPoint p) const;
    QRgb stiftwert() const;
    // Above ratio 1: every raster pixel in `bereich` (field coordinates, the box of the step
    // just drawn) that the step touched becomes a block of the image in its real colour, and
    // is blank again for the next step.
    void uebertragen(QRectF bereich);
    void bloecke(int x, int y, int anzahl, QRgb wert);

    QImage* bild_ = nullptr;
    QRect feld_;
    QPainter maler_;
    int verhaeltnis_ = 1;
    // The image's pixels as 32-bit words, when the whole field lies on it in such a format;
    // otherwise the blocks are filled through the painter.
    uchar* bildbits_ = nullptr;
    qsizetype bildzeile_ = 0;
    QImage raster_;
    QPainter rastermaler_;
    QFont schrift_;
    Farbe stiftfarbe_ = schwarz;
    int stiftbreite_ = 1;
    Farbe pinselfarbe_ = weiss;
    QPoint position_;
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

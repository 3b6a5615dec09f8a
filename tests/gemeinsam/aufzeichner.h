#pragma once
// A drawing surface that records every drawing call with the pen and brush it was made with,
// for checking the coordinates of a pass without pixels.

#include <string>
#include <vector>

#include "plot/zeichenflaeche.h"

namespace testhilfen {

struct Aufruf {
    enum class Art { fuellen, linie, text, ellipse };
    Art art = Art::linie;
    // linie: from (x1, y1) to (x2, y2); fuellen and ellipse: the box; text: its position.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool geschnitten = false; // a segment whose ends were cut at the band (streckezeichnen)
    std::u16string text;
    plot::Farbe stift = 0;
    int breite = 0;
    plot::Farbe pinsel = 0;
};

class Aufzeichner final : public plot::Zeichenflaeche {
public:
    explicit Aufzeichner(int b = 600, int h = 400) : breite_(b), hoehe_(h) {}

    std::vector<Aufruf> aufrufe;

    // The recorded segments drawn with this pen.
    std::vector<Aufruf> linien(plot::Farbe farbe, int breite) const
    {
        std::vector<Aufruf> ergebnis;
        for (const Aufruf& a : aufrufe) {
            if (a.art == Aufruf::Art::linie && a.stift == farbe && a.breite == breite) {
                ergebnis.push_back(a);
            }
        }
        return ergebnis;
    }
    std::vector<Aufruf> von(Aufruf::Art art) const
    {
        std::vector<Aufruf> ergebnis;
        for (const Aufruf& a : aufrufe) {
            if (a.art == art) {
                ergebnis.push_back(a);
            }
        }
        return ergebnis;
    }

    int breite() const override { return breite_; }
    int hoehe() const override { return hoehe_; }
    void rechteckfuellen(int l, int o, int r, int u) override { merke(Aufruf::Art::fuellen, l, o, r, u); }
    void bewegenach(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void liniebis(int x, int y) override
    {
        merke(Aufruf::Art::linie, x_, y_, x, y);
        x_ = x;
        y_ = y;
    }
    void streckezeichnen(double x1, double y1, double x2, double y2) override
    {
        merke(Aufruf::Art::linie, x1, y1, x2, y2).geschnitten = true;
        x_ = ganz(x2);
        y_ = ganz(y2);
    }
    void textaus(int x, int y, std::u16string_view text) override
    {
        merke(Aufruf::Art::text, x, y, x, y).text = std::u16string(text);
    }
    void ellipse(int x1, int y1, int x2, int y2) override { merke(Aufruf::Art::ellipse, x1, y1, x2, y2); }
    plot::Farbe stiftfarbe() const override { return stift_; }
    void setzestiftfarbe(plot::Farbe f) override { stift_ = f; }
    int stiftbreite() const override { return stiftbreite_; }
    void setzestiftbreite(int b) override { stiftbreite_ = b; }
    plot::Farbe pinselfarbe() const override { return pinsel_; }
    void setzepinselfarbe(plot::Farbe f) override { pinsel_ = f; }

private:
    Aufruf& merke(Aufruf::Art art, double x1, double y1, double x2, double y2)
    {
        Aufruf a;
        a.art = art;
        a.x1 = x1;
        a.y1 = y1;
        a.x2 = x2;
        a.y2 = y2;
        a.stift = stift_;
        a.breite = stiftbreite_;
        a.pinsel = pinsel_;
        aufrufe.push_back(a);
        return aufrufe.back();
    }

    int breite_, hoehe_;
    int x_ = 0, y_ = 0;
    plot::Farbe stift_ = plot::schwarz;
    int stiftbreite_ = 1;
    plot::Farbe pinsel_ = plot::weiss;
};

} // namespace testhilfen

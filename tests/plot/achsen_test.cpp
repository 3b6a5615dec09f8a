// The axes and their labels, in the calls of a pass and in its pixels.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>

#include "feldbild.h"
#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/testhilfen.h"
#include "plattform/anwendung.h"
#include "plot/zeichenpass.h"

namespace {

using testhilfen::Aufruf;

struct Beschriftung {
    const char16_t* text;
    int x, y;
};

// The positions follow from the field's size: the centre column and row, and the field's edges.
TEST(Achsen, LinienUndBeschriftungenAusDerFeldgroesse)
{
    struct Fall {
        const char* name;
        int breite, hoehe;
        int mittelzeile, mittelspalte;
        Beschriftung texte[4];
    };
    const Fall faelle[] = {
        {"the plot field",
         600,
         400,
         200,
         300,
         {{u"x-Achse: +3", 520, 210}, {u" -3", 5, 210}, {u"y-Achse: +2", 305, 5}, {u" -2", 305, 385}}},
        {"half the size",
         300,
         200,
         100,
         150,
         {{u"x-Achse: +3", 220, 110}, {u" -3", 5, 110}, {u"y-Achse: +2", 155, 5}, {u" -2", 155, 185}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner flaeche(f.breite, f.hoehe);
        plot::achsenzeichnen(flaeche);

        const auto linien = flaeche.von(Aufruf::Art::linie);
        ASSERT_EQ(linien.size(), 2u);
        EXPECT_EQ(linien[0].x1, 0);
        EXPECT_EQ(linien[0].y1, f.mittelzeile);
        EXPECT_EQ(linien[0].x2, 2 * f.mittelspalte);
        EXPECT_EQ(linien[0].y2, f.mittelzeile);
        EXPECT_EQ(linien[1].x1, f.mittelspalte);
        EXPECT_EQ(linien[1].y1, 0);
        EXPECT_EQ(linien[1].x2, f.mittelspalte);
        EXPECT_EQ(linien[1].y2, 2 * f.mittelzeile);

        const auto texte = flaeche.von(Aufruf::Art::text);
        ASSERT_EQ(texte.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(texte[i].text, f.texte[i].text) << testhilfen::utf8(texte[i].text);
            EXPECT_EQ(texte[i].x1, f.texte[i].x) << testhilfen::utf8(texte[i].text);
            EXPECT_EQ(texte[i].y1, f.texte[i].y) << testhilfen::utf8(texte[i].text);
        }
        // Pen, brush and font as the routine found them: it changes none of them.
        EXPECT_EQ(flaeche.stiftfarbe(), plot::schwarz);
        EXPECT_EQ(flaeche.stiftbreite(), 1);
        EXPECT_EQ(flaeche.pinselfarbe(), plot::weiss);
    }
}

class Achsenbild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The graph of f on row 50, and no line t (the second sample of position 600 lies
        // outside the table), so that only the axes and labels are near them.
        pass.tabellen = testhilfen::konstant(1.5);
        pass.position = 600;
        ASSERT_FALSE(feld.male(pass).fehler);
    }
    testhilfen::Pass pass;
    testhilfen::Feldbild feld;
};

TEST_F(Achsenbild, Zeile200UndSpalte300SchwarzEinPixelBreit)
{
    for (int x = 0; x < 600; ++x) {
        EXPECT_TRUE(feld.schwarz(x, 200)) << "column " << x;
    }
    for (int y = 0; y < 400; ++y) {
        EXPECT_TRUE(feld.schwarz(300, y)) << "row " << y;
    }
    for (int x : {1, 100, 299, 301, 450, 598}) {
        EXPECT_EQ(feld.farbe(x, 199), plot::weiss) << x;
        EXPECT_EQ(feld.farbe(x, 201), plot::weiss) << x;
    }
    for (int y : {1, 100, 199, 201, 300, 398}) {
        EXPECT_EQ(feld.farbe(299, y), plot::weiss) << y;
        EXPECT_EQ(feld.farbe(301, y), plot::weiss) << y;
    }
}

// Each label's letters lie inside its cells, which start at the label's position, and nothing
// is drawn in a frame around them (white cells on the white field show no box).
TEST_F(Achsenbild, BeschriftungenAnIhrenStellen)
{
    const QFont schrift = plattform::beschriftungsschrift();
    const QFontMetrics masse(schrift);
    const Beschriftung texte[] = {
        {u"x-Achse: +3", 520, 210}, {u" -3", 5, 210}, {u"y-Achse: +2", 305, 5}, {u" -2", 305, 385}};
    for (const Beschriftung& b : texte) {
        const QString text = QString::fromUtf16(b.text);
        SCOPED_TRACE(text.toStdString());
        const QRect zelle(b.x, b.y, masse.horizontalAdvance(text), masse.height());
        EXPECT_LE(zelle.bottom(), 399);
        const QRect umgebung = zelle.adjusted(-4, -4, 4, 4) & QRect(0, 0, 600, 400);
        QRect buchstaben;
        for (int y = umgebung.top(); y <= umgebung.bottom(); ++y) {
            for (int x = umgebung.left(); x <= umgebung.right(); ++x) {
                if (x == 300 || y == 200 || !feld.schwarz(x, y)) {
                    continue; // the axes
                }
                buchstaben |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(buchstaben.isEmpty());
        EXPECT_TRUE(zelle.contains(buchstaben))
            << buchstaben.x() << "," << buchstaben.y() << " " << buchstaben.width() << "x" << buchstaben.height();
        // The first letter starts at the left of the cell (after the blank where there is one).
        const int blank = text.startsWith(u' ') ? masse.horizontalAdvance(u' ') : 0;
        EXPECT_LE(buchstaben.left() - zelle.left(), blank + 2);
        EXPECT_LE(buchstaben.top() - zelle.top(), 4);
    }
}

} // namespace

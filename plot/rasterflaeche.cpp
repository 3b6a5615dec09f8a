#include "plot/rasterflaeche.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plot {

namespace {

using ganz64 = std::int64_t;
using nat64 = std::uint64_t;
// Products of two 64-bit values, for the few tests that need them exactly.
__extension__ typedef unsigned __int128 nat128;

constexpr ganz64 fest = 256; // parts of a pixel in a fixed-point coordinate
constexpr ganz64 halb = fest / 2;
constexpr double grenze = 1048576.0; // 2^20 pixels: the square every segment is cut to
constexpr int breitegrenze = 4096;
constexpr ganz64 ellipsengrenze = ganz64{1} << 30;

std::uint32_t wort(Farbe f, bool blaurot)
{
    const std::uint32_t w = f & 0xFFFFFFu;
    return 0xFF000000u | (blaurot ? ((w & 0xFFu) << 16) | (w & 0xFF00u) | (w >> 16) : w);
}

// floor(z / n) and ceil(z / n) for n > 0.
ganz64 abrunden(ganz64 z, ganz64 n)
{
    const ganz64 q = z / n;
    return (z % n != 0 && z < 0) ? q - 1 : q;
}
ganz64 aufrunden(ganz64 z, ganz64 n) { return -abrunden(-z, n); }

// The largest k with k * k <= v. The square root in double is only a first guess; the
// corrections make the result exact.
nat64 wurzel(nat128 v)
{
    // Below 2^50 the correctly rounded square root of the exact double never reaches the next
    // whole number, so its whole part is the answer.
    if (v < (nat128{1} << 50)) {
        return static_cast<nat64>(std::sqrt(static_cast<double>(static_cast<nat64>(v))));
    }
    nat64 k = static_cast<nat64>(std::sqrt(static_cast<double>(v)));
    while (k > 0 && nat128{k} * k > v) {
        --k;
    }
    while (nat128{k + 1} * (k + 1) <= v) {
        ++k;
    }
    return k;
}

bool imquadrat(double x) { return x >= -grenze && x <= grenze; }

// To the nearest 1/256 pixel, but a coordinate between whole pixels stays strictly between them,
// so that it keeps its pixel on either side: a nearly vertical line just left of a pixel
// border stays left of it.
ganz64 festwert(double x)
{
    const double gitter = static_cast<double>(fest);
    double wert = std::nearbyint(x * gitter);
    const double ganzteil = std::floor(x);
    if (x != ganzteil) {
        wert = std::clamp(wert, ganzteil * gitter + 1.0, ganzteil * gitter + (gitter - 1.0));
    }
    return static_cast<ganz64>(wert);
}

// Cuts the segment to the square of +-2^20 pixels (Liang and Barsky); false when nothing of it
// lies there.
bool aufquadrat(double& x1, double& y1, double& x2, double& y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + grenze, grenze - x1, y1 + grenze, grenze - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) {
                return false;
            }
            t0 = std::max(t0, r);
        } else {
            if (r < t0) {
                return false;
            }
            t1 = std::min(t1, r);
        }
    }
    const double ax = x1;
    const double ay = y1;
    if (t1 < 1.0) {
        x2 = ax + t1 * dx;
        y2 = ay + t1 * dy;
    }
    if (t0 > 0.0) {
        x1 = ax + t0 * dx;
        y1 = ay + t0 * dy;
    }
    x1 = std::clamp(x1, -grenze, grenze);
    y1 = std::clamp(y1, -grenze, grenze);
    x2 = std::clamp(x2, -grenze, grenze);
    y2 = std::clamp(y2, -grenze, grenze);
    return true;
}

// A range of whole coordinates, empty when von > bis.
struct Bereich {
    ganz64 von;
    ganz64 bis;
    bool leer() const { return von > bis; }
    void vereinigen(Bereich b)
    {
        if (b.leer()) {
            return;
        }
        if (leer()) {
            *this = b;
            return;
        }
        von = std::min(von, b.von);
        bis = std::max(bis, b.bis);
    }
};
constexpr Bereich nichts{1, 0};

// The pixels x whose centre lies within k of the fixed-point coordinate mitte.
Bereich umkreis(ganz64 mitte, ganz64 k)
{
    return {aufrunden(mitte - k - halb, fest), abrunden(mitte + k - halb, fest)};
}

} // namespace

Rasterflaeche::Rasterflaeche(int breite, int hoehe) : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)) {}

void Rasterflaeche::eigenebereiten() const
{
    if (punkte_) {
        return;
    }
    if (eigene_.empty()) {
        eigene_.assign(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), wort(weiss, false));
    }
    punkte_ = eigene_.data();
    zeilenabstand_ = breite_;
}

void Rasterflaeche::setzeschrift(Schrift* schrift) { schrift_ = schrift; }

void Rasterflaeche::setzefarbfolge(Farbfolge folge) { blaurot_ = folge == Farbfolge::bgr; }

void Rasterflaeche::passbeginnen() { pinselfarbe_ = weiss; }

const std::uint32_t* Rasterflaeche::bildpunkte() const
{
    eigenebereiten();
    return punkte_;
}
std::uint32_t* Rasterflaeche::bildpunkte()
{
    kappegueltig_ = false;
    eigenebereiten();
    return punkte_;
}

void Rasterflaeche::zeichneauf(std::uint32_t* punkte, std::ptrdiff_t zeilenabstand)
{
    kappegueltig_ = false;
    if (punkte) {
        punkte_ = punkte;
        zeilenabstand_ = zeilenabstand;
    } else {
        punkte_ = nullptr;
        zeilenabstand_ = 0;
    }
}

int Rasterflaeche::breite() const { return breite_; }
int Rasterflaeche::hoehe() const { return hoehe_; }

void Rasterflaeche::spanne(int y, ganz64 links, ganz64 rechts, std::uint32_t wert)
{
    links = std::max<ganz64>(links, 0);
    rechts = std::min<ganz64>(rechts, breite_ - 1);
    if (links > rechts) {
        return;
    }
    std::fill(zeile(y) + links, zeile(y) + rechts + 1, wert);
}

void Rasterflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    const int o = std::max(oben, 0);
    const int u = std::min(unten, hoehe_);
    const int l = std::max(links, 0);
    const int r = std::min(rechts, breite_);
    if (o >= u || l >= r) {
        return;
    }
    kappegueltig_ = false;
    eigenebereiten();
    // The background of every pass, in the widest steps the C library has. White (one byte
    // repeated) is set row by row, or at once where the rows lie one after the other, which
    // writes the memory without reading it; another colour fills one row and copies it.
    const std::uint32_t wert = wort(pinselfarbe_, blaurot_);
    const std::size_t anzahl = static_cast<std::size_t>(r - l);
    std::uint32_t* erste = zeile(o) + l;
    if ((wert & 0xFFu) * 0x01010101u == wert) {
        const int byte = static_cast<int>(wert & 0xFFu);
        if (anzahl == static_cast<std::size_t>(zeilenabstand_)) {
            std::memset(erste, byte, anzahl * static_cast<std::size_t>(u - o) * sizeof wert);
            return;
        }
        for (int y = o; y < u; ++y) {
            std::memset(zeile(y) + l, byte, anzahl * sizeof wert);
        }
        return;
    }
    std::fill_n(erste, anzahl, wert);
    for (int y = o + 1; y < u; ++y) {
        std::memcpy(zeile(y) + l, erste, anzahl * sizeof wert);
    }
}

void Rasterflaeche::bewegenach(int x, int y)
{
    positionx_ = x;
    positiony_ = y;
}

void Rasterflaeche::liniebis(int x, int y)
{
    const int x1 = positionx_;
    const int y1 = positiony_;
    positionx_ = x;
    positiony_ = y;
    if (imquadrat(x1) && imquadrat(y1) && imquadrat(x) && imquadrat(y)) {
        strecke({x1 * fest, y1 * fest}, {x * fest, y * fest});
        return;
    }
    double a = x1;
    double b = y1;
    double c = x;
    double d = y;
    if (aufquadrat(a, b, c, d)) {
        strecke({festwert(a), festwert(b)}, {festwert(c), festwert(d)});
    }
}

void Rasterflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    positionx_ = ganz(x2);
    positiony_ = ganz(y2);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    if (aufquadrat(x1, y1, x2, y2)) {
        strecke({festwert(x1), festwert(y1)}, {festwert(x2), festwert(y2)});
    }
}

void Rasterflaeche::strecke(Festpunkt a, Festpunkt b)
{
    eigenebereiten();
    if (feinebreite_ <= fest) {
        duenn(a, b);
    } else {
        breit(a, b);
    }
}

void Rasterflaeche::duenn(Festpunkt a, Festpunkt b)
{
    kappegueltig_ = false;
    const ganz64 dx = b.x - a.x;
    const ganz64 dy = b.y - a.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    // Along the major axis m, across it c.
    const bool waagerecht = std::abs(dx) >= std::abs(dy);
    const ganz64 am = waagerecht ? a.x : a.y;
    const ganz64 bm = waagerecht ? b.x : b.y;
    const ganz64 ac = waagerecht ? a.y : a.x;
    const ganz64 bc = waagerecht ? b.y : b.x;
    const ganz64 mgrenze = waagerecht ? breite_ : hoehe_;
    const ganz64 cgrenze = waagerecht ? hoehe_ : breite_;

    // The steps: from the start (included) towards the end (excluded).
    ganz64 mvon;
    ganz64 mbis;
    if (bm > am) {
        mvon = aufrunden(am, fest);
        mbis = aufrunden(bm, fest) - 1;
    } else {
        mvon = abrunden(bm, fest) + 1;
        mbis = abrunden(am, fest);
    }
    mvon = std::max<ganz64>(mvon, 0);
    mbis = std::min<ganz64>(mbis, mgrenze - 1);
    if (mvon > mbis) {
        return;
    }

    // The line itself does not depend on the direction: written from the end with the smaller
    // major coordinate, the pixel across at step m is floor(n / nenner) with
    // n = c1 * d + (256 m - m1) * dc, nenner = 256 d.
    ganz64 m1 = am;
    ganz64 c1 = ac;
    ganz64 d = bm - am;
    ganz64 dc = bc - ac;
    if (d < 0) {
        m1 = bm;
        c1 = bc;
        d = -d;
        dc = -dc;
    }
    const ganz64 nenner = fest * d;
    const ganz64 n = c1 * d + (fest * mvon - m1) * dc;
    ganz64 c = abrunden(n, nenner);
    ganz64 rest = n - c * nenner;
    const ganz64 schritt = fest * dc;
    const std::uint32_t wert = wort(stiftfarbe_, blaurot_);
    for (ganz64 m = mvon; m <= mbis; ++m) {
        if (c >= 0 && c < cgrenze) {
            if (waagerecht) {
                zeile(static_cast<int>(c))[m] = wert;
            } else {
                zeile(static_cast<int>(m))[c] = wert;
            }
        }
        rest += schritt;
        if (rest >= nenner) {
            rest -= nenner;
            ++c;
        } else if (rest < 0) {
            rest += nenner;
            --c;
        }
    }
}

void Rasterflaeche::breit(Festpunkt a, Festpunkt b)
{
    const ganz64 r = std::min(feinebreite_, breitegrenze * fest) / 2; // half the width
    const ganz64 r2 = r * r;
    const ganz64 dx = b.x - a.x;
    const ganz64 dy = b.y - a.y;
    const bool laenge = dx != 0 || dy != 0;
    // |cross| <= k says that a centre lies within r of the segment's line.
    const ganz64 k = laenge ? static_cast<ganz64>(wurzel(nat128(nat64(r2)) * nat64(dx * dx + dy * dy))) : 0;

    const ganz64 yvon = std::max<ganz64>(aufrunden(std::min(a.y, b.y) - r - halb, fest), 0);
    const ganz64 ybis = std::min<ganz64>(abrunden(std::max(a.y, b.y) + r - halb, fest), hoehe_ - 1);
    if (yvon > ybis) {
        return;
    }
    const std::uint32_t wert = wort(stiftfarbe_, blaurot_);
    // Going on from the end of the segment just drawn with the same pen: the round end there
    // is drawn already, and what is left of this stroke (its body and the other end, together
    // convex) still gives one run of pixels a row. So a chain of segments draws each joint once.
    const bool anfanggezeichnet =
        kappegueltig_ && kappe_.x == a.x && kappe_.y == a.y && kapperadius_ == r && kappewert_ == wert;
    kappegueltig_ = true;
    kappe_ = b;
    kapperadius_ = r;
    kappewert_ = wert;

    // The body between the perpendiculars through the two ends and within k of the line: four
    // conditions a * X <= c(y) on a centre X = 256 x + 128, each c growing by the same step from
    // row to row. The bound each gives is a floor of a quotient, stepped along the rows by its
    // whole part and remainder, so that a row needs no division.
    const ganz64 mitte0 = fest * yvon + halb;
    struct Bedingung {
        ganz64 a;       // the factor of X
        ganz64 c;       // c at row yvon
        ganz64 schritt; // c's step from one row to the next
    };
    const Bedingung bedingungen[4] = {
        {-dx, -(a.x * dx - (mitte0 - a.y) * dy), fest * dy},
        {dx, b.x * dx - (mitte0 - b.y) * dy, -fest * dy},
        {dy, k + a.x * dy + (mitte0 - a.y) * dx, fest * dx},
        {-dy, k - a.x * dy - (mitte0 - a.y) * dx, -fest * dx},
    };
    // floor(z / n), z growing by `schritt` a row: q and its remainder 0 <= rest < n.
    struct Treppe {
        ganz64 q, rest, n, qschritt, restschritt;
        bool obere; // a > 0: q bounds x from above; a < 0: -q bounds it from below
    };
    Treppe treppen[4];
    int treppenzahl = 0;
    // The conditions with a = 0 hold or fail for a whole row at once: c(y) >= 0.
    Bedingung ohnex[4];
    int ohnexzahl = 0;
    if (laenge) {
        for (const Bedingung& bed : bedingungen) {
            if (bed.a == 0) {
                ohnex[ohnexzahl++] = bed;
                continue;
            }
            // a > 0: x <= floor((c - 128 a) / (256 a)); a < 0: x >= ceil((128 a - c) / (-256 a)),
            // which is -floor((c - 128 a) / (256 |a|)).
            const ganz64 n = fest * std::abs(bed.a);
            const ganz64 z = bed.c - halb * bed.a;
            Treppe& t = treppen[treppenzahl++];
            t.n = n;
            t.q = abrunden(z, n);
            t.rest = z - t.q * n;
            t.qschritt = abrunden(bed.schritt, n);
            t.restschritt = bed.schritt - t.qschritt * n;
            t.obere = bed.a > 0;
        }
    }

    for (ganz64 y = yvon;; ++y) {
        const ganz64 mitte = fest * y + halb;
        Bereich pixel = nichts;
        // The round ends. Below 2^50 the square root of the exact double is exact enough (see
        // wurzel), and r2 is below 2^38.
        const auto ende = [&](const Festpunkt& p) {
            const ganz64 hoch = mitte - p.y;
            if (std::abs(hoch) <= r) {
                const auto quer = static_cast<ganz64>(std::sqrt(static_cast<double>(r2 - hoch * hoch)));
                pixel.vereinigen(umkreis(p.x, quer));
            }
        };
        if (!anfanggezeichnet) {
            ende(a);
        }
        ende(b);
        if (laenge) {
            bool rumpf = true;
            for (int i = 0; i < ohnexzahl; ++i) {
                rumpf = rumpf && ohnex[i].c >= 0;
                ohnex[i].c += ohnex[i].schritt;
            }
            Bereich koerper{-(ganz64{1} << 40), ganz64{1} << 40};
            for (int i = 0; i < treppenzahl; ++i) {
                Treppe& t = treppen[i];
                if (t.obere) {
                    koerper.bis = std::min(koerper.bis, t.q);
                } else {
                    koerper.von = std::max(koerper.von, -t.q);
                }
                t.q += t.qschritt;
                t.rest += t.restschritt;
                if (t.rest >= t.n) {
                    t.rest -= t.n;
                    ++t.q;
                }
            }
            if (rumpf) {
                pixel.vereinigen(koerper);
            }
        }
        if (!pixel.leer()) {
            spanne(static_cast<int>(y), pixel.von, pixel.bis, wert);
        }
        if (y == ybis) {
            break;
        }
    }
}

void Rasterflaeche::textaus(int x, int y, std::u16string_view text)
{
    const int weite = schrift_ ? schrift_->textbreite(text) : 6 * static_cast<int>(text.size());
    const int zeilen = schrift_ ? schrift_->zeilenhoehe() : 13;
    rechteckfuellen(x, y, x + weite, y + zeilen);
    if (schrift_) {
        schrift_->zeichne(x, y, weite, zeilen, text);
    }
    positionx_ = x + weite;
    positiony_ = y;
}

void Rasterflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    const auto halten = [](int v) { return std::clamp<ganz64>(v, -ellipsengrenze, ellipsengrenze); };
    const ganz64 links = std::min(halten(x1), halten(x2));
    const ganz64 rechts = std::max(halten(x1), halten(x2));
    const ganz64 oben = std::min(halten(y1), halten(y2));
    const ganz64 unten = std::max(halten(y1), halten(y2));
    const ganz64 w = rechts - links;
    const ganz64 h = unten - oben;
    if (w == 0 || h == 0) {
        return;
    }
    kappegueltig_ = false;
    eigenebereiten();
    // In doubled coordinates about the centre a pixel's centre is X = 2 x + 1 - (links + rechts),
    // Y likewise, and it is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2.
    const nat128 w2 = nat128(nat64(w)) * nat64(w);
    const nat128 h2 = nat128(nat64(h)) * nat64(h);
    const auto reihe = [&](ganz64 y) -> Bereich {
        const ganz64 yy = 2 * y + 1 - (oben + unten);
        if (y < oben || y >= unten || std::abs(yy) > h) {
            return nichts;
        }
        const nat64 rest = nat64(h * h - yy * yy);
        const nat64 xx = wurzel((w2 * rest) / h2);
        const ganz64 summe = links + rechts - 1;
        return {aufrunden(summe - ganz64(xx), 2), abrunden(summe + ganz64(xx), 2)};
    };
    const ganz64 dicke = std::min<ganz64>(std::max(stiftbreite_, 1), std::max(w, h));
    const std::uint32_t stift = wort(stiftfarbe_, blaurot_);
    const std::uint32_t pinsel = wort(pinselfarbe_, blaurot_);
    const ganz64 yvon = std::max<ganz64>(oben, 0);
    const ganz64 ybis = std::min<ganz64>(unten - 1, hoehe_ - 1);
    for (ganz64 y = yvon; y <= ybis; ++y) {
        const Bereich aussen = reihe(y);
        if (aussen.leer()) {
            continue;
        }
        Bereich innen{aussen.von + dicke, aussen.bis - dicke};
        for (ganz64 j = 1; j <= dicke && !innen.leer(); ++j) {
            for (const ganz64 nachbar : {y - j, y + j}) {
                const Bereich n = reihe(nachbar);
                innen = n.leer() ? nichts : Bereich{std::max(innen.von, n.von), std::min(innen.bis, n.bis)};
            }
        }
        const int z = static_cast<int>(y);
        if (innen.leer()) {
            spanne(z, aussen.von, aussen.bis, stift);
        } else {
            spanne(z, aussen.von, innen.von - 1, stift);
            spanne(z, innen.von, innen.bis, pinsel);
            spanne(z, innen.bis + 1, aussen.bis, stift);
        }
    }
}

Farbe Rasterflaeche::stiftfarbe() const { return stiftfarbe_; }
void Rasterflaeche::setzestiftfarbe(Farbe farbe) { stiftfarbe_ = farbe; }
int Rasterflaeche::stiftbreite() const { return stiftbreite_; }
void Rasterflaeche::setzestiftbreite(int breite)
{
    stiftbreite_ = breite;
    feinebreite_ = ganz64{std::clamp(breite, 0, breitegrenze)} * fest;
}
void Rasterflaeche::setzefeinebreite(std::int64_t breite256)
{
    feinebreite_ = std::clamp<ganz64>(breite256, 0, breitegrenze * fest);
}
Farbe Rasterflaeche::pinselfarbe() const { return pinselfarbe_; }
void Rasterflaeche::setzepinselfarbe(Farbe farbe) { pinselfarbe_ = farbe; }

} // namespace plot

#!/usr/bin/env python3
"""Reference values for the number tests, from a model of the arithmetic in exact rationals.

Every operation is carried out exactly with fractions.Fraction and then rounded by an explicit
rounding function: to a 64-bit significand with the exponent range of the 80-bit extended format,
to an IEEE double (overflow detected), or to a whole number, always to nearest with ties to even.
Signed zeros are followed as IEEE 754 defines them. Nothing here comes from the program.

Writes a C++ data file (default: tests/referenz/referenzwerte.inc next to this tool's repository
root) with every double as its 64-bit pattern. The output depends only on this file: a fixed seed
and a generator of its own, so that every Python version writes the same bytes.

    python3 werkzeuge/referenz/referenzwerte.py [target file]
"""

import os
import struct
import sys
from fractions import Fraction as F

# --------------------------------------------------------------------------------------------
# Numbers: a Fraction, or NEGNULL for the negative zero (Fraction(0) is the positive one).


class _Negnull:
    def __repr__(self):
        return "-0"


NEGNULL = _Negnull()
NULL = F(0)


def istnull(v):
    return v is NEGNULL or v == 0


def negativ(v):
    return v is NEGNULL or (v < 0)


def wert(v):
    return NULL if v is NEGNULL else v


def nullmit(neg):
    return NEGNULL if neg else NULL


class Ueberlauf(Exception):
    pass


def zehnerexponent(a):
    """e with 10**(e-1) <= a < 10**e, for a > 0."""
    e = (exponent2(a) * 30103) // 100000 + 1
    while F(10) ** e <= a:
        e += 1
    while F(10) ** (e - 1) > a:
        e -= 1
    return e


def halbgerade(q):
    """The whole number nearest q, an exact half to the even neighbour."""
    u = q.numerator // q.denominator  # floor
    rest = q - u
    if rest > F(1, 2) or (rest == F(1, 2) and u % 2 != 0):
        u += 1
    return u


def exponent2(a):
    """e with 2**e <= a < 2**(e+1), for a > 0."""
    n, d = a.numerator, a.denominator
    e = n.bit_length() - d.bit_length()
    if e >= 0:
        if n < (d << e):
            e -= 1
    elif (n << -e) < d:
        e -= 1
    return e


def runden(v, stellen, emin, emax):
    """v rounded to `stellen` significant bits, denormals below 2**emin; Ueberlauf when the
    rounded magnitude reaches 2**(emax + 1)."""
    if istnull(v):
        return v
    neg = v < 0
    a = -v if neg else v
    u = max(exponent2(a), emin) - (stellen - 1)
    # n = a / 2**u rounded to nearest, ties to even, in integers.
    zaehler, nenner = a.numerator, a.denominator
    if u >= 0:
        nenner <<= u
    else:
        zaehler <<= -u
    n, rest = divmod(zaehler, nenner)
    if 2 * rest > nenner or (2 * rest == nenner and n % 2 != 0):
        n += 1
    if n == 0:
        return nullmit(neg)
    if n.bit_length() + u > emax + 1:
        raise Ueberlauf()
    r = F(n << u) if u >= 0 else F(n, 1 << -u)
    return -r if neg else r


def r64(v):
    """The 80-bit extended format: 64-bit significand, exponents -16382..16383."""
    return runden(v, 64, -16382, 16383)


def r53(v):
    """An IEEE double: 53-bit significand, exponents -1022..1023."""
    return runden(v, 53, -1022, 1023)


def ganz(v):
    """Nearest whole number, ties to even; the sign of a zero is kept."""
    if istnull(v):
        return v
    n = halbgerade(v)
    if n == 0:
        return nullmit(v < 0)
    return F(n)


def mal(a, b):
    if istnull(a) or istnull(b):
        return nullmit(negativ(a) != negativ(b))
    return a * b


def plus(a, b):
    s = wert(a) + wert(b)
    if s == 0:
        # Exact zero sum: negative only when both are negative zeros (round to nearest).
        return nullmit(a is NEGNULL and b is NEGNULL)
    return s


def minus(a, b):
    return plus(a, neg(b))


def neg(a):
    if istnull(a):
        return nullmit(not negativ(a))
    return -a


def durch(a, b):
    if istnull(b):
        raise ZeroDivisionError()
    if istnull(a):
        return nullmit(negativ(a) != negativ(b))
    return a / b


# Each operation of the extended format, rounded.
def emal(a, b):
    return r64(mal(a, b))


def eplus(a, b):
    return r64(plus(a, b))


def eminus(a, b):
    return r64(minus(a, b))


def edurch(a, b):
    return r64(durch(a, b))


# --------------------------------------------------------------------------------------------
# Doubles as bit patterns.


def alsfloat(v):
    if v is NEGNULL:
        return -0.0
    f = float(v)
    assert F(f) == v, "not a double"
    return f


def bits(v):
    return struct.unpack("<Q", struct.pack("<d", alsfloat(v)))[0]


def ausfloat(f):
    if f == 0 and str(f).startswith("-"):
        return NEGNULL
    return F(f)


def naechsterdouble(text):
    return r53(F(text))


# --------------------------------------------------------------------------------------------
# The arithmetic of the tables, the plot mapping and the slope step.

SCHRITT = naechsterdouble("0.01")
SKALA = F(100)
MITTE = 200
LETZTER = 600


def stelle(i):
    return r53(eminus(emal(F(i), SCHRITT), F(3)))


def funktionswert(art, x, k):
    x2 = emal(x, x)
    if art == 0:
        a, b, c = k[:3]
        return eplus(eplus(emal(x2, a), emal(b, x)), c)
    x3 = emal(x, x2)
    if art == 1:
        a, b, c, d = k[:4]
        return eplus(eplus(eplus(emal(x3, a), emal(x2, b)), emal(c, x)), d)
    x4 = emal(x2, x2)
    a, b, c, d, e = k
    return eplus(eplus(eplus(eplus(emal(x4, a), emal(x3, b)), emal(x2, c)), emal(d, x)), e)


def tabellenfuellen(art, k):
    """(state, f, abl): state 0 complete, 1 overflow at sample len(f), 2 overflow at quotient
    len(abl) + 1. abl[j] holds the quotient of sample j + 1."""
    f = []
    for i in range(LETZTER + 1):
        try:
            f.append(r53(funktionswert(art, stelle(i), k)))
        except Ueberlauf:
            return 1, f, []
    abl = []
    for i in range(1, LETZTER + 1):
        try:
            abl.append(r53(edurch(eminus(f[i], f[i - 1]), SCHRITT)))
        except Ueberlauf:
            return 2, f, abl
    return 0, f, abl


def spalte(i):
    return ganz(emal(emal(F(i), SCHRITT), SKALA))


def zeile(v):
    return ganz(eminus(F(MITTE), emal(v, SKALA)))


def steigung(f, p, t):
    """The slope step at position p with t-step t (an exact value): a dict of its values."""
    c1 = r53(spalte(p))
    c2 = r53(eplus(t, c1))
    l = ganz(edurch(c2, emal(SCHRITT, SKALA)))
    l = int(wert(l))
    if not 0 <= l <= LETZTER:
        return None
    s = r53(emal(edurch(eminus(f[l], f[p]), eminus(c2, c1)), SKALA))
    w = {"c2": c2, "l": l, "s": s, "markerzeile": zeile(s)}
    if l != p:
        d = r53(eminus(f[l], f[p]))
        links = r53(eminus(f[p], edurch(emal(F(p), d), F(l - p))))
        rechts = r53(eplus(f[p], edurch(emal(F(LETZTER - p), d), F(l - p))))
        w.update(links=links, rechts=rechts, zeilelinks=zeile(links), zeilerechts=zeile(rechts))
    return w


def ableitungswert(art, k, x):
    """f'(x) in the extended format: n * a exact, the powers as f forms them, in the order
    ((2a)x) + b; (((3a)x^2) + ((2b)x)) + c; ((((4a)x^3) + ((3b)x^2)) + ((2c)x)) + d."""
    if art == 0:
        a, b = k[:2]
        return eplus(emal(emal(F(2), a), x), b)
    x2 = emal(x, x)
    if art == 1:
        a, b, c = k[:3]
        return eplus(eplus(emal(emal(F(3), a), x2), emal(emal(F(2), b), x)), c)
    x3 = emal(x, x2)
    a, b, c, d = k[:4]
    return eplus(eplus(eplus(emal(emal(F(4), a), x3), emal(emal(F(3), b), x2)), emal(emal(F(2), c), x)), d)


def tangente(f, art, k, p):
    """The tangent at sample p: its slope f'(x_p) as a double, and its values at samples 0 and
    600, fwerte[p] - ((p * step) * s) and fwerte[p] + (((600 - p) * step) * s), with their rows."""
    s = r53(ableitungswert(art, k, stelle(p)))
    links = r53(eminus(f[p], emal(emal(F(p), SCHRITT), s)))
    rechts = r53(eplus(f[p], emal(emal(F(LETZTER - p), SCHRITT), s)))
    return {"s": s, "links": links, "rechts": rechts, "zeilelinks": zeile(links), "zeilerechts": zeile(rechts)}


def ableitungsgraph(art, k):
    """The values of the graph of f' at every sample, as doubles."""
    return [r53(ableitungswert(art, k, stelle(i))) for i in range(LETZTER + 1)]


# --------------------------------------------------------------------------------------------
# Slope text: 18 significant digits rounded to nearest, cut to 15, general format.


def steigungstext(v, trenner):
    if istnull(v):
        return "0"
    a = abs(v)
    e = zehnerexponent(a)
    skaliert = a * F(10) ** (18 - e)
    assert skaliert.denominator == 1 or (skaliert - skaliert.numerator // skaliert.denominator) != F(1, 2), \
        "a tie at the 18th digit, where the rule leaves the direction open"
    z = halbgerade(skaliert)
    if z == 10**18:
        z, e = 10**17, e + 1
    z15 = z // 1000
    if (z // 100) % 10 >= 5:
        z15 += 1
    if z15 == 10**15:
        z15, e = 10**14, e + 1
    ziffern = str(z15).rstrip("0")
    if -3 <= e <= 15:
        if e > 0:
            text = ziffern[:e].ljust(e, "0")
            if len(ziffern) > e:
                text += trenner + ziffern[e:]
        else:
            text = "0" + trenner + "0" * (-e) + ziffern
    else:
        text = ziffern[0]
        if len(ziffern) > 1:
            text += trenner + ziffern[1:]
        text += "E" + ("-" if e - 1 < 0 else "") + str(abs(e - 1))
    return ("-" if v < 0 else "") + text


def zweistufig(v):
    """Whether the 18-digit step decides the text: rounding |v| straight to 15 significant
    digits (half up) would give other digits."""
    a = abs(wert(v))
    e = zehnerexponent(a)
    direkt = (a * F(10) ** (15 - e) + F(1, 2)).__floor__()
    stufe = halbgerade(a * F(10) ** (18 - e))
    ueber = stufe // 1000 + (1 if (stufe // 100) % 10 >= 5 else 0)
    return direkt != ueber


def textfaelle(z):
    """Doubles whose slope text the 18-digit step decides, over fixed and scientific notation."""
    werte = []
    exponenten = [-9, -5, -4, -3, -1, 0, 0, 1, 1, 2, 3, 6, 12, 14, 15, 16, 22, 100, -100, 300, -300]
    while len(werte) < 80:
        e = z.wahl(exponenten)
        start = r53(F(z.zwischen(10**15, 10**16 - 1), 10**16) * F(10) ** e)
        ulp = F(2) ** (exponent2(start) - 52)
        for schritt in range(200):
            v = r53(start + schritt * ulp)
            if zweistufig(v):
                werte.append(-v if z.bis(2) else v)
                break
    return werte


# --------------------------------------------------------------------------------------------
# The model checked against the figures that the rules state for it.


def selbstpruefung():
    assert alsfloat(SCHRITT) == 0.01
    assert alsfloat(stelle(0)) == -3.0 and alsfloat(stelle(600)) == 3.0
    assert alsfloat(stelle(300)) == 6.245004513516506e-17
    eins = [F(1)] * 5
    st, f, abl = tabellenfuellen(0, eins)
    assert st == 0
    assert [alsfloat(f[i]) for i in (0, 300, 600)] == [7.0, 1.0, 13.0]
    assert f[2] == naechsterdouble("6.9004")
    assert alsfloat(abl[0]) == -4.989999999999917 and alsfloat(abl[1]) == -4.970000000000052
    st, f, _ = tabellenfuellen(1, eins)
    assert alsfloat(f[0]) == -20.0 and alsfloat(f[600]) == 40.0
    st, f, _ = tabellenfuellen(2, eins)
    assert alsfloat(f[0]) == 61.0 and alsfloat(f[600]) == 121.0
    st, f, _ = tabellenfuellen(1, [F(-14), F(-5), F(-45), naechsterdouble("-0.9"), F(0)])
    assert alsfloat(f[215]) == 42.33525
    for c, z in (("0.125", 188), ("0.375", 162), ("-0.125", 212), ("0.005", 199), ("-0.005", 201)):
        assert zeile(naechsterdouble(c)) == z
    for v, z in ((2, 0), (0, 200), (-2, 400)):
        assert zeile(F(v)) == z
    assert all(spalte(i) == i for i in range(601))

    st, f, _ = tabellenfuellen(0, [F(1), F(0), F(0), F(0), F(0)])
    faelle = [
        (300, 1, "0,0100000000000001", 199, (203, 197)),
        (400, 1, "2,01", -1, (904, -302)),
        (200, 1, "-1,99", 399, None),
        (0, 1, "-5,9899999999999", None, None),
        (300, 10, "0,1", 190, (230, 170)),
        (300, -1, "-0,00999999999999988", None, (197, 203)),
        (301, -1, "0,0100000000000001", None, (203, 197)),
    ]
    for p, t, text, marker, gerade in faelle:
        w = steigung(f, p, F(t))
        assert steigungstext(w["s"], ",") == text, (p, t, steigungstext(w["s"], ","))
        assert marker is None or w["markerzeile"] == marker
        assert gerade is None or (w["zeilelinks"], w["zeilerechts"]) == gerade
    assert tabellenfuellen(0, [naechsterdouble("1e308"), F(1), F(1)])[:2] == (1, [])
    st, f, abl = tabellenfuellen(2, [naechsterdouble("2e306")] + [F(0)] * 4)
    assert st == 2 and abl == [] and alsfloat(f[0]) == 1.62e308
    st, f, _ = tabellenfuellen(0, [F(0), naechsterdouble("1e307"), naechsterdouble("1.7e308")])
    assert st == 1 and len(f) == 398

    # The tangent of x^2: at x_400 (a little above 1) slope 2 and the line 2x - 1, rows 900 and -300;
    # at x_300 (6.2e-17, not 0) a slope of 1.2e-16 that leaves both rows on the axis.
    x2 = [F(1), F(0), F(0), F(0), F(0)]
    _, fq, _ = tabellenfuellen(0, x2)
    for p, text, zeilen in ((400, "2", (900, -300)), (300, "1,2490009027033E-16", (200, 200)),
                            (0, "-6", (-700, 2900)), (600, "6", (2900, -700))):
        w = tangente(fq, 0, x2, p)
        assert steigungstext(w["s"], ",") == text, (p, steigungstext(w["s"], ","))
        assert (w["zeilelinks"], w["zeilerechts"]) == zeilen, (p, w["zeilelinks"], w["zeilerechts"])
    # f' of the kinds with all coefficients 1 at x = -3 and x = 3: 2x + 1; 3x^2 + 2x + 1; 4x^3 + 3x^2 + 2x + 1.
    for art, links, rechts in ((0, -5, 7), (1, 22, 34), (2, -86, 142)):
        g = ableitungsgraph(art, eins)
        assert (g[0], g[LETZTER]) == (F(links), F(rechts)), (art, g[0], g[LETZTER])

    texte = [
        (2.0, "2"), (100.0, "100"), (-0.5, "-0,5"), (1 / 3, "0,333333333333333"),
        (2 / 3, "0,666666666666667"), (0.1 + 0.2, "0,3"), (123456.789, "123456,789"),
        (0.0001, "0,0001"), (0.00005, "5E-5"), (0.000001, "1E-6"), (-2.5e-7, "-2,5E-7"),
        (1e15 - 1, "999999999999999"), (1e15, "1E15"), (1.234567890123456e15, "1,23456789012346E15"),
        (1e20, "1E20"), (-0.0, "0"),
    ]
    for zahl, text in texte:
        assert steigungstext(ausfloat(zahl), ",") == text, (zahl, steigungstext(ausfloat(zahl), ","))

    # The x texts of the value table: as the decimals the step makes of the samples.
    for text, k in (("0.01", 2), ("0.5", 1), ("1", 0), ("100", 0), ("0.001", 3), ("2.5e-3", 4), ("1e-20", 14),
                    ("0.3333333333333333", 14), ("0", 0)):
        assert xstellen(naechsterdouble(text)) == k, (text, xstellen(naechsterdouble(text)))
    for i, text in ((0, "-3"), (1, "-2,99"), (150, "-1,5"), (300, "0"), (600, "3")):
        assert xtext(stelle(i), 2, ",") == text, (i, xtext(stelle(i), 2, ","))
    for zahl, k, text in ((0.125, 2, "0,12"), (0.375, 2, "0,38"), (-0.5, 0, "0"), (-0.0, 2, "0"),
                          (1e15, 0, "1E15"), (999999999999999.0, 0, "999999999999999")):
        assert xtext(ausfloat(zahl), k, ",") == text, (zahl, k, xtext(ausfloat(zahl), k, ","))


# --------------------------------------------------------------------------------------------
# The value table: x with as many decimals as the sampling step has.

GROESSTESTELLEN = 14


def stelleschritt(i, schritt):
    """x_i for another sampling step."""
    return r53(eminus(emal(F(i), schritt), F(3)))


def xstellen(schritt):
    """The fewest decimals k, 0 to 14, with which the step rounded to them reads back as the step,
    a decimal text read as the program reads efdx (exactly to the extended format, then to a
    double); 14 when none does."""
    a = abs(wert(schritt))
    for k in range(GROESSTESTELLEN + 1):
        n = halbgerade(a * F(10) ** k)
        if r53(r64(F(n, 10**k))) == a:
            return k
    return GROESSTESTELLEN


def xtext(x, k, trenner):
    """x rounded exactly to k decimals (a half to the even one), trailing zeros dropped, never
    "-0"; the slope text when the rounded number has more than 15 digits."""
    n = halbgerade(abs(wert(x)) * F(10) ** k)
    if n >= 10**15:
        return steigungstext(x, trenner)
    if n == 0:
        return "0"
    ziffern = str(n).rjust(k + 1, "0")
    ganzteil, bruch = ziffern[:len(ziffern) - k], ziffern[len(ziffern) - k:].rstrip("0")
    return ("-" if negativ(x) else "") + ganzteil + (trenner + bruch if bruch else "")


# The steps whose decimals and x texts the tests check, as typed with the point.
XSCHRITTE = ("0.01", "0.5", "1", "0.001", "0.025", "2.5e-3", "0.1", "0.3333333333333333", "1e-20", "100",
             "-0.05", "0", "1.5e-7", "1e17", "0.7000000000000001")

# The rows whose texts the tests check.
XZEILEN = (0, 1, 2, 150, 299, 300, 301, 599, 600)

# Single values with their decimals: halves, zeros of both signs, the bound of 15 digits.
XWERTE = ((0.125, 2), (0.375, 2), (2.5, 0), (3.5, 0), (-2.5, 0), (-0.5, 0), (-0.004, 2), (-0.0, 2), (0.0, 0),
          (6.245004513516506e-17, 2), (-2.9900000000000002, 2), (999999999999999.4, 0), (1e15, 0),
          (123456789.123456789, 14), (1e-15, 14), (5e-15, 14), (1.5, 14), (0.1, 14), (-7.000000000000001, 14),
          (12.345, 14), (5e-324, 14), (1e300, 0), (-0.045, 2), (0.055, 2), (99.995, 2))

# The tables whose rows' texts the tests check, one of each kind, with their f'.
ZEILENTABELLEN = ("grad2 viertel", "grad3 -14 -5 -45 -0.9", "grad4 1/3")


# --------------------------------------------------------------------------------------------
# Cases.


class Zufall:
    """splitmix64: the same sequence on every Python version."""

    def __init__(self, saat):
        self.z = saat & 0xFFFFFFFFFFFFFFFF

    def naechste(self):
        self.z = (self.z + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        x = self.z
        x = ((x ^ (x >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        x = ((x ^ (x >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return x ^ (x >> 31)

    def bis(self, n):
        """0 <= value < n."""
        return self.naechste() % n

    def zwischen(self, a, b):
        return a + self.bis(b - a + 1)

    def wahl(self, folge):
        return folge[self.bis(len(folge))]


def dezimaltext(z, groesse):
    """A random decimal text of about `groesse` in magnitude, with 0 to 4 decimals."""
    vorzeichen = "-" if z.bis(2) else ""
    nachkomma = z.zwischen(0, 4)
    mantisse = z.zwischen(1, 99999)
    text = str(mantisse).rjust(nachkomma + 1, "0")
    if nachkomma:
        text = text[:-nachkomma] + "." + text[-nachkomma:]
    if groesse != 0:
        text += "e" + str(groesse)
    return vorzeichen + text


def dezimal(q):
    """The exact decimal text of a fraction whose denominator divides a power of ten."""
    stellen = 0
    while (q * 10**stellen).denominator != 1:
        stellen += 1
        assert stellen < 40
    n = abs(q.numerator * 10**stellen // q.denominator)
    text = str(n).rjust(stellen + 1, "0")
    if stellen:
        text = text[:-stellen] + "." + text[-stellen:]
    return ("-" if q < 0 else "") + text


def ausnullstellen(faktor, nullstellen):
    """Coefficient texts of faktor * (x - r1) * (x - r2) * ...: near its zeros the terms cancel,
    so that a difference in the rounding of a term shows in the double."""
    k = [F(faktor)]
    for r in nullstellen:
        r = F(r)
        k = [a - r * b for a, b in zip(k + [F(0)], [F(0)] + k)]
    return [dezimal(c) for c in k]


def koeffizienten(texte):
    k = [naechsterdouble(t) if t != "-0" else NEGNULL for t in texte]
    return k + [NULL] * (5 - len(k))


def tabellenfaelle():
    benannt = [
        ("grad2 einsen", 0, ["1", "1", "1"]),
        ("grad3 einsen", 1, ["1", "1", "1", "1"]),
        ("grad4 einsen", 2, ["1", "1", "1", "1", "1"]),
        ("grad2 x^2", 0, ["1", "0", "0"]),
        ("grad2 nullen", 0, ["0", "0", "0"]),
        ("grad2 konstant 0.125", 0, ["0", "0", "0.125"]),
        ("grad2 konstant 0.375", 0, ["0", "0", "0.375"]),
        ("grad2 konstant -0.125", 0, ["0", "0", "-0.125"]),
        ("grad2 konstant 0.005", 0, ["0", "0", "0.005"]),
        ("grad2 konstant -0.005", 0, ["0", "0", "-0.005"]),
        ("grad2 viertel", 0, ["0.25", "-0.5", "0.0625"]),
        ("grad3 -14 -5 -45 -0.9", 1, ["-14", "-5", "-45", "-0.9"]),
        ("grad4 negative nullen", 2, ["-0", "-0", "-0", "-0", "-0"]),
        ("grad3 negative nullen", 1, ["-0", "0", "-0", "-0"]),
        ("grad2 knapp unter dem ueberlauf", 0, ["0", "1e291", "1.7976931348623157e308"]),
        ("grad4 1/3", 2, ["0.3333333333333333", "-0.1", "0.7", "-1.3", "0.01"]),
        # Overflows: at the first sample, at the first quotient, in the middle and near the end.
        ("grad2 ueberlauf bei f[0]", 0, ["1e308", "1", "1"]),
        ("grad4 ueberlauf beim ersten quotienten", 2, ["2e306", "0", "0", "0", "0"]),
        ("grad2 ueberlauf mitten im abtasten", 0, ["0", "1e307", "1.7e308"]),
        ("grad4 ueberlauf bei einem spaeten quotienten", 2, ["1.5e306", "1e306", "0", "0", "0"]),
        ("grad3 ueberlauf negativ am ende", 1, ["-6.7e306", "-1e306", "0", "0"]),
        ("grad2 ueberlauf ab der halben einheit", 0, ["0", "4e291", "1.7976931348623157e308"]),
    ]
    for faktor, nullstellen in (("1", ["-2.5", "-1.1", "0.7", "2.3"]), ("-3.7", ["-1.9", "-0.35", "1.05", "2.85"]),
                                 ("0.6", ["-2.95", "-0.2", "0.45", "1.6"]), ("1", ["-1.5", "1.5", "2.1"]),
                                 ("-2.25", ["-2.7", "0.15", "1.95"]), ("1", ["-0.5", "0.5"])):
        texte = ausnullstellen(faktor, nullstellen)
        benannt.append(("grad%d nullstellen %s" % (len(nullstellen), " ".join(nullstellen)), len(nullstellen) - 2,
                        texte))
    faelle = [(name, art, texte, koeffizienten(texte)) for name, art, texte in benannt]
    z = Zufall(0x41626C6569747567)  # fixed seed
    groessen = [0, 0, 0, 1, 2, 3, 6, -3, -6, 12, 40, 150]
    for art in (0, 1, 2):
        for nummer in range(7):
            texte = []
            for _ in range(art + 3):
                if nummer < 2:
                    texte.append(str(z.zwischen(-99, 99)))  # whole numbers
                elif nummer == 2:
                    texte.append(str(z.zwischen(-999999, 999999)))
                else:
                    texte.append(dezimaltext(z, z.wahl(groessen)))
            name = "grad%d zufall %d (%s)" % (art + 2, nummer + 1, ", ".join(texte))
            faelle.append((name, art, texte, koeffizienten(texte)))
    return faelle, z


INTMIN, INTMAX = -(2**31), 2**31 - 1


def passtint(*zeilen):
    return all(INTMIN <= int(wert(v)) <= INTMAX for v in zeilen)


def tauglich(s):
    """A slope step whose second sample lies in the table and whose rows are ints."""
    if s is None:
        return False
    zeilen = [s["markerzeile"]] + ([s["zeilelinks"], s["zeilerechts"]] if "links" in s else [])
    return passtint(*zeilen)


def steigungsfaelle(tabellen, z):
    """(table index, p, t text) with every row in the int range."""
    namen = {name: n for n, (name, *_rest) in enumerate(tabellen)}
    faelle = []

    def dazu(tabelle, p, t):
        faelle.append((tabelle, p, t))

    x2 = namen["grad2 x^2"]
    for p, t in ((300, "1"), (400, "1"), (200, "1"), (0, "1"), (300, "10"), (300, "-1"), (301, "-1"),
                 (0, "600"), (600, "-600"), (600, "-1"), (150, "0.5"), (150, "-0.5"), (150, "1.5"),
                 (151, "-1.5"), (10, "2.5"), (10, "-2.5"), (450, "0.3"), (450, "-0.3"), (0, "0.5"),
                 (599, "1"), (1, "-1")):
        dazu(x2, p, t)
    nullen = namen["grad2 nullen"]
    for p, t in ((0, "1"), (10, "-1"), (300, "7.25")):
        dazu(nullen, p, t)
    for name in ("grad2 einsen", "grad3 -14 -5 -45 -0.9", "grad4 negative nullen", "grad2 konstant 0.125"):
        dazu(namen[name], 77, "3")
        dazu(namen[name], 512, "-4.75")

    brauchbar = [n for n, fall in enumerate(tabellen) if fall[4][0] == 0]
    brutto = [
        "1", "2", "3", "5", "7", "10", "20", "37", "100", "-1", "-2", "-3", "-8", "-15", "-60",
        "0.7", "1.25", "2.5", "3.3", "-0.6", "-1.75", "-4.05", "12.5", "-33.3", "0.51", "-0.51",
    ]
    while len(faelle) < 260:
        tabelle = z.wahl(brauchbar)
        p = z.zwischen(0, LETZTER)
        if z.bis(3) == 0:
            t = str(z.zwischen(1, 80) * (1 if z.bis(2) else -1))
        else:
            t = z.wahl(brutto)
        if tauglich(steigung(tabellen[tabelle][4][1], p, naechsterdouble(t))):
            faelle.append((tabelle, p, t))

    # Steps where another order of the same operations would give another double: the slope
    # scaled before the division, or an end value of line t divided before the product.
    def anders(f, p, t):
        w = steigung(f, p, t)
        if not tauglich(w):
            return False
        c1 = r53(spalte(p))
        skaliertzuerst = r53(edurch(emal(eminus(f[w["l"]], f[p]), SKALA), eminus(w["c2"], c1)))
        if skaliertzuerst != w["s"]:
            return True
        if "links" not in w:
            return False
        d = r53(eminus(f[w["l"]], f[p]))
        n = F(w["l"] - p)
        links = r53(eminus(f[p], emal(F(p), edurch(d, n))))
        rechts = r53(eplus(f[p], emal(F(LETZTER - p), edurch(d, n))))
        return links != w["links"] or rechts != w["rechts"]

    gesucht = 0
    while gesucht < 40:
        tabelle = z.wahl(brauchbar)
        p = z.zwischen(0, LETZTER)
        t = z.wahl(brutto)
        if anders(tabellen[tabelle][4][1], p, naechsterdouble(t)):
            faelle.append((tabelle, p, t))
            gesucht += 1
    return faelle


def tangentenfaelle(tabellen):
    """(table index, p) over the three kinds, every row in the int range: named positions of x^2,
    random ones, and positions where another order of f' or of the end values would give another
    double (Horner's form of f', a factor 3 applied after the product, the step applied to the
    slope first, the distances in x taken from the sample positions)."""
    namen = {name: n for n, (name, *_rest) in enumerate(tabellen)}
    faelle = []

    def passt(n, p):
        name, art, texte, k, (stand, f, abl) = tabellen[n]
        try:
            w = tangente(f, art, k, p)
        except Ueberlauf:
            return False
        return passtint(w["zeilelinks"], w["zeilerechts"])

    for p in (0, 1, 150, 200, 299, 300, 301, 400, 599, 600):
        faelle.append((namen["grad2 x^2"], p))
    for name in ("grad2 nullen", "grad4 negative nullen", "grad3 negative nullen"):
        faelle.append((namen[name], 123))

    z = Zufall(0x54616E67656E7465)  # fixed seed of its own, so the older cases keep their values
    brauchbar = {art: [n for n, fall in enumerate(tabellen) if fall[4][0] == 0 and fall[1] == art] for art in (0, 1, 2)}
    for art in (0, 1, 2):
        zahl = 0
        while zahl < 35:
            n = z.wahl(brauchbar[art])
            p = z.zwischen(0, LETZTER)
            if passt(n, p):
                faelle.append((n, p))
                zahl += 1

    # Other orders of the same operations, each with the cases where it would give another double.
    def steigungen(art, k, x):
        """f' in the orders that a fault could take instead."""
        if art == 1:
            a, b, c = k[:3]
            return {"horner": eplus(emal(eplus(emal(emal(F(3), a), x), emal(F(2), b)), x), c),
                    "3 nach dem produkt": eplus(eplus(emal(F(3), emal(a, emal(x, x))), emal(emal(F(2), b), x)), c)}
        if art == 2:
            a, b, c, d = k[:4]
            x2 = emal(x, x)
            return {"horner": eplus(emal(eplus(emal(eplus(emal(emal(F(4), a), x), emal(F(3), b)), x),
                                               emal(F(2), c)), x), d),
                    "3 nach dem produkt": eplus(eplus(eplus(emal(emal(F(4), a), emal(x, x2)), emal(F(3), emal(b, x2))),
                                                      emal(emal(F(2), c), x)), d)}
        return {}

    def enden(f, p, x, s):
        return {"schritt zuerst an der steigung": (r53(eminus(f[p], emal(F(p), emal(SCHRITT, s)))),
                                                   r53(eplus(f[p], emal(F(LETZTER - p), emal(SCHRITT, s))))),
                "abstand aus den stellen": (r53(eminus(f[p], emal(eplus(x, F(3)), s))),
                                            r53(eplus(f[p], emal(eminus(F(3), x), s))))}

    gefunden = {}

    def pruefe(n, p):
        name, art, texte, k, (stand, f, abl) = tabellen[n]
        if not passt(n, p):
            return
        w = tangente(f, art, k, p)
        x = stelle(p)
        for was, v in steigungen(art, k, x).items():
            try:
                andere = r53(v)
            except Ueberlauf:
                andere = None
            schluessel = (art, was)
            if andere != w["s"] and len(gefunden.setdefault(schluessel, [])) < 3:
                gefunden[schluessel].append((n, p))
        for was, e in enden(f, p, x, w["s"]).items():
            schluessel = (art, was)
            if e != (w["links"], w["rechts"]) and len(gefunden.setdefault(schluessel, [])) < 3:
                gefunden[schluessel].append((n, p))

    # Near the zeros of f' its terms cancel, so that a difference in one of them shows in the
    # double: every position of the tables built from their zeros.
    for n, fall in enumerate(tabellen):
        if "nullstelle" in fall[0] and fall[4][0] == 0 and fall[1] > 0:
            for p in range(0, LETZTER + 1):
                pruefe(n, p)
    for _ in range(3000):
        art = z.wahl((0, 1, 2))
        pruefe(z.wahl(brauchbar[art]), z.zwischen(0, LETZTER))
    for art in (0, 1, 2):
        for was in ("abstand aus den stellen",) + (("horner", "3 nach dem produkt") if art else ()):
            assert gefunden.get((art, was)), ("no case where the order matters", art, was)
    for schluessel in sorted(gefunden):
        faelle.extend(gefunden[schluessel])
    return faelle


# Polynomials whose f' has zeros near samples: there its terms cancel almost wholly, so that any
# other order of them gives another double. f' = 2.1 (x - 1.23) (x + 0.7), f' = 2.1 (x - 1.23)^2
# (nearly zero over several samples) and f' = 2.8 (x - 1.5) (x + 0.9) (x - 0.3), up to the rounding
# of the coefficients; a = 0.7, not 1, so that a product with a is rounded too.
TANGENTENTABELLEN = (
    ("grad3 f' mit nullstellen 1.23 -0.7", 1, ["0.7", "-0.5565", "-1.8081", "0.5"]),
    ("grad3 f' mit doppelter nullstelle 1.23", 1, ["0.7", "-2.583", "3.17709", "-1"]),
    ("grad4 f' mit nullstellen 1.5 -0.9 0.3", 2, ["0.7", "-0.84", "-1.638", "1.134", "0"]),
)

# The tables whose graph of f' the tests check at every sample.
ABLEITUNGSGRAPHEN = ("grad2 x^2", "grad2 viertel", "grad3 einsen", "grad3 -14 -5 -45 -0.9", "grad4 einsen",
                     "grad4 1/3", "grad3 f' mit nullstellen 1.23 -0.7", "grad4 f' mit nullstellen 1.5 -0.9 0.3")


# --------------------------------------------------------------------------------------------
# Output.


def hexliste(werte, einzug="    ", jezeile=4):
    zeilen = []
    for i in range(0, len(werte), jezeile):
        zeilen.append(einzug + " ".join("0x%016xu," % bits(v) for v in werte[i:i + jezeile]))
    return "\n".join(zeilen)


def intliste(werte, einzug="    ", jezeile=16):
    zeilen = []
    for i in range(0, len(werte), jezeile):
        zeilen.append(einzug + " ".join("%d," % int(wert(v)) for v in werte[i:i + jezeile]))
    return "\n".join(zeilen)


def cstring(text):
    assert all(32 <= ord(c) < 127 and c not in "\"\\" for c in text)
    return '"' + text + '"'


def erzeugen():
    selbstpruefung()
    tabellen, z = tabellenfaelle()
    # The tables for the tangent alone come last, so that the slope step's cases stay as they were.
    alte = len(tabellen)
    tabellen += [(name, art, texte, koeffizienten(texte)) for name, art, texte in TANGENTENTABELLEN]
    ergebnisse = []
    for name, art, texte, k in tabellen:
        ergebnisse.append((name, art, texte, k, tabellenfuellen(art, k)))

    aus = []
    w = aus.append
    w("// Generated by werkzeuge/referenz/referenzwerte.py from a model of the arithmetic in exact")
    w("// rationals; do not edit. Every double is given as its 64-bit pattern.")
    w("#pragma once")
    w("#include <cstdint>")
    w("")
    w("namespace referenzwerte {")
    w("")
    w("inline constexpr std::uint64_t schrittweite = 0x%016xu; // the double nearest 0.01" % bits(SCHRITT))
    w("inline constexpr std::uint64_t skala = 0x%016xu; // 100" % bits(SKALA))
    w("inline constexpr int mittelzeile = %d;" % MITTE)
    w("")
    w("// x_i for i = 0..600.")
    w("inline constexpr std::uint64_t stellen[] = {")
    w(hexliste([stelle(i) for i in range(LETZTER + 1)]))
    w("};")
    w("")
    w("// Column of sample i for i = 0..600.")
    w("inline constexpr int spalten[] = {")
    w(intliste([spalte(i) for i in range(LETZTER + 1)]))
    w("};")
    w("")

    eintraege = []
    for n, (name, art, texte, k, (stand, f, abl)) in enumerate(ergebnisse):
        w("// %s" % name)
        fname = ablname = fzname = ablzname = "nullptr"
        if f:
            fname = "tabelle%d_f" % n
            w("inline constexpr std::uint64_t %s[] = {" % fname)
            w(hexliste(f))
            w("};")
        if abl:
            ablname = "tabelle%d_abl" % n
            w("inline constexpr std::uint64_t %s[] = {" % ablname)
            w(hexliste(abl))
            w("};")
        if stand == 0:
            fz = [zeile(v) for v in f]
            ablz = [zeile(v) for v in abl]
            if passtint(*fz, *ablz):
                fzname, ablzname = "tabelle%d_fzeilen" % n, "tabelle%d_ablzeilen" % n
                w("inline constexpr int %s[] = {" % fzname)
                w(intliste(fz))
                w("};")
                w("inline constexpr int %s[] = {" % ablzname)
                w(intliste(ablz))
                w("};")
        w("")
        eintraege.append((name, art, k, stand, len(f), len(abl), fname, ablname, fzname, ablzname, f))

    w("struct Tabellenfall {")
    w("    const char* name;")
    w("    int art;")
    w("    std::uint64_t koeffizienten[5]; // a..e, unused ones 0")
    w("    int stand;     // 0 complete, 1 overflow at sample fanzahl, 2 overflow at quotient ablanzahl + 1")
    w("    int fanzahl;   // f[0..fanzahl-1] stored")
    w("    int ablanzahl; // abl[1..ablanzahl] stored")
    w("    const std::uint64_t* f;")
    w("    const std::uint64_t* abl; // abl[k] at index k - 1")
    w("    const int* fzeilen;       // rows of f[0..600]; nullptr unless complete and within int")
    w("    const int* ablzeilen;     // rows of abl[1..600] at index k - 1")
    w("};")
    w("")
    w("inline constexpr Tabellenfall tabellen[] = {")
    for name, art, k, stand, nf, nabl, fname, ablname, fzname, ablzname, _ in eintraege:
        kk = ", ".join("0x%016xu" % bits(v) for v in k)
        w("    {%s, %d, {%s}, %d, %d, %d, %s, %s, %s, %s}," %
          (cstring(name), art, kk, stand, nf, nabl, fname, ablname, fzname, ablzname))
    w("};")
    w("")

    w("struct Steigungsfall {")
    w("    int tabelle; // index into tabellen")
    w("    int p;")
    w("    const char* ttext;    // the t-step as typed with the point")
    w("    std::uint64_t t;      // its value, the double nearest that text")
    w("    std::uint64_t c2;")
    w("    int l;")
    w("    std::uint64_t s;")
    w("    const char16_t* textkomma;")
    w("    const char16_t* textpunkt;")
    w("    int markerzeile;")
    w("    bool gerade;          // false when l == p: no line t")
    w("    std::uint64_t links;  // line t at sample 0")
    w("    std::uint64_t rechts; // line t at sample 600")
    w("    int zeilelinks;")
    w("    int zeilerechts;")
    w("};")
    w("")
    w("inline constexpr Steigungsfall steigungen[] = {")
    anzahl = 0
    for tabelle, p, t in steigungsfaelle(ergebnisse[:alte], z):
        f = eintraege[tabelle][10]
        tw = naechsterdouble(t)
        s = steigung(f, p, tw)
        assert tauglich(s), (tabelle, p, t)
        gerade = "links" in s
        anzahl += 1
        w("    {%d, %d, %s, 0x%016xu, 0x%016xu, %d, 0x%016xu, u%s, u%s, %d, %s, 0x%016xu, 0x%016xu, %d, %d}," % (
            tabelle, p, cstring(t), bits(tw), bits(s["c2"]), s["l"], bits(s["s"]),
            cstring(steigungstext(s["s"], ",")), cstring(steigungstext(s["s"], ".")),
            int(wert(s["markerzeile"])), "true" if gerade else "false",
            bits(s["links"]) if gerade else 0, bits(s["rechts"]) if gerade else 0,
            int(wert(s["zeilelinks"])) if gerade else 0, int(wert(s["zeilerechts"])) if gerade else 0))
    w("};")
    w("")
    w("struct Textfall {")
    w("    std::uint64_t wert;")
    w("    const char16_t* textkomma;")
    w("    const char16_t* textpunkt;")
    w("};")
    w("")
    w("// Values whose text the 18-digit step decides: rounded straight to 15 digits they would read")
    w("// otherwise.")
    w("inline constexpr Textfall texte[] = {")
    for v in textfaelle(z):
        w("    {0x%016xu, u%s, u%s}," % (bits(v), cstring(steigungstext(v, ",")), cstring(steigungstext(v, "."))))
    w("};")
    w("")
    w("struct Tangentenfall {")
    w("    int tabelle; // index into tabellen")
    w("    int p;")
    w("    std::uint64_t s;      // f'(x_p), rounded to a double")
    w("    const char16_t* textkomma;")
    w("    const char16_t* textpunkt;")
    w("    std::uint64_t links;  // the tangent at sample 0")
    w("    std::uint64_t rechts; // the tangent at sample 600")
    w("    int zeilelinks;")
    w("    int zeilerechts;")
    w("};")
    w("")
    w("inline constexpr Tangentenfall tangenten[] = {")
    tangenten = 0
    for tabelle, p in tangentenfaelle(ergebnisse):
        name, art, texte, k, (stand, f, abl) = ergebnisse[tabelle]
        t = tangente(f, art, k, p)
        tangenten += 1
        w("    {%d, %d, 0x%016xu, u%s, u%s, 0x%016xu, 0x%016xu, %d, %d}," % (
            tabelle, p, bits(t["s"]), cstring(steigungstext(t["s"], ",")), cstring(steigungstext(t["s"], ".")),
            bits(t["links"]), bits(t["rechts"]), int(wert(t["zeilelinks"])), int(wert(t["zeilerechts"]))))
    w("};")
    w("")
    namen = {name: n for n, (name, *_rest) in enumerate(ergebnisse)}
    graphen = []
    for name in ABLEITUNGSGRAPHEN:
        n = namen[name]
        _, art, _, k, _ = ergebnisse[n]
        werte = ableitungsgraph(art, k)
        zeilen = [zeile(v) for v in werte]
        assert passtint(*zeilen), name
        w("// f' of %s" % name)
        w("inline constexpr std::uint64_t ableitung%d_werte[] = {" % n)
        w(hexliste(werte))
        w("};")
        w("inline constexpr int ableitung%d_zeilen[] = {" % n)
        w(intliste(zeilen))
        w("};")
        graphen.append(n)
    w("")
    w("struct Ableitungsgraph {")
    w("    int tabelle;                // index into tabellen")
    w("    const std::uint64_t* werte; // f'(x_i) for i = 0..600, rounded to doubles")
    w("    const int* zeilen;          // their rows")
    w("};")
    w("")
    w("inline constexpr Ableitungsgraph ableitungsgraphen[] = {")
    for n in graphen:
        w("    {%d, ableitung%d_werte, ableitung%d_zeilen}," % (n, n, n))
    w("};")
    w("")
    erzeugewertetabelle(w, ergebnisse, namen)
    w("} // namespace referenzwerte")
    assert anzahl >= 200
    assert tangenten >= 100
    return "\n".join(aus) + "\n"


def erzeugewertetabelle(w, ergebnisse, namen):
    """The value table's texts: the decimals of steps, x texts, and rows of each kind."""
    w("// The value table (modell/wertetabelle.h, tables/tabellentext.h). The texts are written with the")
    w("// comma; the point's texts have the point in its place.")
    w("")
    w("// The rows whose x texts the steps' cases give.")
    w("inline constexpr int xzeilen[] = {%s};" % ", ".join(str(i) for i in XZEILEN))
    w("")
    w("struct Schrittfall {")
    w("    const char* text;      // the step as typed with the point")
    w("    std::uint64_t schritt; // the double nearest it")
    w("    int stellen;           // the decimals of the x texts")
    w("    const char16_t* x[%d]; // the x texts of the rows xzeilen" % len(XZEILEN))
    w("};")
    w("")
    w("inline constexpr Schrittfall schritte[] = {")
    for text in XSCHRITTE:
        h = naechsterdouble(text)
        k = xstellen(h)
        texte = ", ".join("u" + cstring(xtext(stelleschritt(i, h), k, ",")) for i in XZEILEN)
        w("    {%s, 0x%016xu, %d, {%s}}," % (cstring(text), bits(h), k, texte))
    w("};")
    w("")
    w("// The x texts of the rows 0..600 at the step 0.01.")
    w("inline constexpr const char16_t* xtexte[] = {")
    xs = [xtext(stelle(i), xstellen(SCHRITT), ",") for i in range(LETZTER + 1)]
    for i in range(0, len(xs), 8):
        w("    " + " ".join("u%s," % cstring(t) for t in xs[i:i + 8]))
    w("};")
    w("")
    w("struct Xtextfall {")
    w("    std::uint64_t x;")
    w("    int stellen;")
    w("    const char16_t* textkomma;")
    w("    const char16_t* textpunkt;")
    w("};")
    w("")
    w("inline constexpr Xtextfall xtextfaelle[] = {")
    for zahl, k in XWERTE:
        x = ausfloat(zahl)
        w("    {0x%016xu, %d, u%s, u%s}," % (bits(x), k, cstring(xtext(x, k, ",")), cstring(xtext(x, k, "."))))
    w("};")
    w("")
    w("struct Zeilentabelle {")
    w("    int tabelle;                  // index into tabellen")
    w("    const char* koeffizienten[5]; // as typed with the point; \"\" beyond the kind")
    w("};")
    w("")
    w("inline constexpr Zeilentabelle zeilentabellen[] = {")
    zufall = Zufall(0x5765727465746162)  # fixed seed of its own
    zeilenfaelle = []
    for nummer, name in enumerate(ZEILENTABELLEN):
        n = namen[name]
        _, art, texte, k, (stand, f, abl) = ergebnisse[n]
        assert stand == 0, name
        w("    {%d, {%s}}," % (n, ", ".join(cstring(t) for t in list(texte) + [""] * (5 - len(texte)))))
        zeilen = list(XZEILEN) + sorted({zufall.zwischen(3, LETZTER - 2) for _ in range(6)})
        for i in zeilen:
            zeilenfaelle.append((nummer, i, xtext(stelle(i), 2, ","), steigungstext(f[i], ","),
                                 steigungstext(abl[i - 1], ",") if i > 0 else "",
                                 steigungstext(r53(ableitungswert(art, k, stelle(i))), ",")))
    w("};")
    w("")
    w("struct Zeilentext {")
    w("    int tabelle; // index into zeilentabellen")
    w("    int zeile;")
    w("    const char16_t* x;")
    w("    const char16_t* f;")
    w("    const char16_t* abl; // empty in row 0")
    w("    const char16_t* ableitung;")
    w("};")
    w("")
    w("// Rows at the step 0.01.")
    w("inline constexpr Zeilentext zeilentexte[] = {")
    for nummer, i, x, f, abl, ableitung in zeilenfaelle:
        w("    {%d, %d, u%s, u%s, u%s, u%s}," % (nummer, i, cstring(x), cstring(f), cstring(abl), cstring(ableitung)))
    w("};")
    w("")


def main():
    if len(sys.argv) > 1:
        ziel = sys.argv[1]
    else:
        wurzel = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        ziel = os.path.join(wurzel, "tests", "referenz", "referenzwerte.inc")
    text = erzeugen()
    os.makedirs(os.path.dirname(os.path.abspath(ziel)), exist_ok=True)
    with open(ziel, "w", encoding="utf-8", newline="\n") as datei:
        datei.write(text)


if __name__ == "__main__":
    main()

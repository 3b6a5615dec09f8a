// Replays a list of user actions on the real window under the offscreen platform and prints
// the window's state after each of them, one JSON object per line, so that another edition of
// the program can be driven with the same list and compared line by line.
//
// Usage: vergleichslauf [--trenner ,|.] [--auslassen x,y,b,h;...] [--voll N] [aktionen.jsonl]
// The actions come from the file, or from standard input; one JSON object per line:
//   {"a":"tippen","ziel":"eka","text":"2,5"}  click the field; if it then has the focus,
//                                            replace its whole text by typing
//   {"a":"klick","ziel":"bnfunkt"}           click the middle of a control (skipped when it is
//                                            hidden; a panel over it takes the click)
//   {"a":"enter"}                            Enter where the focus is (not in a memo, not on "Ende")
//   {"a":"tab","rueck":true}                 Tab or Shift+Tab
//   {"a":"taste","taste":"ArrowRight"}       a key on the scroll bar or the value table, only
//                                            while it has the focus
//   {"a":"schalter","n":0}                   a switch of the plot field's context menu, 0
//                                            "Tangente zeigen", 1 "Ableitung f′ zeigen", 2
//                                            "Steigungsdreieck zeigen", 3 "Wertetabelle zeigen":
//                                            a right click at (10, 390) of the plot field, which
//                                            no panel covers, then the entry clicked; nothing
//                                            while the field is hidden
// Every message is answered at once (the recorder stands in for the dialogs).
//
// State line: em, emLinks, the visibility of the plot field and the panels, the texts, the
// focus, the scroll position, the messages of this action, a SHA-256 of both tables' bit
// patterns and a SHA-256 of the plot's pixels (R, G, B per pixel, row by row) outside the
// boxes given with --auslassen and outside the boxes of the labels listed in "zusatztexte".
// "zusatztexte" lists, as [x, y, text], the labels of the pass whose top-left corner lies in
// none of the --auslassen boxes (the switches' labels; none while all are off, so a list without
// switches gives the lines it always gave); each is left out of the picture in the box
// [x - 4, y - 4, 8 * (UTF-16 units) + 8, 21], logical pixels, scaled to the device as
// --auslassen boxes are (the page side scales its boxes the same way). With --voll N the line of
// step N also carries both tables in hex and every pixel in base64, to show where a difference
// lies. While the value table is shown, "tabelle" holds its marks (the selected row, the
// second one or -1), its column headers and the texts of the selected row (absent while it is
// hidden, so a list without its switch gives the lines it always gave).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gemeinsam/beschriftungen.h"
#include "gemeinsam/menuehilfe.h"
#include "main/Ufunkt.h"
#include "modell/kontextmenue.h"
#include "plattform/anwendung.h"
#include "plattform/meldungen.h"
#include "plattform/qttext.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/wertetabelle.h"
#include "plattform/zeichenfeld.h"
#include "plot/geraeteflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"

namespace {

struct Einstellungen {
    char16_t trenner = u',';
    std::vector<QRect> auslassen;
    std::optional<long> voll;
    QString datei;
};

void abbrechen(const QString& grund)
{
    std::fprintf(stderr, "vergleichslauf: %s\n", grund.toLocal8Bit().constData());
    std::exit(2);
}

std::vector<QRect> kaestenlesen(const QString& text)
{
    std::vector<QRect> kaesten;
    for (const QString& kasten : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList teile = kasten.split(QLatin1Char(','));
        if (teile.size() != 4) {
            abbrechen(QStringLiteral("Kasten '%1' ist nicht x,y,b,h").arg(kasten));
        }
        kaesten.emplace_back(teile[0].toInt(), teile[1].toInt(), teile[2].toInt(), teile[3].toInt());
    }
    return kaesten;
}

Einstellungen argumentelesen(const QStringList& argumente)
{
    Einstellungen e;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        const bool hatwert = i + 1 < argumente.size();
        if (arg == QLatin1String("--trenner") && hatwert) {
            const QString t = argumente[++i];
            if (t.size() != 1) {
                abbrechen(QStringLiteral("--trenner braucht ein Zeichen"));
            }
            e.trenner = static_cast<char16_t>(t[0].unicode());
        } else if (arg == QLatin1String("--auslassen") && hatwert) {
            e.auslassen = kaestenlesen(argumente[++i]);
        } else if (arg == QLatin1String("--voll") && hatwert) {
            e.voll = argumente[++i].toLong();
        } else if (!arg.startsWith(QLatin1String("--")) && e.datei.isEmpty()) {
            e.datei = arg;
        } else {
            abbrechen(QStringLiteral("unbekanntes Argument '%1'").arg(arg));
        }
    }
    return e;
}

QString hex(double wert)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    return QStringLiteral("%1").arg(bits, 16, 16, QLatin1Char('0'));
}

class Lauf {
public:
    Lauf(Tffunkt& f, std::vector<plattform::Meldung>& meldungen, const Einstellungen& e)
        : f_(f), meldungen_(meldungen), e_(e)
    {
        for (int i = 0; i < 3; ++i) {
            namen_[f.rgfunktauswahl->eintrag(i)] = QStringLiteral("rgfunktauswahl%1").arg(i);
        }
        const std::pair<QWidget*, const char*> liste[] = {
            {f.eka, "eka"},
            {f.ekb, "ekb"},
            {f.ekc, "ekc"},
            {f.ekd, "ekd"},
            {f.eke, "eke"},
            {f.etdx, "etdx"},
            {f.cbabl, "cbabl"},
            {f.sbpos, "sbpos"},
            {f.Button1, "Button1"},
            {f.bnfunkt, "bnfunkt"},
            {f.bhilfeende, "bhilfeende"},
            {f.Button5, "Button5"},
            {f.efdx, "efdx"},
            {f.em, "em"},
        };
        for (const auto& [w, name] : liste) {
            namen_[w] = QString::fromLatin1(name);
        }
        // The window's own paint handler, then the same pass again on a recorder for its labels.
        f.pbzfeld->beimalen([this] {
            f_.fzeichnen(f_.pbzfeld);
            if (auto neu = zusatzbeschriftungen()) {
                beschriftungen_ = std::move(*neu);
            }
        });
    }

    // One action, then everything it queued (deferred error boxes, repaints).
    void ausfuehren(const QJsonObject& aktion)
    {
        const QString art = aktion.value(QLatin1String("a")).toString();
        const QString ziel = aktion.value(QLatin1String("ziel")).toString();
        if (art == QLatin1String("tippen")) {
            tippen(ziel, aktion.value(QLatin1String("text")).toString());
        } else if (art == QLatin1String("klick")) {
            klick(ziel);
        } else if (art == QLatin1String("enter")) {
            enter();
        } else if (art == QLatin1String("tab")) {
            const bool rueck = aktion.value(QLatin1String("rueck")).toBool();
            QTest::keyClick(fokusoderfenster(), rueck ? Qt::Key_Backtab : Qt::Key_Tab,
                            rueck ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (art == QLatin1String("taste")) {
            taste(aktion.value(QLatin1String("taste")).toString());
        } else if (art == QLatin1String("schalter")) {
            schalter(aktion.value(QLatin1String("n")).toInt(-1));
        } else {
            abbrechen(QStringLiteral("unbekannte Aktion '%1'").arg(art));
        }
        ereignisseabarbeiten();
    }

    static void ereignisseabarbeiten()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    QJsonObject zustand(std::size_t meldungenvorher, bool voll) const
    {
        QJsonObject z;
        z[QLatin1String("em")] = f_.em->text();
        z[QLatin1String("emLinks")] = f_.em->x();
        z[QLatin1String("feldsichtbar")] = f_.pbzfeld->isVisible();
        z[QLatin1String("fokus")] = fokusname();
        QJsonObject texte;
        for (QLineEdit* feld : {f_.eka, f_.ekb, f_.ekc, f_.ekd, f_.eke, f_.etdx}) {
            texte[namen_.at(feld)] = feld->text();
        }
        z[QLatin1String("texte")] = texte;
        QJsonObject sichtbar;
        const std::pair<QWidget*, const char*> teile[] = {
            {f_.ekd, "ekd"}, {f_.eke, "eke"}, {f_.gbhilfe, "gbhilfe"}, {f_.gbinfo, "gbinfo"}};
        for (const auto& [w, name] : teile) {
            sichtbar[QString::fromLatin1(name)] = w->isVisible();
        }
        z[QLatin1String("sichtbar")] = sichtbar;
        z[QLatin1String("art")] = f_.rgfunktauswahl->itemIndex();
        z[QLatin1String("cbabl")] = f_.cbabl->isChecked();
        z[QLatin1String("sbpos")] = f_.sbpos->value();
        QJsonArray meldungen;
        for (std::size_t i = meldungenvorher; i < meldungen_.size(); ++i) {
            const auto& m = meldungen_[i];
            meldungen.append(QJsonArray{m.art == plattform::Meldungsart::information
                                            ? QStringLiteral("information")
                                            : QStringLiteral("fehler"),
                                        m.text});
        }
        z[QLatin1String("meldungen")] = meldungen;
        if (f_.sgwerte && f_.sgwerte->isVisible()) {
            z[QLatin1String("tabelle")] = tabellenzustand();
        }

        QCryptographicHash tabellen(QCryptographicHash::Sha256);
        QJsonArray f, abl;
        for (const auto* tabelle : {&fwerte, &ablwerte}) {
            for (double wert : *tabelle) {
                const QString h = hex(wert);
                tabellen.addData(h.toLatin1());
                (tabelle == &fwerte ? f : abl).append(h);
            }
        }
        z[QLatin1String("tabellen")] = QString::fromLatin1(tabellen.result().toHex());

        // The labels beyond the fixed boxes, and their boxes at the device's ratio.
        const qreal s = f_.pbzfeld->devicePixelRatioF();
        std::vector<QRect> textkaesten;
        QJsonArray zusatztexte;
        for (const auto& [x, y, text] : beschriftungen_) {
            zusatztexte.append(QJsonArray{x, y, plattform::qtext(text)});
            const int b = 8 * static_cast<int>(text.size()) + 8;
            textkaesten.emplace_back(
                static_cast<int>(std::floor((x - 4) * s)) - 1, static_cast<int>(std::floor((y - 4) * s)) - 1,
                static_cast<int>(std::ceil(b * s)) + 2, static_cast<int>(std::ceil(21 * s)) + 2);
        }
        z[QLatin1String("zusatztexte")] = zusatztexte;

        const QImage& bild = f_.pbzfeld->bild();
        if (bild.isNull()) {
            z[QLatin1String("bild")] = QJsonValue::Null;
        } else {
            // At the screen's ratio (QT_SCALE_FACTOR), as the page draws at the browser's.
            if (bild.width() != plot::Geraeteflaeche::geraetemass(600, s) ||
                bild.height() != plot::Geraeteflaeche::geraetemass(400, s)) {
                abbrechen(
                    QStringLiteral("Bild hat %1 x %2 Punkte bei %3").arg(bild.width()).arg(bild.height()).arg(s));
            }
            QCryptographicHash punkte(QCryptographicHash::Sha256);
            QByteArray alle;
            QByteArray zeile;
            for (int y = 0; y < bild.height(); ++y) {
                const auto* quelle = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
                zeile.clear();
                for (int x = 0; x < bild.width(); ++x) {
                    const char rgb[] = {static_cast<char>(qRed(quelle[x])), static_cast<char>(qGreen(quelle[x])),
                                        static_cast<char>(qBlue(quelle[x]))};
                    if (voll) {
                        alle.append(rgb, 3);
                    }
                    if (!ausgelassen(x, y, textkaesten)) {
                        zeile.append(rgb, 3);
                    }
                }
                punkte.addData(zeile);
            }
            z[QLatin1String("bild")] = QString::fromLatin1(punkte.result().toHex());
            if (voll) {
                z[QLatin1String("pixel")] = QString::fromLatin1(alle.toBase64());
            }
        }
        if (voll) {
            z[QLatin1String("fwerte")] = f;
            z[QLatin1String("ablwerte")] = abl;
        }
        return z;
    }

private:
    QJsonObject tabellenzustand() const
    {
        const QAbstractItemModel& inhalt = *f_.sgwerte->model();
        const modell::Tabellenmarken marken = f_.sgwerte->marken();
        QJsonArray spalten;
        QJsonArray zeile;
        for (int s = 0; s < inhalt.columnCount(); ++s) {
            spalten.append(inhalt.headerData(s, Qt::Horizontal).toString());
            zeile.append(inhalt.index(marken.gewaehlt, s).data().toString());
        }
        QJsonObject t;
        t[QLatin1String("gewaehlt")] = marken.gewaehlt;
        t[QLatin1String("zweite")] = marken.zweite;
        t[QLatin1String("spalten")] = spalten;
        t[QLatin1String("zeile")] = zeile;
        return t;
    }

    bool ausgelassen(int x, int y, const std::vector<QRect>& textkaesten) const
    {
        for (const auto* kaesten : {&e_.auslassen, &textkaesten}) {
            for (const QRect& r : *kaesten) {
                if (r.contains(x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The labels the window's pass has just drawn besides the axes'; nothing when the pass
    // failed.
    std::optional<std::vector<testhilfen::Beschriftung>> zusatzbeschriftungen() const
    {
        const modell::Fenstermodell& m = f_.fenstermodell();
        const std::u16string schrittweite(plattform::u16(f_.efdx->text()));
        const std::u16string tschritt(plattform::u16(f_.etdx->text()));
        const plot::Passeingaben eingaben{
            fwerte,     ablwerte,   schrittweite, tschritt, f_.cbabl->isChecked(), f_.sbpos->value(),
            e_.trenner, m.zusatz(), &m.polynom()};
        return testhilfen::zusatzbeschriftungen(eingaben, f_.pbzfeld->devicePixelRatioF(), [&](int x, int y) {
            return std::any_of(e_.auslassen.begin(), e_.auslassen.end(),
                               [&](const QRect& r) { return r.contains(x, y); });
        });
    }

    QJsonValue fokusname() const
    {
        QWidget* w = QApplication::focusWidget();
        if (!w) {
            return QJsonValue::Null;
        }
        if (w == f_.Memo1 || w == f_.Memo3) {
            return w == f_.Memo1 ? QStringLiteral("Memo1") : QStringLiteral("Memo3");
        }
        if (w == f_.sgwerte) {
            return QStringLiteral("sgwerte"); // built when first shown
        }
        const auto it = namen_.find(w);
        return it != namen_.end() ? it->second
                                  : QStringLiteral("?%1").arg(QString::fromLatin1(w->metaObject()->className()));
    }

    QWidget* fokusoderfenster() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : static_cast<QWidget*>(&f_);
    }

    QWidget* steuerelement(const QString& name) const
    {
        // A memo is built with its panel's first showing; an action may reach it before.
        if (name == QLatin1String("Memo1") || name == QLatin1String("Memo3")) {
            plattform::Tafel* tafel = name == QLatin1String("Memo1") ? f_.gbhilfe : f_.gbinfo;
            tafel->inhaltanlegen();
            return name == QLatin1String("Memo1") ? static_cast<QWidget*>(f_.Memo1) : f_.Memo3;
        }
        for (const auto& [w, n] : namen_) {
            if (n == name) {
                return w;
            }
        }
        abbrechen(QStringLiteral("unbekanntes Ziel '%1'").arg(name));
        return nullptr;
    }

    void tippen(const QString& ziel, const QString& text)
    {
        auto* feld = qobject_cast<QLineEdit*>(steuerelement(ziel));
        if (!feld || !feld->isVisible()) {
            return;
        }
        klickmitte(feld);
        ereignisseabarbeiten();
        if (QApplication::focusWidget() != feld) {
            return; // the focus move was dropped: nothing is typed
        }
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }

    void klick(const QString& ziel)
    {
        if (ziel == QLatin1String("Anleitung1") || ziel == QLatin1String("Info1")) {
            QAction* eintrag = ziel == QLatin1String("Anleitung1") ? f_.Anleitung1 : f_.Info1;
            QTest::mouseClick(f_.MainMenu1, Qt::LeftButton, Qt::NoModifier,
                              f_.MainMenu1->actionGeometry(eintrag).center());
            return;
        }
        if (ziel == QLatin1String("sbpos-links") || ziel == QLatin1String("sbpos-rechts")) {
            const bool rechts = ziel == QLatin1String("sbpos-rechts");
            QTest::mouseClick(f_.sbpos, Qt::LeftButton, Qt::NoModifier,
                              QPoint(rechts ? f_.sbpos->width() - 4 : 4, f_.sbpos->height() / 2));
            return;
        }
        QWidget* w = steuerelement(ziel);
        if (!w->isVisible() || w == f_.Button1) {
            return; // "Ende" would close the window
        }
        klickmitte(w);
    }

    // A click at the middle of the control, received by whatever lies on top there (a panel
    // may cover it), as a user's click would be.
    void klickmitte(QWidget* w)
    {
        const QPoint ort = w->mapTo(&f_, w->rect().center());
        QWidget* oben = f_.childAt(ort);
        if (!oben) {
            oben = &f_;
        }
        QTest::mouseClick(oben, Qt::LeftButton, Qt::NoModifier, oben->mapFrom(&f_, ort));
    }

    void enter()
    {
        QWidget* w = QApplication::focusWidget();
        if (qobject_cast<QPlainTextEdit*>(w) || w == f_.Button1) {
            return; // a new line in a memo shows nothing here; "Ende" would close the window
        }
        QTest::keyClick(fokusoderfenster(), Qt::Key_Return);
    }

    void taste(const QString& name)
    {
        QWidget* const ziel = QApplication::focusWidget();
        if (!ziel || (ziel != f_.sbpos && ziel != f_.sgwerte)) {
            return;
        }
        static const std::map<QString, Qt::Key> tasten = {
            {QStringLiteral("ArrowRight"), Qt::Key_Right},  {QStringLiteral("ArrowLeft"), Qt::Key_Left},
            {QStringLiteral("ArrowDown"), Qt::Key_Down},    {QStringLiteral("ArrowUp"), Qt::Key_Up},
            {QStringLiteral("PageDown"), Qt::Key_PageDown}, {QStringLiteral("PageUp"), Qt::Key_PageUp},
            {QStringLiteral("Home"), Qt::Key_Home},         {QStringLiteral("End"), Qt::Key_End},
        };
        const auto it = tasten.find(name);
        if (it == tasten.end()) {
            abbrechen(QStringLiteral("unbekannte Taste '%1'").arg(name));
        }
        QTest::keyClick(ziel, it->second);
    }

    void schalter(int n)
    {
        if (n < 0 || n > 3) {
            abbrechen(QStringLiteral("unbekannter Schalter %1").arg(n));
        }
        if (!f_.pbzfeld->isVisible()) {
            return;
        }
        const QPoint ort = f_.pbzfeld->mapTo(&f_, QPoint(10, 390));
        if (f_.childAt(ort) != f_.pbzfeld) {
            return;
        }
        QWidget* const vorher = QApplication::focusWidget();
        const auto befehl = static_cast<modell::Menuebefehl>(static_cast<int>(modell::Menuebefehl::tangente) + n);
        const QString eintrag = plattform::qtext(modell::menuetext(befehl));
        testhilfen::immenue([&] { QTest::mouseClick(f_.windowHandle(), Qt::RightButton, Qt::NoModifier, ort); },
                            [&](QMenu& menue) { testhilfen::klickeeintrag(menue, eintrag); });
        // The offscreen platform leaves the window inactive after a popup, and with it no
        // control focused; a window system gives the activation back.
        f_.activateWindow();
        if (!QTest::qWaitForWindowActive(&f_)) {
            abbrechen(QStringLiteral("das Fenster wird nach dem Menü nicht wieder aktiv"));
        }
        // Activated with no control focused, Qt puts the focus on the first one, depending on
        // whether the popup has quite gone by then. On a window system the window never loses
        // its activation to the popup, so the focus stays where it was: none.
        if (!vorher && QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
    }

    Tffunkt& f_;
    std::vector<plattform::Meldung>& meldungen_;
    const Einstellungen& e_;
    std::map<QWidget*, QString> namen_;
    // The labels of the picture on screen, that of the last pass that completed.
    std::vector<testhilfen::Beschriftung> beschriftungen_;
};

void zeileschreiben(QTextStream& aus, QJsonObject zustand, long schritt)
{
    zustand[QLatin1String("schritt")] = static_cast<qint64>(schritt);
    aus << QJsonDocument(zustand).toJson(QJsonDocument::Compact) << '\n';
    aus.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    const Einstellungen e = argumentelesen(QCoreApplication::arguments());

    QFile eingabe;
    if (e.datei.isEmpty()) {
        if (!eingabe.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
            abbrechen(QStringLiteral("Standardeingabe nicht lesbar"));
        }
    } else {
        eingabe.setFileName(e.datei);
        if (!eingabe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            abbrechen(QStringLiteral("'%1' nicht lesbar").arg(e.datei));
        }
    }

    // The same start as the window tests: zeroed tables, the chosen decimal symbol, every
    // message recorded.
    fwerte.fill(0.0);
    ablwerte.fill(0.0);
    plattform::setzedezimaltrenner(e.trenner);
    std::vector<plattform::Meldung> meldungen;
    plattform::setzemeldungsempfaenger([&meldungen](const plattform::Meldung& m) { meldungen.push_back(m); });
    auto fenster = std::make_unique<Tffunkt>();
    fenster->resize(1000, 700);
    fenster->show();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster.get())) {
        abbrechen(QStringLiteral("das Fenster wird nicht aktiv"));
    }
    Lauf lauf(*fenster, meldungen, e);
    Lauf::ereignisseabarbeiten();

    QTextStream aus(stdout);
    aus.setEncoding(QStringConverter::Utf8);
    long schritt = 0;
    zeileschreiben(aus, lauf.zustand(0, e.voll == schritt), schritt);
    while (!eingabe.atEnd()) {
        const QByteArray zeile = eingabe.readLine().trimmed();
        if (zeile.isEmpty()) {
            continue;
        }
        QJsonParseError fehler{};
        const QJsonDocument aktion = QJsonDocument::fromJson(zeile, &fehler);
        if (!aktion.isObject()) {
            abbrechen(QStringLiteral("Zeile %1: %2").arg(schritt + 1).arg(fehler.errorString()));
        }
        ++schritt;
        const std::size_t vorher = meldungen.size();
        lauf.ausfuehren(aktion.object());
        zeileschreiben(aus, lauf.zustand(vorher, e.voll == schritt), schritt);
        if (e.voll && *e.voll == schritt) {
            break;
        }
    }
    fenster.reset();
    plattform::setzemeldungsempfaenger({});
    return 0;
}

// A seeded run of random user actions on the real window, checked after every action against a
// model of what the program must do. The model computes its values with the program's own,
// separately tested number functions; what it checks is the wiring: when the tables change,
// which messages come, what the slope field shows, that no failure is reported twice.
//
// ABLEITUNG_ZUFALLSSCHRITTE (default 1500 per decimal symbol) and ABLEITUNG_ZUFALLSKEIM
// (default 20261216) choose the length and the sequence of the run.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <array>
#include <random>
#include <sstream>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/malbeobachter.h"
#include "modell/meldungstexte.h"
#include "plattform/qttext.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/zeichenfeld.h"
#include "plot/geradet.h"
#include "tables/tabellenbefehl.h"
#include "tables/wertetabellen.h"
#include "zahlen/ganzzahltext.h"
#include "zahlen/steigungstext.h"
#include "zahlen/zahltext.h"

namespace {

using plattform::Meldungsart;
using plattform::u16;

// The parse must succeed and give a number above zero, otherwise `vorgabe` counts. An unset
// variable reads as an empty array, which toInt rejects, so unset, "abc", "0" and "-5" all end in
// the default.
int umgebungszahl(const char* name, int vorgabe)
{
    const QByteArray wert = qgetenv(name);
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok && zahl > 0 ? zahl : vorgabe;
}

// The pool mixes both decimal symbols, hexadecimal spellings, blanks around digits, a tab, a
// no-break space, bare signs and exponents near and beyond the range of a double, so that both
// accepted and refused inputs turn up often.
const QStringList textvorrat = {
    "1",         "0",      "-1",     "2,5",
    "2.5",       "1e308",  "1e-400", " -1,5E+1 ",
    "",          " ",      "abc",    "$A",
    "0x10",      "-$10",   "1e400",  "2147483648",
    "$FFFFFFFF", "3 ",     " 3",     ",",
    ".",         "1,000",  "1.000",  "1e5000",
    "0,125",     "-0,005", "10",     "-10",
    "600",       "-600",   "1e307",  "2e306",
    "1,7e308",   "5",      "-3",     "0,3",
    "-0.3",      "x1F",    "007",    "+3",
    "1e2",       "2e",     "\t1",    QString(QChar(0x00A0)) + "1",
};

class Zufallslauf {
public:
    // The observer notes the scroll position at every paint event of pbzfeld. That list is how
    // pruefen later learns how many passes an action caused and which position each one saw.
    Zufallslauf(Tffunkt& fenster, std::vector<plattform::Meldung>& meldungen, unsigned keim, char16_t trenner)
        : f_(fenster), meldungen_(meldungen), zufall_(keim), trenner_(trenner),
          zaehler_(*fenster.pbzfeld, [this](const QPaintEvent&) { positionen_.push_back(f_.sbpos->value()); })
    {
        // The model starts from the program's own tables, so the first comparison holds even
        // before any command has run.
        modelltabellen_ = {fwerte, ablwerte};
    }

    void laufen(int schritte)
    {
        // An ASSERT inside pruefen only leaves pruefen, so the loop itself has to look for a fatal
        // failure. Without this, every later step would be compared with a model that has already
        // lost track.
        for (schritt_ = 0; schritt_ < schritte && !::testing::Test::HasFatalFailure(); ++schritt_) {
            einschritt();
        }
    }

private:
    std::string wo() const
    {
        std::ostringstream s;
        s << "Schritt " << schritt_ << " (" << aktion_ << ")";
        return s.str();
    }

    // Gives 0 to bis - 1, so `bis` must be at least 1. The distribution's algorithm is left open
    // by the standard: the same seed can give another sequence with another standard library.
    int zahl(int bis) { return std::uniform_int_distribution<int>(0, bis - 1)(zufall_); }

    QString zufallstext()
    {
        // Two texts in three come from the pool; the rest are random characters, 0 to 11 of them,
        // so an empty text can come from there too.
        if (zahl(3) > 0) {
            QString t = textvorrat[zahl(static_cast<int>(textvorrat.size()))];
            return zahl(2) ? t : t.replace(',', QChar(trenner_ == u',' ? u'.' : u','));
        }
        static const QString zeichen = QStringLiteral("0123456789,.+-eE $xXAaF");
        QString t;
        const int laenge = zahl(12);
        for (int i = 0; i < laenge; ++i) {
            t += zeichen[zahl(static_cast<int>(zeichen.size()))];
        }
        return t;
    }

    // Indices 0 to 4 are the coefficients a to e, in the order that befehlerwarten casts to
    // tabellen::Koeffizient; 5 is etdx. Reordering the array would break both that cast and the k
    // < 5 test in einschritt.
    QLineEdit* feld(int k) const
    {
        QLineEdit* felder[] = {f_.eka, f_.ekb, f_.ekc, f_.ekd, f_.eke, f_.etdx};
        return felder[k];
    }

    // A click on `ziel` or a Tab first moves the focus; leaving etdx with a text that is no
    // whole number shows the message, puts "1" back and drops the move with its click.
    // Returns whether the click (or Tab) went through.
    bool fokuswechsel(QWidget* ziel)
    {
        // This only predicts and moves nothing itself. It has to run before the real click or key,
        // because it judges by the focus and the text as they are until then.
        QWidget* vorher = QApplication::focusWidget();
        if (vorher != f_.etdx || ziel == f_.etdx) {
            return true;
        }
        if (ganzzahltext::textzuganzzahl(u16(f_.etdx->text()))) {
            return true;
        }
        erwarteteinformationen_.push_back(QStringLiteral("Angabe für Schrittweite muss ganzzahlig sein!"));
        erwartetetdx_ = QStringLiteral("1");
        erwartetfokus_ = f_.etdx;
        return false;
    }

    void klick(QWidget* ziel, const QPoint& ort = {})
    {
        // A null point, which is also (0, 0), stands for the middle of the widget.
        if (ort.isNull()) {
            QTest::mouseClick(ziel, Qt::LeftButton);
        } else {
            QTest::mouseClick(ziel, Qt::LeftButton, Qt::NoModifier, ort);
        }
    }

    // What the table command must do with the model's inputs.
    void befehlerwarten()
    {
        // Works on the texts as they stand before the command, so it must be called before the
        // click or key that starts it: the command may itself put "1" into the fields read here.
        const char16_t t = trenner_;
        tabellen::Koeffizienten k;
        double* werte[] = {&k.a, &k.b, &k.c, &k.d, &k.e};
        const int art = f_.rgfunktauswahl->itemIndex();
        // The first kind reads a to c, the second a to d, the third a to e. A bad text in a
        // coefficient that is not read brings no message and stays in its field.
        const int gelesen = art == 0 ? 3 : art == 1 ? 4 : 5;
        for (int i = 0; i < gelesen; ++i) {
            // Either conversion can come back empty: the text may be no number, or the number may
            // have no double. Both count as a wrong entry.
            const auto wert = zahltext::textzuzahl(u16(feld(i)->text()), t);
            const auto d = wert ? gleitkomma::zudouble(*wert) : std::nullopt;
            if (d) {
                *werte[i] = *d;
            } else {
                // Each bad field adds a message of its own and the calculation goes on with 1.
                // With "abc" in a and in b, two messages are expected, a's first, and both fields
                // then show "1".
                erwarteteinformationen_.push_back(
                    plattform::qtext(tabellen::koeffizientenmeldung(static_cast<tabellen::Koeffizient>(i))));
                erwartetefelder_[static_cast<std::size_t>(i)] = QStringLiteral("1");
                *werte[i] = 1.0;
            }
        }
        // Writes straight into the model's tables. Whatever a fill that ends early leaves there is
        // also what pruefen demands of fwerte and ablwerte. The step is the double nearest to
        // 0.01, the same literal as in passerwarten.
        const auto stand = tabellen::tabellenfuellen(static_cast<tabellen::Funktionsart>(art), k,
                                                     0x1.47ae147ae147bp-7, modelltabellen_[0], modelltabellen_[1]);
        if (stand != tabellen::Fuellstand::fertig) {
            erwartetefehler_.push_back(QStringLiteral("Gleitkommaüberlauf."));
            erwartetsichtbar_ = false;
        } else {
            erwartetsichtbar_ = true;
        }
        // Counts failed commands as well. The number is part of Ursache, so a pass that fails
        // after a new command has a new cause and is reported again.
        ++tabellenstand_;
    }

    // The slope field after a pass over the current inputs, or empty when the pass fails
    // before it sets the field; and the failure of that pass.
    std::pair<std::optional<QString>, std::optional<QString>> passerwarten(int position) const
    {
        // In the first half of the result, nullopt means that the pass never touches the slope
        // field, while an empty string means that it clears the field. The two must not be
        // confused, since pruefen keeps the old text for the former.
        const auto t = plot::tschritt(u16(f_.etdx->text()), trenner_);
        if (!t) {
            return {std::nullopt, plattform::qtext(zahltext::ungueltigmeldung(u16(f_.etdx->text())))};
        }
        const plot::Steigung st =
            plot::steigungberechnen(modelltabellen_[0], position, *t, 0x1.47ae147ae147bp-7, 100.0, 200);
        if (!st.l) {
            // Without a second sample there is no slope: the field is emptied, and this is no
            // failure.
            return {QString(), std::nullopt};
        }
        if (st.fehler) {
            return {std::nullopt, plattform::qtext(*st.fehler)};
        }
        const QString text = plattform::qtext(steigungstext::zahlzutext(static_cast<double>(st.s), trenner_));
        // When both samples fall on the same index, the field still gets its text and the pass
        // fails afterwards. It is the one result with both halves filled.
        if (*st.l == position) {
            return {text, QStringLiteral("Ungültige Gleitkommaoperation")};
        }
        return {text, std::nullopt};
    }

    void einschritt()
    {
        // The starting expectation is that the action changes nothing; each case then records only
        // what it should change. erwartetsichtbar_ is not reset, because the plot field stays
        // shown or hidden until the next command.
        erwarteteinformationen_.clear();
        erwartetefehler_.clear();
        for (std::size_t i = 0; i < 5; ++i) {
            erwartetefelder_[i] = feld(static_cast<int>(i))->text();
        }
        erwartetetdx_ = f_.etdx->text();
        erwartetfokus_ = nullptr;
        // Sizes taken before the action mark where its own messages and passes begin in the two
        // growing lists.
        const std::size_t meldungenvorher = meldungen_.size();
        const long paessevorher = static_cast<long>(positionen_.size());
        const auto tabellenvorher = modelltabellen_;
        const QString emvorher = f_.em->text();

        // Thirteen equally likely numbers; typing and scrolling own two each and so come up twice
        // as often as the other actions.
        switch (zahl(13)) {
        case 0:
        case 1: { // type into a field
            const int k = zahl(6);
            QLineEdit* ziel = feld(k);
            // A coefficient's field may be hidden. Nothing is done then, but the checks below
            // still run and must find nothing changed.
            if (!ziel->isVisible()) {
                aktion_ = "verborgenes Feld";
                break;
            }
            const QString text = zufallstext();
            aktion_ = "tippen " + std::to_string(k) + " '" + text.toStdString() + "'";
            const bool durch = fokuswechsel(ziel);
            // The click is sent even when fokuswechsel foresees a refusal, since that click is
            // what makes the program show its message.
            klick(ziel);
            if (durch) {
                ziel->selectAll();
                QTest::keyClick(ziel, Qt::Key_Backspace);
                if (text.contains(QLatin1Char('\t'))) {
                    ziel->insert(text); // a tab cannot be typed into the field, only pasted
                } else {
                    QTest::keyClicks(ziel, text);
                }
                // The field must hold the text exactly as typed, blanks and invalid characters
                // included; it is judged only when the command or a pass reads it.
                if (k < 5) {
                    erwartetefelder_[static_cast<std::size_t>(k)] = text;
                } else {
                    erwartetetdx_ = text;
                }
            }
            break;
        }
        case 2: { // choose a kind
            const int art = zahl(3);
            aktion_ = "art " + std::to_string(art);
            if (fokuswechsel(f_.rgfunktauswahl->eintrag(art))) {
                klick(f_.rgfunktauswahl->eintrag(art));
                EXPECT_EQ(f_.rgfunktauswahl->itemIndex(), art) << wo();
            } else {
                klick(f_.rgfunktauswahl->eintrag(art));
            }
            break;
        }
        case 3: { // the button
            aktion_ = "knopf";
            const bool durch = fokuswechsel(f_.bnfunkt);
            if (durch) {
                // Only a click that goes through starts the command. A refused one leaves just the
                // message about the step width to be expected.
                befehlerwarten();
            }
            klick(f_.bnfunkt);
            break;
        }
        case 4: { // Enter where the focus is
            QWidget* fokus = QApplication::focusWidget();
            aktion_ = std::string("enter in ") + (fokus ? fokus->metaObject()->className() : "fenster");
            if (qobject_cast<QPlainTextEdit*>(fokus) || fokus == f_.Button1) {
                aktion_ += " (ausgelassen)";
                break; // a new line in a memo changes nothing of interest; Ende would close
            }
            // These two buttons take Enter for themselves, so no command is expected.
            if (fokus == f_.bhilfeende || fokus == f_.Button5) {
                QTest::keyClick(fokus, Qt::Key_Return);
                break;
            }
            // Enter leaves the focus where it is, so fokuswechsel is not asked, even when etdx
            // holds a bad text.
            befehlerwarten(); // the default button, or bnfunkt itself when it has the focus
            QTest::keyClick(fokus ? fokus : static_cast<QWidget*>(&f_), Qt::Key_Return);
            break;
        }
        case 5: { // Tab and Shift+Tab
            const bool rueck = zahl(2) == 1;
            aktion_ = rueck ? "shift+tab" : "tab";
            QWidget* fokus = QApplication::focusWidget();
            if (fokus == f_.etdx) {
                // With nullptr as the target the focus counts as leaving etdx. The result is not
                // needed, because no click follows; only the recorded expectations matter.
                fokuswechsel(nullptr);
            }
            QTest::keyClick(fokus ? fokus : static_cast<QWidget*>(&f_), rueck ? Qt::Key_Backtab : Qt::Key_Tab,
                            rueck ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 6:
        case 7: { // scroll keys on a focused scroll bar, or a click on one of its arrows
            if (QApplication::focusWidget() == f_.sbpos && zahl(2)) {
                const Qt::Key tasten[] = {Qt::Key_Right,    Qt::Key_Left,   Qt::Key_Home, Qt::Key_End,
                                          Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Up};
                const Qt::Key taste = tasten[zahl(8)];
                aktion_ = "rolltaste " + std::to_string(taste);
                QTest::keyClick(f_.sbpos, taste);
            } else {
                const bool rechts = zahl(3) > 0;
                aktion_ = rechts ? "pfeil rechts" : "pfeil links";
                // The new scroll position is not predicted. pruefen takes the positions that the
                // passes recorded and checks the results that belong to them.
                fokuswechsel(f_.sbpos);
                // Four pixels in from the edge, at half height, lies on the arrow button rather
                // than on the track.
                klick(f_.sbpos, QPoint(rechts ? f_.sbpos->width() - 4 : 4, f_.sbpos->height() / 2));
            }
            break;
        }
        case 8: { // drag the thumb
            aktion_ = "ziehen";
            // The style computes the thumb's rectangle from this option alone, so range, value and
            // step sizes must match those of the real bar; otherwise the press would miss the
            // thumb.
            QStyleOptionSlider opt;
            opt.initFrom(f_.sbpos);
            opt.orientation = Qt::Horizontal;
            opt.minimum = 0;
            opt.maximum = 600;
            opt.sliderPosition = f_.sbpos->value();
            opt.sliderValue = f_.sbpos->value();
            opt.pageStep = 1;
            opt.singleStep = 1;
            QPoint ort = f_.sbpos->style()
                             ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, f_.sbpos)
                             .center();
            const bool durch = fokuswechsel(f_.sbpos);
            QTest::mousePress(f_.sbpos, Qt::LeftButton, Qt::NoModifier, ort);
            const int schritte = 1 + zahl(6);
            // After a refused press nothing is dragged; only press and release are sent.
            for (int i = 0; i < schritte && durch; ++i) {
                // Each move shifts the pointer by -60 to 60 pixels, so it may also leave the bar.
                ort += QPoint(zahl(121) - 60, 0);
                // A move has no button as its cause but must name the left one as held, or the bar
                // would not take it as dragging.
                QMouseEvent bewegung(QEvent::MouseMove, ort, f_.sbpos->mapToGlobal(ort), Qt::NoButton,
                                     Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(f_.sbpos, &bewegung);
            }
            QTest::mouseRelease(f_.sbpos, Qt::LeftButton, Qt::NoModifier, ort);
            break;
        }
        case 9: { // the check box
            aktion_ = "ableitung";
            const bool vorher = f_.cbabl->isChecked();
            const bool durch = fokuswechsel(f_.cbabl);
            klick(f_.cbabl);
            EXPECT_EQ(f_.cbabl->isChecked(), durch ? !vorher : vorher) << wo();
            break;
        }
        case 10: { // the menu
            const bool hilfe = zahl(2) == 0;
            // trigger() runs the action without a mouse click, so no refusal by etdx is expected
            // here.
            aktion_ = hilfe ? "anleitung" : "info";
            (hilfe ? f_.Anleitung1 : f_.Info1)->trigger();
            EXPECT_TRUE((hilfe ? f_.gbhilfe : f_.gbinfo)->isVisible()) << wo();
            break;
        }
        case 11: { // "zurück"
            QPushButton* knopf = zahl(2) == 0 ? f_.bhilfeende : f_.Button5;
            aktion_ = "zurueck";
            if (!knopf->isVisible()) {
                break;
            }
            // The button's parent is the panel that it closes; after a refused click the panel
            // must still be open.
            QWidget* tafel = knopf->parentWidget();
            const bool durch = fokuswechsel(knopf);
            klick(knopf);
            EXPECT_EQ(tafel->isVisible(), !durch) << wo();
            break;
        }
        case 12: { // the window is uncovered
            aktion_ = "aufdecken";
            // Repaints at once with unchanged inputs. This puts the rule to the test that a
            // failure already reported is not reported again.
            f_.repaint();
            break;
        }
        }

        Fenstertest_ereignisse();
        pruefen(meldungenvorher, paessevorher, tabellenvorher, emvorher);
    }

    static void Fenstertest_ereignisse()
    {
        // Handling one event can post others, so several rounds run before the state is compared.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void pruefen(std::size_t meldungenvorher, long paessevorher,
                 const std::array<tabellen::Tabelle, 2>& tabellenvorher, const QString& emvorher)
    {
        SCOPED_TRACE(wo());
        // The tables: only a command changes them, and then as the model says.
        ASSERT_TRUE(fwerte == modelltabellen_[0]) << "fwerte weicht ab";
        ASSERT_TRUE(ablwerte == modelltabellen_[1]) << "ablwerte weicht ab";
        ASSERT_EQ(ablwerte[0], 0.0);
        (void)tabellenvorher;

        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(feld(static_cast<int>(i))->text(), erwartetefelder_[i]) << "Feld " << i;
        }
        ASSERT_EQ(f_.etdx->text(), erwartetetdx_);
        // The focus is checked only after a refused move, when it must be back in etdx.
        if (erwartetfokus_) {
            ASSERT_EQ(QApplication::focusWidget(), erwartetfokus_);
        }
        ASSERT_EQ(f_.pbzfeld->isVisible(), erwartetsichtbar_);

        // Messages: the information messages as the model says; error boxes from the command
        // as the model says, and from passes at most one per cause.
        std::vector<QString> informationen, fehler;
        for (std::size_t i = meldungenvorher; i < meldungen_.size(); ++i) {
            (meldungen_[i].art == Meldungsart::information ? informationen : fehler).push_back(meldungen_[i].text);
        }
        // Order and number count, not just the texts.
        ASSERT_EQ(informationen, erwarteteinformationen_);

        // Every pass of this action, at the position it saw: a failure is reported unless the
        // same one was reported last and no pass has completed since.
        std::vector<QString> sollfehler = erwartetefehler_;
        std::optional<QString> emtext;
        bool emgesetzt = false;
        for (std::size_t i = static_cast<std::size_t>(paessevorher); i < positionen_.size(); ++i) {
            const int position = positionen_[i];
            // Only the position is the one each pass saw. Tables and step text are those at the
            // end of the action, so this holds as long as no action paints between two changes of
            // them.
            const auto [text, passfehler] = passerwarten(position);
            if (text) {
                emtext = text;
                emgesetzt = true;
            }
            if (passfehler) {
                // Example: with "abc" in etdx a pass at 300 is reported and a repaint at 300 is
                // not, but a pass at 301 is, because its position makes it another cause.
                const Ursache ursache{*passfehler, f_.etdx->text(), position, tabellenstand_};
                if (!(gemeldet_ && *gemeldet_ == ursache)) {
                    sollfehler.push_back(plattform::qtext(modell::mitschlusspunkt(plattform::u16(*passfehler))));
                }
                gemeldet_ = ursache;
            } else {
                // A completed pass clears the memory, so the very same failure is reported anew if
                // it comes back later.
                gemeldet_.reset();
            }
        }
        ASSERT_EQ(fehler, sollfehler);

        // The slope field shows what the last pass that reached it gives.
        const bool paesse = static_cast<long>(positionen_.size()) > paessevorher;
        if (paesse) {
            // If every pass failed before reaching the field, it must still show the text from
            // before the action.
            ASSERT_EQ(f_.em->text(), emgesetzt ? *emtext : emvorher);
            if (emgesetzt) {
                // The slope field moves with the scroll bar: its left edge lies at the position in
                // pixels.
                ASSERT_EQ(f_.em->x(), positionen_.back());
            }
        }
    }

    // What makes two failures the same: message, step text, position and table count must all
    // agree. Leaving one out would make the model expect too few error boxes.
    struct Ursache {
        QString meldung;
        QString tschritt;
        int position;
        long tabellen;
        bool operator==(const Ursache&) const = default;
    };

    Tffunkt& f_;
    std::vector<plattform::Meldung>& meldungen_;
    std::mt19937 zufall_;
    char16_t trenner_;
    // The scroll position of every pass that reached the plot field.
    std::vector<int> positionen_;
    // Declared after positionen_, which its callback fills, so that it is built later and
    // destroyed earlier than the list.
    testhilfen::Malbeobachter zaehler_;
    std::array<tabellen::Tabelle, 2> modelltabellen_;
    int schritt_ = 0;
    std::string aktion_;
    std::array<QString, 5> erwartetefelder_;
    QString erwartetetdx_;
    QWidget* erwartetfokus_ = nullptr;
    std::vector<QString> erwarteteinformationen_;
    std::vector<QString> erwartetefehler_;
    bool erwartetsichtbar_ = true;
    long tabellenstand_ = 0;
    // The failure of the latest pass, or empty once a pass has completed. It outlives the single
    // step, since repeats can come many actions later.
    std::optional<Ursache> gemeldet_;
};

class Zufall : public Fenstertest, public ::testing::WithParamInterface<char16_t> {
protected:
    void SetUp() override
    {
        // Set before the base class's SetUp, so that the decimal symbol is in place while that
        // runs.
        trenner = GetParam();
        Fenstertest::SetUp();
    }
};

TEST_P(Zufall, TausendeAktionenOhneAbweichungVomModell)
{
    const int schritte = umgebungszahl("ABLEITUNG_ZUFALLSSCHRITTE", 1500);
    // Adding the character code, 44 for the comma and 46 for the point, gives the two runs
    // different sequences from one seed.
    const unsigned keim = static_cast<unsigned>(umgebungszahl("ABLEITUNG_ZUFALLSKEIM", 20261216)) + GetParam();
    Zufallslauf lauf(*fenster, meldungen, keim, GetParam());
    lauf.laufen(schritte);

    // Still usable afterwards.
    fenster->rgfunktauswahl->setItemIndex(0);
    for (QLineEdit* e : {fenster->eka, fenster->ekb, fenster->ekc}) {
        e->setText("1");
    }
    fenster->etdx->setText("1");
    fenster->neuewtabelle(nullptr);
    // Index 300 is x = 0 and each entry adds 0.01, so index 600 is x = 3, and 3^2 + 3 + 1 = 13.
    EXPECT_EQ(fwerte[600], 13.0);
}

INSTANTIATE_TEST_SUITE_P(Trenner, Zufall, ::testing::Values(u',', u'.'),
                         [](const ::testing::TestParamInfo<char16_t>& fall) {
                             return fall.param == u',' ? "Komma" : "Punkt";
                         });

} // namespace

#include "plattform/wertetabelle.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QGlyphRun>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "plattform/qttext.h"
#include "plattform/rollleiste.h"
#include "tables/wertetabellen.h"

namespace plattform {

namespace {

constexpr Qt::Alignment zahlausrichtung = Qt::AlignRight | Qt::AlignVCenter;

// A cell's text as the painter sets it: glyphs of the font at their places, or for a text the
// glyphs cannot set, Qt's layout of it.
struct Zellensatz {
    QGlyphRun zeichen;
    std::shared_ptr<QStaticText> ersatz;
    QFont schrift;
    qreal breite = 0;
    qreal oberlaenge = 0;
    qreal hoehe = 0;
};

} // namespace

// The rows' texts as asked for, row by row; a row not painted yet is not read.
class Wertetabelle::Modell final : public QAbstractTableModel {
public:
    Modell(QObject* eltern, Zellentext text) : QAbstractTableModel(eltern), text_(std::move(text)) {}

    int rowCount(const QModelIndex& eltern) const override { return eltern.isValid() ? 0 : tabellen::anzahlwerte; }
    int columnCount(const QModelIndex& eltern) const override
    {
        return eltern.isValid() ? 0 : static_cast<int>(spalten_.size());
    }

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        switch (rolle) {
        case Qt::DisplayRole:
            return zelle(index.row(), index.column()).text;
        case Qt::TextAlignmentRole:
            return static_cast<int>(zahlausrichtung);
        case Qt::BackgroundRole:
            if (index.row() == zweite_) {
                return zweitefarbe_;
            }
            break;
        default:
            break;
        }
        return {};
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= static_cast<int>(spalten_.size())) {
            return {};
        }
        const auto s = static_cast<std::size_t>(abschnitt);
        if (rolle == Qt::DisplayRole || rolle == Qt::ToolTipRole) {
            return qtext(modell::spaltentitel(spalten_[s]));
        }
        if (rolle == Qt::TextAlignmentRole) {
            return static_cast<int>(s < kopflinks_.size() && kopflinks_[s] ? Qt::AlignLeft | Qt::AlignVCenter
                                                                           : zahlausrichtung);
        }
        return {};
    }

    // A title wider than its column starts at its left edge (Qt's header clips it at the edge
    // it is aligned to, here the start of the word).
    void kopflinkssetzen(std::vector<bool> links) { kopflinks_ = std::move(links); }

    // Returns whether the columns changed (the model was then reset).
    bool spaltensetzen(const std::vector<modell::Tabellenspalte>& spalten)
    {
        const bool neu = spalten != spalten_;
        if (neu) {
            beginResetModel();
        }
        spalten_ = spalten;
        zellen_.assign(tabellen::anzahlwerte, {});
        if (neu) {
            endResetModel();
        } else if (!spalten_.empty()) {
            emit dataChanged(index(0, 0), index(tabellen::anzahlwerte - 1, columnCount({}) - 1),
                             {Qt::DisplayRole});
        }
        return neu;
    }

    const std::vector<modell::Tabellenspalte>& spalten() const { return spalten_; }

    void zweitesetzen(int zeile, const QBrush& farbe)
    {
        zweitefarbe_ = farbe;
        const int vorher = std::exchange(zweite_, zeile);
        if (vorher == zeile) {
            return;
        }
        for (const int z : {vorher, zeile}) {
            if (z >= 0 && z < tabellen::anzahlwerte && !spalten_.empty()) {
                emit dataChanged(index(z, 0), index(z, columnCount({}) - 1), {Qt::BackgroundRole});
            }
        }
    }
    int zweite() const { return zweite_; }
    const QBrush& zweitefarbe() const { return zweitefarbe_; }

    // The cell's text, and what the painter keeps of it (empty until it is first painted).
    struct Zelle {
        QString text;
        Zellensatz satz;
        int breite = -1; // that `satz` was set for
    };
    Zelle& zelle(int zeile, int spalte) const { return this->zeile(zeile)[static_cast<std::size_t>(spalte)]; }

private:
    std::vector<Zelle>& zeile(int z) const
    {
        std::vector<Zelle>& zellen = zellen_[static_cast<std::size_t>(z)];
        if (zellen.empty()) {
            zellen.reserve(spalten_.size());
            for (const modell::Tabellenspalte s : spalten_) {
                zellen.push_back({text_(z, s), {}, -1});
            }
        }
        return zellen;
    }
    Zellentext text_;
    std::vector<modell::Tabellenspalte> spalten_;
    std::vector<bool> kopflinks_;
    // Empty for a row not read since the contents changed.
    mutable std::vector<std::vector<Zelle>> zellen_ = std::vector<std::vector<Zelle>>(tabellen::anzahlwerte);
    int zweite_ = -1;
    QBrush zweitefarbe_;
};

// Paints a cell as a list of numbers shows it: its ground (the selection's, the second mark's,
// or the view's), the text right-aligned. Qt's own item delegate lays each text out anew on
// every paint through the style, and a text layout costs more than drawing it: the texts are
// numbers, whose characters the painter sets from glyphs it looks up once per font (a text
// with any other character, or one too wide for its cell, is laid out by Qt once and kept).
class Wertetabelle::Zellenmaler final : public QAbstractItemDelegate {
public:
    Zellenmaler(QObject* eltern, const Modell& modell) : QAbstractItemDelegate(eltern), modell_(modell) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& art, const QModelIndex& index) const override
    {
        const bool gewaehlt = (art.state & QStyle::State_Selected) != 0;
        if (gewaehlt) {
            maler->fillRect(art.rect, art.palette.brush(QPalette::Active, QPalette::Highlight));
        } else if (index.row() == modell_.zweite()) {
            maler->fillRect(art.rect, modell_.zweitefarbe());
        }
        const QRect flaeche = art.rect.adjusted(rand, 0, -rand, 0);
        Modell::Zelle& zelle = modell_.zelle(index.row(), index.column());
        if (zelle.breite != flaeche.width() || zelle.satz.schrift != art.font) {
            zelle.satz = setzen(zelle.text, art.font, flaeche.width());
            zelle.breite = flaeche.width();
        }
        const Zellensatz& satz = zelle.satz;
        maler->setPen(art.palette.color(QPalette::Active, gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        const qreal links = flaeche.right() + 1 - satz.breite;
        if (satz.ersatz) {
            maler->drawStaticText(
                QPointF(links, flaeche.top() + (flaeche.height() - satz.ersatz->size().height()) / 2),
                *satz.ersatz);
        } else if (!satz.zeichen.isEmpty()) {
            const qreal grundlinie =
                std::round(flaeche.top() + (flaeche.height() - satz.hoehe) / 2 + satz.oberlaenge);
            maler->drawGlyphRun(QPointF(links, grundlinie), satz.zeichen);
        }
        if (art.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect fokus;
            fokus.QStyleOption::operator=(art);
            fokus.rect = art.rect;
            fokus.state |= QStyle::State_KeyboardFocusChange;
            fokus.backgroundColor = art.palette.color(gewaehlt ? QPalette::Highlight : QPalette::Base);
            const QWidget* widget = art.widget;
            (widget ? widget->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, maler, widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& art, const QModelIndex&) const override
    {
        return {art.rect.width(), modell::tabellenzeilenhoehe};
    }

private:
    // Between the text and the cell's edges, as Qt's delegate leaves it.
    static constexpr int rand = 3;

    Zellensatz setzen(const QString& text, const QFont& schrift, int breite) const
    {
        if (!satzschrift_ || schrift != *satzschrift_) {
            satzschrift_ = schrift;
            rohschrift_ = {};
            zeichen_.clear();
            // The font's glyphs as Qt's layout of a digit finds them (QRawFont::fromFont finds
            // none for the window's font).
            const QList<QGlyphRun> laeufe = einzeln(QStringLiteral("0"));
            if (laeufe.size() == 1) {
                rohschrift_ = laeufe.front().rawFont();
            }
        }
        Zellensatz satz;
        satz.schrift = schrift;
        satz.oberlaenge = rohschrift_.ascent();
        satz.hoehe = rohschrift_.ascent() + rohschrift_.descent();
        QList<quint32> glyphen;
        QList<QPointF> orte;
        glyphen.reserve(text.size() + 1);
        orte.reserve(text.size() + 1);
        qreal x = 0;
        bool gesetzt = rohschrift_.isValid();

        for (qsizetype i = 0; gesetzt && i < text.size(); ++i) {
            const Glyphe g = glyphe(text[i]);
            gesetzt = g.index != 0;
            glyphen.push_back(g.index);
            orte.push_back(QPointF(x, 0));
            x += g.vorschub;
        }
        // Too wide: as many characters as fit with "…" after them.
        const Glyphe auslassung = glyphe(QChar(0x2026));
        if (gesetzt && x > breite && auslassung.index != 0) {
            while (!glyphen.isEmpty() && x + auslassung.vorschub > breite) {
                x = orte.back().x(); // the end of the glyphs kept
                glyphen.pop_back();
                orte.pop_back();
            }
            glyphen.push_back(auslassung.index);
            orte.push_back(QPointF(x, 0));
            x += auslassung.vorschub;
        }
        if (gesetzt && x <= breite) {
            satz.zeichen.setRawFont(rohschrift_);
            satz.zeichen.setGlyphIndexes(glyphen);
            satz.zeichen.setPositions(orte);
            satz.breite = x;
            return satz;
        }
        const QFontMetrics masse(schrift);
        const QString kurz =
            masse.horizontalAdvance(text) > breite ? masse.elidedText(text, Qt::ElideRight, breite) : text;
        satz.ersatz = std::make_shared<QStaticText>(kurz);
        satz.ersatz->setTextFormat(Qt::PlainText);
        satz.ersatz->prepare(QTransform(), schrift);
        satz.breite = satz.ersatz->size().width();
        return satz;
    }

    struct Glyphe {
        quint32 index = 0; // 0: the font has none for the character
        qreal vorschub = 0;
    };
    Glyphe glyphe(QChar c) const
    {
        const auto it = zeichen_.find(c.unicode());
        if (it != zeichen_.end()) {
            return it->second;
        }
        // A character of its own glyph in the same font (not one merged in from another).
        Glyphe g;
        const QList<QGlyphRun> laeufe = einzeln(QString(c));
        if (laeufe.size() == 1 && laeufe.front().rawFont() == rohschrift_ &&
            laeufe.front().glyphIndexes().size() == 1) {
            g.index = laeufe.front().glyphIndexes().front();
            // Whole pixels, as the window's controls set their characters: each glyph is then
            // drawn from one picture of it, not from one per fraction of a pixel.
            g.vorschub =
                std::round(rohschrift_.advancesForGlyphIndexes(laeufe.front().glyphIndexes()).front().x());
        }
        zeichen_.emplace(c.unicode(), g);
        return g;
    }

    QList<QGlyphRun> einzeln(const QString& text) const
    {
        QTextLayout satz(text, *satzschrift_);
        satz.beginLayout();
        satz.createLine().setLineWidth(1000);
        satz.endLayout();
        return satz.glyphRuns();
    }

    const Modell& modell_;
    // The font the glyphs are of (a QFont of its own equals the application's font).
    mutable std::optional<QFont> satzschrift_;
    mutable QRawFont rohschrift_;
    mutable std::map<char16_t, Glyphe> zeichen_;
};

namespace {

// The column headers, which show no selection: a selected row covers every column, and Qt's
// header would repaint all its sections for it on every scroll step.
class Kopfzeile final : public QHeaderView {
public:
    explicit Kopfzeile(QWidget* eltern) : QHeaderView(Qt::Horizontal, eltern) {}

protected:
    void selectionChanged(const QItemSelection&, const QItemSelection&) override {}
};

} // namespace

Wertetabelle::Wertetabelle(QWidget* eltern, Zellentext text)
    : QTableView(eltern), modell_(new Modell(this, std::move(text)))
{
    // Its thumb moves on most scroll steps of the window: repainted where it moved, from pictures.
    setVerticalScrollBar(new Leiste(Qt::Vertical, this));
    setHorizontalHeader(new Kopfzeile(this));
    setModel(modell_);
    setItemDelegate(new Zellenmaler(this, *modell_));
    // Rows without lines between them, as in a list.
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    // The window keeps the selected row in view; Qt's own scrolling to the current cell would
    // also scroll sideways.
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setSortingEnabled(false);

    // The x column names the row: no row numbers beside it.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(modell::tabellenzeilenhoehe);
    verticalHeader()->setDefaultSectionSize(modell::tabellenzeilenhoehe);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(zahlausrichtung);

    // The selected row shows the position while the scroll bar has the focus too: the same
    // highlight whether the table has the focus or not.
    QPalette farben = palette();
    for (const QPalette::ColorRole rolle : {QPalette::Highlight, QPalette::HighlightedText}) {
        farben.setColor(QPalette::Inactive, rolle, farben.color(QPalette::Active, rolle));
    }
    setPalette(farben);
}

Wertetabelle::~Wertetabelle() = default;

void Wertetabelle::inhaltlesen(const std::vector<modell::Tabellenspalte>& spalten)
{
    const modell::Tabellenmarken vorher = marken();
    if (modell_->spaltensetzen(spalten)) {
        // A reset takes the columns' widths and the selection with it.
        std::vector<bool> links;
        const QFontMetrics masse(horizontalHeader()->font());
        const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            const int breite = modell::spaltenbreite(spalten[i]);
            setColumnWidth(static_cast<int>(i), breite);
            links.push_back(masse.horizontalAdvance(qtext(modell::spaltentitel(spalten[i]))) + rand > breite);
        }
        modell_->kopflinkssetzen(std::move(links));
        markensetzen(vorher);
    }
}

void Wertetabelle::markensetzen(const modell::Tabellenmarken& marken)
{
    // Lighter than the selection, so that the two rows tell apart.
    const QColor markiert = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor grund = palette().color(QPalette::Active, QPalette::Base);
    const QColor hell((markiert.red() + 3 * grund.red()) / 4, (markiert.green() + 3 * grund.green()) / 4,
                      (markiert.blue() + 3 * grund.blue()) / 4);
    modell_->zweitesetzen(marken.zweite, QBrush(hell));

    if (modell_->spalten().empty() || marken.gewaehlt < 0 || marken.gewaehlt >= tabellen::anzahlwerte) {
        return;
    }
    const QModelIndex ziel = modell_->index(marken.gewaehlt, std::max(0, columnAt(0)));
    if (selectionModel()->currentIndex() != ziel || !selectionModel()->isRowSelected(marken.gewaehlt, {})) {
        selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Into view, up or down only: a row that has left it comes back in the middle, with the
    // rows before and after it. Qt's least scroll would move the whole view's picture by a row
    // on every step of the position, which costs a step more than the rows the marks change.
    const QRect lage = visualRect(ziel);
    if (!viewport()->rect().contains(QRect(0, lage.top(), 1, lage.height()))) {
        scrollTo(ziel, QAbstractItemView::PositionAtCenter);
    }
}

modell::Tabellenmarken Wertetabelle::marken() const
{
    const QModelIndexList gewaehlt = selectionModel()->selectedRows();
    return {gewaehlt.isEmpty() ? 0 : gewaehlt.front().row(), modell_->zweite()};
}

int Wertetabelle::seitenzeilen() const { return std::max(1, viewport()->height() / modell::tabellenzeilenhoehe); }

void Wertetabelle::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (ereignis->button() != Qt::LeftButton) {
        return;
    }
    const int zeile = rowAt(ereignis->position().toPoint().y());
    if (zeile >= 0 && wahl_) {
        wahl_(zeile);
    }
}

void Wertetabelle::mouseDoubleClickEvent(QMouseEvent* ereignis) { mousePressEvent(ereignis); }

// No selection by dragging, and no click signals of the view's own.
void Wertetabelle::mouseMoveEvent(QMouseEvent* ereignis) { ereignis->accept(); }
void Wertetabelle::mouseReleaseEvent(QMouseEvent* ereignis) { ereignis->accept(); }

// The keys the table takes have gone to the window's key handler already; the view's own
// (a step of its current cell, a search by letters) would move the mark without the position.
// Left and Right scroll the columns, as in a list, and go no further (to the client area).
void Wertetabelle::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Left || ereignis->key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(ereignis->key() == Qt::Key_Left
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
        ereignis->accept();
        return;
    }
    ereignis->ignore();
}

QItemSelectionModel::SelectionFlags Wertetabelle::selectionCommand(const QModelIndex&, const QEvent*) const
{
    return QItemSelectionModel::NoUpdate;
}

} // namespace plattform

#include "plattform/wertetabelle.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "plattform/qttext.h"
#include "tables/wertetabellen.h"

namespace plattform {

namespace {

constexpr Qt::Alignment zahlausrichtung = Qt::AlignRight | Qt::AlignVCenter;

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
            return zeile(index.row())[static_cast<std::size_t>(index.column())];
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
        if (rolle == Qt::DisplayRole) {
            return qtext(modell::spaltentitel(spalten_[static_cast<std::size_t>(abschnitt)]));
        }
        if (rolle == Qt::TextAlignmentRole) {
            return static_cast<int>(zahlausrichtung);
        }
        return {};
    }

    // Returns whether the columns changed (the model was then reset).
    bool spaltensetzen(const std::vector<modell::Tabellenspalte>& spalten)
    {
        const bool neu = spalten != spalten_;
        if (neu) {
            beginResetModel();
        }
        spalten_ = spalten;
        texte_.assign(tabellen::anzahlwerte, {});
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

private:
    const std::vector<QString>& zeile(int z) const
    {
        std::vector<QString>& texte = texte_[static_cast<std::size_t>(z)];
        if (texte.empty()) {
            texte.reserve(spalten_.size());
            for (const modell::Tabellenspalte s : spalten_) {
                texte.push_back(text_(z, s));
            }
        }
        return texte;
    }

    Zellentext text_;
    std::vector<modell::Tabellenspalte> spalten_;
    // Empty for a row not read since the contents changed.
    mutable std::vector<std::vector<QString>> texte_ = std::vector<std::vector<QString>>(tabellen::anzahlwerte);
    int zweite_ = -1;
    QBrush zweitefarbe_;
};

Wertetabelle::Wertetabelle(QWidget* eltern, Zellentext text)
    : QTableView(eltern), modell_(new Modell(this, std::move(text)))
{
    setModel(modell_);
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
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            setColumnWidth(static_cast<int>(i), modell::spaltenbreite(spalten[i]));
        }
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
    // Into view, up or down only.
    scrollTo(ziel, QAbstractItemView::EnsureVisible);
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

#pragma once
// The value table sgwerte as Qt shows it: a table view over an item model that keeps no table
// of its own. It asks for the texts of the rows Qt paints and keeps them until the contents are
// read anew, so 601 rows cost what the rows in view cost. Columns, headers, widths and the rows'
// height are those of modell/wertetabelle.h.
//
// The marks are the window's: the row of the position is the one selected row, the row of the
// second sample has a lighter highlight of its own, and both are set from outside only. The view
// moves neither on a key or a click of its own: a click on a row is reported (`beiwahl`), the
// keys that move the position reach the window's key handler before the view, and any other
// key the view leaves to its parents.

#include <QTableView>

#include <functional>
#include <vector>

#include "modell/wertetabelle.h"

class QMouseEvent;

namespace plattform {

class Wertetabelle : public QTableView {
public:
    // The text of row `zeile` (0..600) in column `spalte`.
    using Zellentext = std::function<QString(int zeile, modell::Tabellenspalte spalte)>;

    Wertetabelle(QWidget* eltern, Zellentext text);
    ~Wertetabelle() override;

    // The columns shown, left to right, and every row's texts asked for anew.
    void inhaltlesen(const std::vector<modell::Tabellenspalte>& spalten);
    // The selected and the second row; the selected one is scrolled into view.
    void markensetzen(const modell::Tabellenmarken& marken);
    modell::Tabellenmarken marken() const;
    // The rows wholly in view (at least 1): the size of a page for Page Up and Page Down.
    int seitenzeilen() const;
    // A left click on a row, with the row.
    void beiwahl(std::function<void(int zeile)> handler) { wahl_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis) const override;

private:
    class Modell;
    class Zellenmaler;
    Modell* modell_ = nullptr;
    std::function<void(int)> wahl_;
};

} // namespace plattform

// The rows of a spreadsheet import as a table: one column per field of the lookup layout, one
// row per CSV data row (its CSV row number as the row's header), the cells that cannot go into
// the lookup file marked, their problem as the tooltip.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "data/LookupImport.h"

namespace agk36::shell {

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ImportPreviewModel(QObject* parent = nullptr);

    void SetRows(const data::LookupLayout& layout, std::vector<data::ImportRow> rows);
    const std::vector<data::ImportRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether a cell holds a problem, or (column -1) the row as a whole.
    bool IsMarked(int row, int column) const;

    // The colour of a cell with a problem.
    static QColor ProblemColour();

private:
    const data::ImportProblem* ProblemAt(int row, int column) const;

    data::LookupLayout layout_;
    std::vector<data::ImportRow> rows_;
};

}  // namespace agk36::shell

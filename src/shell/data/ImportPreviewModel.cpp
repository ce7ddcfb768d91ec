/*
 * Presents the checked import rows to a table view, working out texts, marks and tooltips from the
 * rows and the layout whenever the view asks. ProblemAt decides whether a problem belongs to one
 * cell or to the whole row, and both data and headerData rely on it, so colours and tooltips
 * agree. SetRows is the one place where the contents change.
 */
#include "ImportPreviewModel.h"

#include <QColor>
#include <QCoreApplication>

#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

ImportPreviewModel::ImportPreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::SetRows(const data::LookupLayout& layout,
                                 std::vector<data::ImportRow> rows) {
    // Layout and rows have to change within one reset: the column count comes from the first and
    // the row count from the second.
    beginResetModel();
    layout_ = layout;
    rows_ = std::move(rows);
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    // The rows of a table have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : layout_.fieldCount;
}

// Table columns count from 0, with -1 asking for the row's own problem, while problems count
// columns from 1. With 3 fields, a problem at column 2 is found at table column 1, and one at
// column 0 or 4 only with -1. The first match wins. The pointer leads into rows_ and ends with the
// next SetRows.
const data::ImportProblem* ImportPreviewModel::ProblemAt(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    for (const data::ImportProblem& p : rows_[static_cast<std::size_t>(row)].problems) {
        // A problem of the row as a whole (too many columns, too long a record) is the row's.
        const bool rowWide = p.column == 0 || p.column > layout_.fieldCount ||
                             p.kind == data::ImportProblem::kTooManyColumns;
        if (column < 0 ? rowWide : (!rowWide && p.column == column + 1)) {
            return &p;
        }
    }
    return nullptr;
}

bool ImportPreviewModel::IsMarked(int row, int column) const {
    return ProblemAt(row, column) != nullptr;
}

QColor ImportPreviewModel::ProblemColour() {
    return QColor(255, 190, 190);
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const data::ImportRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            // A row may hold fewer cells than the layout has fields; the missing ones show as
            // empty.
            return column < row.cells.size() ? QString::fromStdString(row.cells[column].text)
                                             : QString();
        case Qt::BackgroundRole:
            // A problem of the whole row marks every cell of it.
            if (IsMarked(index.row(), index.column()) || IsMarked(index.row(), -1)) {
                return ProblemColour();
            }
            return {};
        case Qt::ToolTipRole: {
            // The cell's own problem comes first, as it says more than one of the whole row.
            const data::ImportProblem* p = ProblemAt(index.row(), index.column());
            if (p == nullptr) {
                p = ProblemAt(index.row(), -1);
            }
            if (p != nullptr) {
                return TranslatedText(data::ImportProblemMessage(*p, layout_));
            }
            return {};
        }
        default:
            return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The row header shows the row's number in the source, which can differ from its place in the
    // table, for instance after a title row. It is coloured for problems of the whole row, not for
    // those of single cells.
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return QString::number(rows_[static_cast<std::size_t>(section)].number);
        }
        if (role == Qt::BackgroundRole && IsMarked(section, -1)) {
            return ProblemColour();
        }
        if (role == Qt::ToolTipRole) {
            if (const data::ImportProblem* p = ProblemAt(section, -1)) {
                return TranslatedText(data::ImportProblemMessage(*p, layout_));
            }
        }
        return {};
    }
    if (role != Qt::DisplayRole || section < 0 || section >= layout_.fieldCount) {
        return {};
    }
    // The range check above keeps this index within the layout's fields. A first field of 13 bytes
    // reads "字段 1 (13 字节)" before translation.
    const int length = layout_.fieldLength[static_cast<std::size_t>(section)];
    //: A column of the import preview: the field's number and its length in bytes.
    return QCoreApplication::translate("ImportWindow", "字段 %1 (%2 字节)")
        .arg(section + 1)
        .arg(length);
}

}  // namespace agk36::shell

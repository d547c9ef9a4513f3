#include "platform/forms/ItemListModel.h"

#include "platform/forms/WidgetHost.h"

namespace Platform::Forms {

ItemListModel::ItemListModel(TStringList* items, QObject* parent) : QAbstractListModel(parent), items_(items) {}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !items_ ? 0 : static_cast<int>(items_->Count);
}

void ItemListModel::Detach() {
    beginResetModel();
    items_->SetListener({});
    items_ = nullptr;
    endResetModel();
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    // A view may still ask for a row that the list has just removed.
    if (!items_ || !index.isValid() || index.row() >= items_->Count) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const TStringList& items = *items_;
    return ToQt(items[index.row()]);
}

void ItemListModel::ListChanged(TStringList::Change change, int index, int other) {
    using Change = TStringList::Change;
    // The list has already changed when it tells; the views only ask for the
    // count once the change is announced complete.
    switch (change) {
    case Change::Inserted:
        beginInsertRows(QModelIndex(), index, index);
        endInsertRows();
        break;
    case Change::Deleted:
        beginRemoveRows(QModelIndex(), index, index);
        endRemoveRows();
        break;
    case Change::Moved:
        beginMoveRows(QModelIndex(), index, index, QModelIndex(), other > index ? other + 1 : other);
        endMoveRows();
        break;
    case Change::Text:
        emit dataChanged(this->index(index), this->index(index));
        break;
    default:
        beginResetModel();
        endResetModel();
        break;
    }
}

}  // namespace Platform::Forms

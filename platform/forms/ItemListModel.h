#pragma once
// The rows of a list box or combo box: a Qt model that reads the control's
// Items (a TStringList) as they are, told of every change through the list's
// listener. Only the layer's .cpp files include this header.
#include "platform/system/text/StringList.h"

#include <QAbstractListModel>

namespace Platform::Forms {

class ItemListModel : public QAbstractListModel {
public:
    ItemListModel(TStringList* items, QObject* parent);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The list changed (the list calls this after the change).
    void ListChanged(TStringList::Change change, int index, int other);
    // The list goes before the widget: the model shows nothing from then on.
    void Detach();

private:
    TStringList* items_;
};

}  // namespace Platform::Forms

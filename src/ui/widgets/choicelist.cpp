/*
 * A non-editable QComboBox that, after every change of its current index, makes the popup view's
 * selection match the entry on show. ShowEntry sets the index with signals blocked and then runs
 * that selection step itself.
 */
#include "ui/widgets/choicelist.h"

#include "ui/widgets/accessiblefactory.h"
#include "ui/widgets/choicelistaccessible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace vantorel {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent)
{
    InstallAccessibleFactory<ChoiceList, ChoiceListAccessible>();
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &ChoiceList::selectCurrent);
}

void ChoiceList::ShowEntry(int index)
{
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    // Called directly because the blocker also keeps currentIndexChanged from reaching
    // selectCurrent.
    selectCurrent();
}

void ChoiceList::selectCurrent()
{
    // The list opens on the current entry anyway; nothing shows until then.
    const QModelIndex entry = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    // ClearAndSelect leaves the entry on show as the only selected item.
    if (QItemSelectionModel* selection = view()->selectionModel(); selection != nullptr) {
        selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    }
}

} // namespace vantorel

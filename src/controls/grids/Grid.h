#pragma once

// The frame that holds grid views and shows one of them, with the panels that a table has around it.

#include "controls/base/ControlTypes.h"
#include "controls/grids/table/TableView.h"

#include <QFrame>

class QStackedLayout;

namespace korvale {

class TnvcxGrid : public TGuarded<QFrame>, public TComponentFlags {
    Q_OBJECT

public:
    explicit TnvcxGrid(QWidget* parent = nullptr);

    /// The first view becomes the active one.
    template <typename TView>
    TView& CreateView()
    {
        auto* view = new TView(this);
        AddView(*view);
        return *view;
    }

    /// Takes the view over. It gets the grid's owner, or else its window, as its own.
    void AddView(TCustomGridView& view);

    QList<TCustomGridView*> Views() const;
    /// Null without views.
    TCustomGridView* ActiveView() const;
    void SetActiveView(TCustomGridView& view);

private:
    QStackedLayout* FPages;
    QList<QPointer<QWidget>> FViews;
};

} // namespace korvale

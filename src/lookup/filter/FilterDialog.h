#pragma once

// The window in which the user searches a lookup's data source and narrows it by dragging cells of the result onto the
// criteria area. It works on a copy of a filter, and keeps criteria, search field and columns through the host's hooks.

#include "controls/base/BaseForm.h"
#include "dataaccess/filter/Filter.h"

namespace korvale {

class IVoRecord;

/// Told of the record on which the user has come to rest; null without one.
using TVoFilterSyncEvent = std::function<void(IVoRecord* record)>;

class TVoFilterDialogForm : public TnvBaseFormSkinned {
public:
    /// Shows the dialog. True if the user confirmed; `filter` then has the criteria and the chosen key.
    /// `parentComponent` is what the host keeps the filter for. If that is a lookup combo box it is given the key, and
    /// the result is false when its own rows have the chosen one. Any pointer may be null.
    static bool EditFilter(QWidget* owner, TVoFilter& filter, const QFont* font, bool allowMultiSort,
        const TVoFilterSyncEvent& syncEvent, QObject* parentComponent);
};

} // namespace korvale

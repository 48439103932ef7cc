#pragma once

// Delivers an exchange. It serves a frame itself, and any other receiver through the function that the factories
// install. The receiver gets a copy, and may free that, the exchange, their owner or itself.

#include "forms/exchange/DataExchg.h"

namespace korvale {

/// Tells whether the receiver accepts. The receiver and the data are null if they have been freed.
/// A frame has had the data by the time this is called.
using TExchgSend = std::function<bool(QObject* receiver, TnvDataExchg* data, TExchangeKind kind)>;

class TnvFormLinker : public TNVComponent {
    Q_OBJECT

public:
    using TNVComponent::TNVComponent;

    /// exkNone stands for the exchange's own kind. Afterwards, even if the receiver raised, the exchange holds the
    /// answers for exkWrite, and nothing otherwise.
    static bool Send(QObject* receiver, TnvDataExchg& exchange, TExchangeKind kind);

    /// Remembers the control, or the editor of which it is an inner part.
    static void StoreReturnControl(QWidget* control);
    static QWidget* StoredReturnControl();

protected:
    /// Returns the function that was installed before.
    static TExchgSend SetExchgSendFunction(TExchgSend send);
};

} // namespace korvale

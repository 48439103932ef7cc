#pragma once

#include "forms/exchange/FormLinker.h"
#include "forms/host/Frame.h"

#include <QWidget>

namespace korvale {

/// A host's frame that does with an exchange what the test tells it to.
class TTestFrame : public QWidget, public InvFrame {
public:
    using QWidget::QWidget;

    void ReceiveExchange(TnvDataExchg& data) override
    {
        Received.append(data.AsDelimitedText());
        if (const auto handler = OnReceive)
            handler(data);
    }

    QStringList Received;
    std::function<void(TnvDataExchg&)> OnReceive;
};

/// Stands in for the factories' send function while it lives.
class TScopedSendFunction : private TnvFormLinker {
public:
    explicit TScopedSendFunction(TExchgSend send)
        : FPrevious(SetExchgSendFunction(std::move(send)))
    {
    }
    ~TScopedSendFunction() override { SetExchgSendFunction(FPrevious); }

private:
    TExchgSend FPrevious;
};

} // namespace korvale

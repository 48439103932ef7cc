/*
 * Delivers an exchange by handing the receiver a copy and settling the original when the call
 * ends. A frame is served here first; then the installed send function gets its turn with any
 * receiver. Weak pointers track the receiver, the copy and the original, since any of them may be
 * freed during delivery.
 */
#include "forms/exchange/FormLinker.h"

#include "common/classes/ScopedComponent.h"
#include "controls/helpers/Links.h"
#include "controls/helpers/ParentForms.h"
#include "forms/host/Frame.h"
#include "forms/timing/MeasureTime.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <QScopeGuard>

namespace korvale {

namespace {

using enum TExchangeKind;

TExchgSend& SendFunction()
{
    static TExchgSend send;
    return send;
}

TControlLink& ReturnControlLink()
{
    static TControlLink link;
    return link;
}

} // namespace

bool TnvFormLinker::Send(QObject* receiver, TnvDataExchg& exchange, TExchangeKind kind)
{
    QObject* owner = OwnerOf(&exchange);
    if (owner && receiver != owner)
        TMeasureTime::Add(receiver, u"Izmenjava podatkov"_s, TMeasureTimeAddId::mtiDataExchg, true);

    const TExchangeKind effectiveKind = kind == exkNone ? exchange.ExchgKind() : kind;
    const TScopedComponent<TnvDataExchg> copy(owner);
    copy->Assign(exchange);
    copy->FExchangeKind = effectiveKind;
    // Emptied before delivery, so an exkWrite whose copy is freed on the way leaves the original
    // empty and not with its old request.
    exchange.Clear();

    const QPointer<TnvDataExchg> original = &exchange;
    const auto settle = qScopeGuard([&] {
        if (original && effectiveKind != exkWrite)
            original->Clear();
        else if (original && copy)
            original->Assign(*copy);
    });

    const QPointer<QObject> target = receiver;
    auto* frame = effectiveKind == exkNone ? nullptr : dynamic_cast<InvFrame*>(receiver);
    const bool isServed = frame != nullptr;
    if (frame)
        frame->ReceiveExchange(*copy);
    // Taken by value, so the function stays alive during the call even if another is installed
    // meanwhile.
    const TExchgSend send = SendFunction();
    return (send && send(target, copy.Get(), kind)) || isServed;
}

void TnvFormLinker::StoreReturnControl(QWidget* control)
{
    ReturnControlLink().SetControl(GetOuterControl(control));
}

QWidget* TnvFormLinker::StoredReturnControl()
{
    return ReturnControlLink().Control();
}

TExchgSend TnvFormLinker::SetExchgSendFunction(TExchgSend send)
{
    return std::exchange(SendFunction(), std::move(send));
}

} // namespace korvale

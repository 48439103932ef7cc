#include "common/classes/Value.h"

#include "platform/Owner.h"

namespace korvale {

TnvValue* TnvValue::FindLast(const QObject* owner, std::optional<const QObject*> link)
{
    TnvValue* last = nullptr;
    for (QObject* component : ComponentsOf(owner)) {
        auto* value = qobject_cast<TnvValue*>(component);
        if (value && (!link || value->FLink.data() == *link))
            last = value;
    }
    return last;
}

void TnvValue::Store(TnvValue* existing, QObject* owner, QObject* link, const QVariant& value)
{
    if (!owner)
        return;
    TnvValue* component = existing ? existing : new TnvValue(owner);
    component->FLink = link;
    component->FCustomValue = value;
}

QObject* TnvValue::GetLink(const QObject* owner)
{
    const TnvValue* value = FindLast(owner, std::nullopt);
    return value ? value->FLink.data() : nullptr;
}

void TnvValue::SetLink(QObject* owner, QObject* link)
{
    Store(FindLast(owner, std::nullopt), owner, link, {});
}

QVariant TnvValue::GetValue(const QObject* owner, const QObject* link)
{
    const TnvValue* value = FindLast(owner, link);
    return value ? value->FCustomValue : QVariant();
}

void TnvValue::SetValue(const QVariant& value, QObject* owner, QObject* link)
{
    Store(FindLast(owner, link), owner, link, value);
}

} // namespace korvale

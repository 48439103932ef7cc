#include "forms/exchange/DataExchgBase.h"

#include "common/lib/Vrn.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"

namespace korvale {

namespace {

constexpr QChar ItemSeparator = u';';

QString ArrayValuesName(const QString& name)
{
    return name + u"#VarArray"_s;
}

/// The name of the count of an array of objects. With an index after it, that of an object.
QString ObjectsName(const QString& name)
{
    return name + u"__#_"_s;
}

QString TextOf(const QVariant& value)
{
    return TryVarToStr(value).value_or(QString());
}

bool IsPosition(const QVariant& index)
{
    const TVarType type = VarType(index);
    return type == varInteger || type == varShortInt || type == varByte || type == varInt64;
}

} // namespace

TnvDataExchgBase::TWriteScope::TWriteScope(TnvDataExchgBase& exchange)
    : FExchange(&exchange)
    , FWasReadOnly(exchange.ReadOnly())
{
    exchange.SetReadOnly(false);
}

TnvDataExchgBase::TWriteScope::~TWriteScope()
{
    if (FExchange)
        FExchange->SetReadOnly(FWasReadOnly);
}

TnvDataExchgBase::TnvDataExchgBase(QObject* owner)
    : TNVComponent(owner)
{
    SetUniqueName();
}

TCTInstance& TnvDataExchgBase::Bind(TCTInstance& instance, const QString& name)
{
    instance.OnWrite = nullptr;
    instance.SetValue(Value(name));
    instance.OnWrite = [this, name](const TCTInstance& sender) { SetVariable(name, sender.AsVariant()); };
    return instance;
}

TCTInstance& TnvDataExchgBase::Variable(const QString& name)
{
    return Bind(FConvertInstance, name);
}

QVariant TnvDataExchgBase::Value(const QString& name) const
{
    const int index = FnvVariables.IndexOf(name);
    return index < 0 ? Unassigned() : FnvVariables.GetValue(index);
}

void TnvDataExchgBase::SetVariable(const QString& name, const QVariant& value)
{
    FnvVariables.Delete(name);
    FnvVariables.SetVariable(name, value);
}

void TnvDataExchgBase::SetObj(const QString& name, QObject* object)
{
    FnvVariables.DeleteObj(name);
    FnvVariables.AddObject(name, object);
}

TnvArrayOfTObject TnvDataExchgBase::Objs(const QString& name) const
{
    const int count = std::min(TnvVrn::ToInt(Value(ObjectsName(name))), FnvVariables.CountObj());
    TnvArrayOfTObject objects;
    for (int index = 0; index < count; ++index)
        objects.append(Obj(ObjectsName(name) + QString::number(index)));
    return objects;
}

void TnvDataExchgBase::SetObjs(const QString& name, const TnvArrayOfTObject& objects)
{
    SetVariable(ObjectsName(name), static_cast<int>(objects.size()));
    for (qsizetype index = 0; index < objects.size(); ++index)
        SetObj(ObjectsName(name) + QString::number(index), objects[index]);
}

QVariant TnvDataExchgBase::ArrayValue(const QString& name, const QVariant& index) const
{
    if (FnvVariables.IndexOf(name) < 0)
        return Unassigned();
    const QVariantList values = VarToList(Value(ArrayValuesName(name)));
    if (IsPosition(index)) {
        const qint64 position = VarToInt64(index);
        return position >= 0 && position < values.size() ? values[static_cast<qsizetype>(position)] : Unassigned();
    }
    const QStringList keys = TextOf(Value(name)).split(ItemSeparator);
    const auto found = std::ranges::find_if(keys, [key = TextOf(index)](auto& item) { return SameText(item, key); });
    return found == keys.end() ? Unassigned() : values.value(found - keys.begin());
}

void TnvDataExchgBase::SetArray(const QString& name, const QStringList& itemKeys, const QVariantList& values)
{
    SetVariable(name, itemKeys.join(ItemSeparator));
    SetVariable(ArrayValuesName(name), values);
}

bool TnvDataExchgBase::IsExchg(const QString& name) const
{
    return FnvVariables.IndexOf(name) >= 0 || FnvVariables.IndexOfObj(name) >= 0;
}

bool TnvDataExchgBase::IsEmptyVar() const
{
    for (int index = 0; index < FnvVariables.Count(); ++index) {
        if (!TnvVrn::IsEmpty(FnvVariables.GetValue(index)))
            return false;
    }
    return true;
}

void TnvDataExchgBase::SetLinkComp(QObject* component)
{
    if (!ReadOnly())
        FCreatorRef = component;
}

void TnvDataExchgBase::Clear()
{
    if (ReadOnly())
        return;
    FCreatorRef = nullptr;
    FnvVariables = {};
    FConvertInstance.OnWrite = nullptr;
    FConvertInstance.SetValue(Unassigned());
    FExchangeKind = TExchangeKind::exkNone;
    DoInit();
}

void TnvDataExchgBase::Assign(const TnvDataExchgBase& source)
{
    if (ReadOnly() || &source == this)
        return;
    Clear();
    source.AssignTo(*this);
}

void TnvDataExchgBase::AssignTo(TnvDataExchgBase& target) const
{
    target.FnvVariables = FnvVariables;
    target.SetReadOnly(false);
    target.FExchangeKind = FExchangeKind;
    target.FCreatorRef = FCreatorRef;
}

void TnvDataExchgBase::MergeWith(TnvDataExchgBase* data, bool clearAfterMerge)
{
    if (!data || data == this)
        return;
    if (!ReadOnly())
        DoMerge(*data);
    if (clearAfterMerge)
        data->Clear();
}

void TnvDataExchgBase::DoMerge(const TnvDataExchgBase& data)
{
    const TnvVariables& source = data.FnvVariables;
    for (int index = 0; index < source.Count(); ++index)
        FnvVariables.SetVariable(source.GetName(index), source.GetValue(index));
    for (int index = 0; index < source.CountObj(); ++index)
        SetObj(source.Name4Object(index), source.GetObject(source.Name4Object(index)));
    FExchangeKind = data.FExchangeKind;
    FCreatorRef = data.FCreatorRef;
}

void TnvDataExchgBase::MergeToInternalLinks()
{
    QList<const TnvDataExchgBase*> visited{this};
    for (TnvDataExchgBase* link = FInternalExchgLink; link && !visited.contains(link);
         link = link->FInternalExchgLink) {
        link->MergeWith(this, false);
        visited.append(link);
    }
}

bool TnvDataExchgBase::Agrees(const TnvDataExchgBase& other, const QString& name) const
{
    return SameText(TnvVrn::ToStr(Value(name)), TnvVrn::ToStr(other.Value(name)))
        && (!FDoMatchObjects || Obj(name) == other.Obj(name));
}

double TnvDataExchgBase::Match(const TnvDataExchgBase* data) const
{
    if (!data)
        return 0;
    const int valueCount = FnvVariables.Count() + data->FnvVariables.Count();
    if (valueCount == 0)
        return 100;
    int matches = 0;
    for (int index = 0; index < FnvVariables.Count(); ++index)
        matches += Agrees(*data, FnvVariables.GetName(index)) ? 1 : 0;
    // A blank value agrees with an absent one, which the count of values does not include.
    return std::min(100.0, 200.0 * matches / valueCount);
}

QString TnvDataExchgBase::AsDelimitedText() const
{
    QStringList items;
    for (int index = 0; index < FnvVariables.Count(); ++index)
        items.append(FnvVariables.GetName(index) + u'=' + TextOf(FnvVariables.GetValue(index)));
    return JoinDelimitedText(items, {.Delimiter = FTextDelimiter});
}

} // namespace korvale

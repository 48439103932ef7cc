#include "forms/exchange/DataExchgParam.h"

#include "component/nvdatabase/functions/StdProc.h"
#include "controls/base/Form.h"
#include "forms/exchange/DataExchgFunc.h"
#include "platform/Exception.h"

#include <QCoreApplication>

namespace korvale {

namespace {

using enum TnvDept;

constexpr std::pair<QStringView, TnvDept> FactoryDepartments[] = {
    {u"TOrsalyFactory", nvOR},
    {u"TFarmingFactory", nvGM},
    {u"TTalvikFactory", nvTK},
    {u"TBrunmelFactory", nvBR},
    {u"TLumbraFactory", nvLU},
    {u"TDocTypeFactory", nvSV},
    {u"TPrintFactory", nvSV},
    {u"TDataFactory", nvSV},
    {u"TSysFactory", nvSV},
    {u"TSifFactory", nvSV},
    {u"TPosFactory", nvPOS},
    {u"TVexorFactory", nvVX},
};

QVariantList OrdinalsOf(std::initializer_list<TParamTyp> keys)
{
    QVariantList ordinals;
    for (const TParamTyp key : keys)
        ordinals.append(static_cast<int>(key));
    return ordinals;
}

} // namespace

TnvDataExchgParam::TnvDataExchgParam(QObject* owner)
    : TKeyedExchg(owner)
{
    SetUniqueName();
    TnvDataExchgParam::DoInit();
}

void TnvDataExchgParam::DoInit()
{
    FRefs = {};
    FPointLeftTop = {};
    WatchOwnerAndParent();
    SetSingletonMatch({epAuth, epKind, epAddToFactory});
}

void TnvDataExchgParam::Free()
{
    if (BelongsToForm(*this))
        Abort();
    delete this;
}

void TnvDataExchgParam::SetPositionLeftTop(const QPoint& point)
{
    if (ReadOnly())
        return;
    FPointLeftTop = point;
    SetObj(epLeftTop, nullptr);
}

QString TnvDataExchgParam::RunSQLMenuFrom() const
{
    return IsExchg(epRunSQLMenuFrom) ? TextOf(epRunSQLMenuFrom) : DFMFormName();
}

QString TnvDataExchgParam::DocType() const
{
    return FixLengthZero4(TextOf(epDocType));
}

QString TnvDataExchgParam::DocType2() const
{
    return FixLengthZero4(TextOf(epDocType2));
}

TnvDept TnvDataExchgParam::Dept() const
{
    if (IsExchg(epDept))
        return static_cast<TnvDept>(NumberOf(epDept));
    const QString factoryClass = Factory() ? ClassNameOf(*Factory()) : QString();
    for (const auto& [className, department] : FactoryDepartments) {
        if (SameText(className, factoryClass))
            return department;
    }
    return nvNone;
}

void TnvDataExchgParam::SetSingletonMatch(const QVariant& ordinals)
{
    if (!ReadOnly())
        FSingeltonMatchSet.clear();
    AddSingletonMatch(ordinals);
}

void TnvDataExchgParam::SetSingletonMatch(std::initializer_list<TParamTyp> keys)
{
    SetSingletonMatch(OrdinalsOf(keys));
}

void TnvDataExchgParam::AddSingletonMatch(const QVariant& ordinals)
{
    if (ReadOnly() || VarIsEmptyOrNull(ordinals))
        return;
    for (const QVariant& element : VarToList(ordinals)) {
        if (const int ordinal = VarToInt(element); !FSingeltonMatchSet.contains(ordinal))
            FSingeltonMatchSet.append(ordinal);
    }
}

void TnvDataExchgParam::AddSingletonMatch(std::initializer_list<TParamTyp> keys)
{
    AddSingletonMatch(OrdinalsOf(keys));
}

double TnvDataExchgParam::Match(const TnvDataExchgBase* data) const
{
    const auto* other = qobject_cast<const TnvDataExchgParam*>(data);
    if (!other)
        return TnvDataExchgBase::Match(data);
    bool sharesKeys = false;
    for (const QVariant& ordinal : other->FSingeltonMatchSet) {
        if (!FSingeltonMatchSet.contains(ordinal))
            continue;
        if (!Agrees(*other, GetEnumString(static_cast<TParamTyp>(ordinal.toInt()))))
            return 0;
        sharesKeys = true;
    }
    return sharesKeys ? TnvDataExchgBase::Match(data) : 100;
}

QObject* TnvDataExchgParam::DefaultOwner()
{
    return QCoreApplication::instance();
}

QObject* TnvDataExchgParam::OwnerSet() const
{
    return IsExchg(epOwnerSet) ? Obj(epOwnerSet) : DefaultOwner();
}

void TnvDataExchgParam::SetOwnerSet(QObject* owner)
{
    SetObj(epOwnerSet, owner);
    WatchOwnerAndParent();
}

void TnvDataExchgParam::SetParentSet(QWidget* parent)
{
    SetObj(epParentSet, parent);
    WatchOwnerAndParent();
}

// An entry that stayed would read as "none was wanted", which is not the same as "none was given".
void TnvDataExchgParam::WatchOwnerAndParent()
{
    disconnect(std::exchange(FOwnerWatch, DropWhenFreed(epOwnerSet)));
    disconnect(std::exchange(FParentWatch, DropWhenFreed(epParentSet)));
}

QMetaObject::Connection TnvDataExchgParam::DropWhenFreed(TParamTyp key)
{
    if (!Obj(key))
        return {};
    return connect(Obj(key), &QObject::destroyed, this, [this, key](const QObject* freed) {
        const TWriteScope writable(*this);
        if (!Obj(key) || Obj(key) == freed)
            DeleteObj(GetEnumString(key));
    });
}

void TnvDataExchgParam::SetReturnControl(QWidget* control)
{
    if (ReadOnly())
        return;
    FRefs.ReturnControl = control;
    FRefs.ReturnParentHelper = control ? control->parentWidget() : nullptr;
}

QWidget* TnvDataExchgParam::ReturnControlParent() const
{
    QWidget* parent = FRefs.ReturnControl ? FRefs.ReturnControl->parentWidget() : nullptr;
    return parent ? parent : FRefs.ReturnParentHelper.data();
}

TForm* TnvDataExchgParam::PreviousFormBeforeCreate() const
{
    return qobject_cast<TForm*>(FRefs.PreviousForm);
}

void TnvDataExchgParam::SetPreviousFormBeforeCreate(TForm* form)
{
    FRefs.PreviousForm = form;
}

TnvDataExchgParamDB* TnvDataExchgParam::InputParams() const
{
    return qobject_cast<TnvDataExchgParamDB*>(FRefs.InputParams);
}

void TnvDataExchgParam::SetInputParams(TnvDataExchgParamDB* params)
{
    FRefs.InputParams = params;
}

void TnvDataExchgParam::AssignTo(TnvDataExchgBase& target) const
{
    TnvDataExchgBase::AssignTo(target);
    auto* params = qobject_cast<TnvDataExchgParam*>(&target);
    if (!params)
        return;
    params->FSingeltonMatchSet = FSingeltonMatchSet;
    params->FRefs = FRefs;
    params->FPointLeftTop = FPointLeftTop;
    params->WatchOwnerAndParent();
}

void TnvDataExchgParam::DoMerge(const TnvDataExchgBase& data)
{
    TnvDataExchgBase::DoMerge(data);
    WatchOwnerAndParent();
    const auto* params = qobject_cast<const TnvDataExchgParam*>(&data);
    if (!params)
        return;
    AddSingletonMatch(params->FSingeltonMatchSet);
    if (params->IsExchg(epLeftTop))
        FPointLeftTop = params->FPointLeftTop;
    if (params->FRefs.PreviousForm)
        FRefs.PreviousForm = params->FRefs.PreviousForm;
    if (params->FRefs.ReturnControl)
        FRefs.ReturnControl = params->FRefs.ReturnControl;
    if (params->FRefs.ReturnParentHelper)
        FRefs.ReturnParentHelper = params->FRefs.ReturnParentHelper;
}

} // namespace korvale

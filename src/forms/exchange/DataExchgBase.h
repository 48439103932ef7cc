#pragma once

// Named values, objects and interfaces on their way between forms. Names ignore case. For the main thread only.
//
//     data.SetVariable(ceKey, key);
//     const int number = data.Variable(ceAnNo).AsInteger(-1);

#include "common/classes/CTInstance.h"
#include "common/classes/Component.h"
#include "common/classes/ComponentLink.h"
#include "common/types/Types.h"
#include "common/types/Variables.h"

#include <QMetaEnum>

namespace korvale {

class TnvDataExchgBase : public TNVComponent {
    Q_OBJECT

public:
    /// Lifts the read-only mark while it lives.
    class TWriteScope {
    public:
        explicit TWriteScope(TnvDataExchgBase& exchange);
        ~TWriteScope();
        Q_DISABLE_COPY_MOVE(TWriteScope)

    private:
        QPointer<TnvDataExchgBase> FExchange;
        bool FWasReadOnly;
    };

    explicit TnvDataExchgBase(QObject* owner = nullptr);

    /// The exchange's one conversion instance, loaded with the value; what is written into it is stored under the name.
    /// The next call loads it anew, so copy one variable to another with SetVariable and Value.
    TCTInstance& Variable(const QString& name);
    /// Unassigned for a name that is absent.
    QVariant Value(const QString& name) const;
    /// The name moves to the end of the list.
    void SetVariable(const QString& name, const QVariant& value);

    /// Objects are not owned; one that has been freed reads null.
    QObject* Obj(const QString& name) const { return FnvVariables.GetObject(name); }
    void SetObj(const QString& name, QObject* object);
    TnvArrayOfTObject Objs(const QString& name) const;
    void SetObjs(const QString& name, const TnvArrayOfTObject& objects);

    /// Null unless it was stored as a T.
    template <typename T>
    std::shared_ptr<T> Intf(const QString& name) const
    {
        return FnvVariables.GetInterface<T>(name);
    }
    template <typename T>
    void SetIntf(const QString& name, std::shared_ptr<T> reference)
    {
        FnvVariables.DeleteInterface(name);
        FnvVariables.AddInterface(name, std::move(reference));
    }

    /// An item of an array, by its position if `index` is an integer and else by its key. Unassigned if there is none.
    QVariant ArrayValue(const QString& name, const QVariant& index) const;
    void SetArray(const QString& name, const QStringList& itemKeys, const QVariantList& values);

    /// Whether there is a value or an object of that name.
    bool IsExchg(const QString& name) const;
    /// No values and no objects.
    bool IsEmpty() const { return FnvVariables.Count() == 0 && FnvVariables.CountObj() == 0; }
    /// Every value is blank.
    bool IsEmptyVar() const;

    /// A read-only exchange ignores every write, Clear, and whatever is assigned or merged into it.
    bool ReadOnly() const { return FnvVariables.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FnvVariables.SetReadOnly(readOnly); }

    void Clear();
    /// Replaces the contents by those of `source`.
    void Assign(const TnvDataExchgBase& source);
    /// Copies the values and objects of `data` over those of the same name, and keeps the rest.
    void MergeWith(TnvDataExchgBase* data, bool clearAfterMerge);
    /// How alike the values are, from 0 to 100.
    virtual double Match(const TnvDataExchgBase* data) const;

    /// Whether Match compares the objects of equal names too.
    bool MatchObjects() const { return FDoMatchObjects; }
    void SetMatchObjects(bool match) { FDoMatchObjects = match; }

    /// The component that filled the exchange.
    QObject* LinkComp() const { return FCreatorRef; }
    void SetLinkComp(QObject* component);

    /// The exchange that MergeToInternalLinks brings up to date, and after it that one's link, and so on.
    TnvDataExchgBase* InternalExchgLink() const { return FInternalExchgLink; }
    void SetInternalExchgLink(TnvDataExchgBase* link) { FInternalExchgLink = link; }
    void MergeToInternalLinks();

    /// The values as items "name=value".
    QString AsDelimitedText() const;
    QChar TextDelimiter() const { return FTextDelimiter; }
    void SetTextDelimiter(QChar delimiter) { FTextDelimiter = delimiter; }

protected:
    /// Sets a descendant's own state as in a new exchange. Clear calls it; so does the descendant's constructor.
    virtual void DoInit() { }
    // An override calls the inherited one. Neither is called for a target that is read-only.
    virtual void AssignTo(TnvDataExchgBase& target) const;
    virtual void DoMerge(const TnvDataExchgBase& data);

    /// Loads a conversion instance with the value, and makes it store under the name.
    TCTInstance& Bind(TCTInstance& instance, const QString& name);
    void DeleteObj(const QString& name) { FnvVariables.DeleteObj(name); }
    bool Agrees(const TnvDataExchgBase& other, const QString& name) const;

    TExchangeKind FExchangeKind = TExchangeKind::exkNone;

private:
    struct TLockableVariables : TnvVariables {
        using TnvVariables::SetReadOnly;
    };

    QPointer<QObject> FCreatorRef;
    QPointer<TnvDataExchgBase> FInternalExchgLink;
    TLockableVariables FnvVariables;
    TCTInstance FConvertInstance;
    bool FDoMatchObjects = false;
    QChar FTextDelimiter = u',';
};

/// An exchange whose names are those of the values of an enumeration. Plain names still serve.
template <typename TKey>
class TKeyedExchg : public TnvDataExchgBase {
    using TBase = TnvDataExchgBase;

public:
    using TnvDataExchgBase::TnvDataExchgBase;

    static QString GetEnumString(TKey key)
    {
        return QString::fromLatin1(QMetaEnum::fromType<TKey>().valueToKey(static_cast<int>(key)));
    }
    /// The ordinal, or -1 for a text that names no key.
    static int GetEnumType(const QString& name)
    {
        return name.contains(u':') ? -1 : QMetaEnum::fromType<TKey>().keyToValue(name.toUtf8().constData());
    }

    using TBase::ArrayValue, TBase::Intf, TBase::IsExchg, TBase::Obj, TBase::Objs, TBase::Value, TBase::Variable;
    using TBase::SetArray, TBase::SetIntf, TBase::SetObj, TBase::SetObjs, TBase::SetVariable;

    TCTInstance& Variable(TKey key) { return Variable(GetEnumString(key)); }
    QVariant Value(TKey key) const { return Value(GetEnumString(key)); }
    void SetVariable(TKey key, const QVariant& value) { SetVariable(GetEnumString(key), value); }
    /// Writes even if the exchange is read-only.
    void ForceVariable(TKey key, const QVariant& value)
    {
        const TWriteScope writable(*this);
        SetVariable(key, value);
    }
    bool IsExchg(TKey key) const { return IsExchg(GetEnumString(key)); }

    // As the typed reads of Variable, for an exchange that is const.
    bool FlagOf(TKey key, bool fallback = false) const { return Read(key, &TCTInstance::AsBoolean, fallback); }
    int NumberOf(TKey key, int fallback = 0) const { return Read(key, &TCTInstance::AsInteger, fallback); }
    QString TextOf(TKey key, const QString& fallback = {}) const { return Read(key, &TCTInstance::AsString, fallback); }

    QObject* Obj(TKey key) const { return Obj(GetEnumString(key)); }
    void SetObj(TKey key, QObject* object) { SetObj(GetEnumString(key), object); }
    TnvArrayOfTObject Objs(TKey key) const { return Objs(GetEnumString(key)); }
    void SetObjs(TKey key, const TnvArrayOfTObject& objects) { SetObjs(GetEnumString(key), objects); }

    template <typename T>
    std::shared_ptr<T> Intf(TKey key) const
    {
        return Intf<T>(GetEnumString(key));
    }
    template <typename T>
    void SetIntf(TKey key, std::shared_ptr<T> reference)
    {
        SetIntf(GetEnumString(key), std::move(reference));
    }

    QVariant ArrayValue(TKey key, const QVariant& index) const { return ArrayValue(GetEnumString(key), index); }
    void SetArray(TKey key, const QStringList& itemKeys, const QVariantList& values)
    {
        SetArray(GetEnumString(key), itemKeys, values);
    }

private:
    template <typename TReader, typename T>
    T Read(TKey key, TReader reader, const T& fallback) const
    {
        TCTInstance instance;
        instance.SetValue(Value(key));
        return (instance.*reader)(fallback);
    }
};

class TnvDataExchgBaseLink : public TComponentLink {
public:
    using TComponentLink::TComponentLink;

    TnvDataExchgBase* Exchg() const { return qobject_cast<TnvDataExchgBase*>(Component()); }
    void SetExchg(TnvDataExchgBase* exchange) { SetComponent(exchange); }
};

} // namespace korvale

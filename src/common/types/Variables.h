#pragma once

// Named values, with named objects and interfaces beside them, as forms pass them to each other.
// Names ignore case. While the list is read-only, whatever would change it does nothing.

#include "platform/StringList.h"

#include <QPointer>
#include <QVariant>

#include <any>
#include <memory>

namespace korvale {

class TnvVariables {
public:
    bool ReadOnly() const { return FReadOnly; }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);

    // A missing name reads as Null.
    QVariant GetVariable(const QString& name) const;
    void SetVariable(const QString& name, const QVariant& value);

    // An index out of range reads as 0 or as no name, and is not written.
    QVariant GetValue(int index) const;
    void SetValue(int index, const QVariant& value);
    QString GetName(int index) const;
    int IndexOf(const QString& name) const;

    // Both raise EStringListError on a sorted list. Insert sets the value to 0 and moves it to `position`.
    void SetName(int index, const QString& name);
    void Insert(int position, const QString& name);

    // The fallback stands for Null; a value that cannot be converted raises.
    int GetInt(const QString& name, int fallback) const;
    bool GetBool(const QString& name, bool fallback) const;

    QString GetAsString(const QString& name) const;
    void SetAsString(const QString& name, const QString& value) { SetVariable(name, value); }
    QString GetS(const QString& name) const { return GetAsString(name); }
    void SetS(const QString& name, const QString& value) { SetAsString(name, value); }

    // Stored as text; what is no integer reads as -1.
    int GetAsinteger(const QString& name) const;
    void SetAsinteger(const QString& name, int value);

    void Delete(int index);
    void Delete(const QString& name) { Delete(IndexOf(name)); }

    // Objects are not owned. A name may repeat; the first one is found.
    void AddObject(const QString& name, QObject* object);
    QObject* GetObject(const QString& name) const;
    int IndexOfObj(const QString& name) const;
    QString Name4Object(int index) const;
    int CountObj() const { return static_cast<int>(FObjects.size()); }
    void DeleteObj(int index);
    void DeleteObj(const QString& name) { DeleteObj(IndexOfObj(name)); }

    template <typename T>
    void AddInterface(const QString& name, std::shared_ptr<T> reference)
    {
        if (!FReadOnly)
            FInterfaces.append({name, std::move(reference)});
    }

    // Null unless the first interface of that name was added as a T.
    template <typename T>
    std::shared_ptr<T> GetInterface(const QString& name) const
    {
        const auto* reference = std::any_cast<std::shared_ptr<T>>(FindInterface(name));
        return reference ? *reference : nullptr;
    }

    void DeleteInterface(const QString& name);

    // The interfaces stay.
    void Clear();

    // Values are merged in; the objects are replaced by Assign and appended by CopyTo, which goes from last to first.
    void Assign(const TnvVariables& source);
    void CopyTo(TnvVariables* target) const;

    // These go through the values' text.
    void AddFromVariables(const TnvVariables& source);
    void SaveToStrings(TStringList& lines) const;
    void AddFromStrings(const TStringList& lines);

protected:
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

private:
    template <typename T>
    struct TNamed {
        QString Name;
        T Item;
    };

    bool CanChange(int index, qsizetype count) const { return !FReadOnly && index >= 0 && index < count; }
    void CheckUnsorted() const;
    const std::any* FindInterface(const QString& name) const;

    QList<TNamed<QVariant>> FList;
    QList<TNamed<QPointer<QObject>>> FObjects;
    QList<TNamed<std::any>> FInterfaces;
    bool FSorted = false;
    bool FReadOnly = false;
};

} // namespace korvale

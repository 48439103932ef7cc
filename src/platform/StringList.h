#pragma once

// A list of texts that can be kept sorted, read as name=value lines and written as delimited text.
// Where none of that is needed, use QStringList. An index out of range raises EStringListError.

#include "platform/DelimitedText.h"

#include <functional>

namespace korvale {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(QStringList items);

    // A copy takes the items and the options, but not OnChange.
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);

    // Called once after each operation that changes the items.
    std::function<void()> OnChange;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const QString& operator[](int index) const;
    const QStringList& Items() const { return FItems; }
    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

    int Add(const QString& item); // Gives the item's index.
    void AddStrings(const QStringList& items);
    void SetItems(const QStringList& items);
    void Insert(int index, const QString& item); // Not on a sorted list.
    void SetItem(int index, const QString& item); // Not on a sorted list.
    void Delete(int index);
    void Clear();
    int IndexOf(QStringView item) const; // -1 when there is none.

    // The order is AnsiCompareText's, or AnsiCompareStr's when case-sensitive. Duplicates matters only while sorted.
    void Sort();
    bool Sorted() const { return FOptions.Sorted; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return FOptions.CaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    TDuplicates Duplicates() const { return FOptions.Duplicates; }
    void SetDuplicates(TDuplicates duplicates) { FOptions.Duplicates = duplicates; }

    // A line without "=" has neither a name nor a value. Setting the empty value removes the line.
    int IndexOfName(QStringView name) const;
    QString Name(int index) const;
    QString ValueFromIndex(int index) const;
    QString Value(QStringView name) const;
    void SetValue(const QString& name, const QString& value);

    // Lines, each ended by CR LF.
    QString Text() const;
    void SetText(QStringView text);

    QString CommaText() const;
    void SetCommaText(QStringView text);
    QString DelimitedText() const;
    void SetDelimitedText(QStringView text);
    QChar Delimiter() const { return FOptions.Delimited.Delimiter; }
    void SetDelimiter(QChar delimiter) { FOptions.Delimited.Delimiter = delimiter; }
    QChar QuoteChar() const { return FOptions.Delimited.QuoteChar; }
    void SetQuoteChar(QChar quote) { FOptions.Delimited.QuoteChar = quote; }
    bool StrictDelimiter() const { return FOptions.Delimited.StrictDelimiter; }
    void SetStrictDelimiter(bool strict) { FOptions.Delimited.StrictDelimiter = strict; }

private:
    struct TOptions {
        TDelimitedTextOptions Delimited;
        TDuplicates Duplicates = TDuplicates::dupIgnore;
        bool Sorted = false;
        bool CaseSensitive = false;
    };

    int Compare(QStringView left, QStringView right) const;
    bool Same(QStringView left, QStringView right) const;
    int LowerBound(QStringView item) const;
    int Place(const QString& item);
    static void CheckIndex(int index, int limit);
    void CheckUnsorted() const;
    void Changed() const;

    QStringList FItems;
    TOptions FOptions;
};

} // namespace korvale

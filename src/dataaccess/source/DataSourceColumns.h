#pragma once

// The columns of a lookup's result grid, as five lists (see BarList.h) with an item for each column.

#include "dataaccess/source/BarList.h"

namespace korvale {

struct TVoDataSourceColumns {
    QString FieldNames;
    QString DisplayNames;
    QString Widths; ///< In pixels.
    QString DisplayFormats;
    QString NullValues; ///< What is shown for Null.

    int FieldNameCount() const { return BarListCount(FieldNames); }
    int DisplayNameCount() const { return BarListCount(DisplayNames); }
    int WidthCount() const { return BarListCount(Widths); }
    int DisplayFormatCount() const { return BarListCount(DisplayFormats); }
    int NullValueCount() const { return BarListCount(NullValues); }

    /// Without regard to case; -1 when there is none.
    int IndexOfFieldName(const QString& name) const;
    QString GetFieldName(int index) const { return BarListItem(FieldNames, index); }
    /// The field's name while no column has a caption.
    QString GetDisplayName(int index) const;
    /// 100 unless a width is given.
    int GetWidth(int index) const;
    QString GetDisplayFormat(int index) const { return BarListItem(DisplayFormats, index); }
    QString GetNullValue(int index) const { return BarListItem(NullValues, index); }

    // These change only an item that exists; see EnsureColumns.
    void SetFieldName(int index, const QString& name) { SetBarListItem(FieldNames, index, name); }
    void SetDisplayName(int index, const QString& name) { SetBarListItem(DisplayNames, index, name); }
    void SetWidth(int index, int width) { SetBarListItem(Widths, index, QString::number(width)); }
    void SetDisplayFormat(int index, const QString& format) { SetBarListItem(DisplayFormats, index, format); }
    void SetNullValue(int index, const QString& text) { SetBarListItem(NullValues, index, text); }

    /// Pads each list to at least `count` items.
    void EnsureColumns(int count);

    bool IsEqualTo(const TVoDataSourceColumns& columns) const { return *this == columns; }
    bool operator==(const TVoDataSourceColumns&) const = default;
};

} // namespace korvale

#pragma once

// A parameter in the form that the driver takes. The driver reads and writes it until the statement has ended.

#include "dataset/Params.h"
#include "sqlserver/odbc/Api.h"
#include "sqlserver/odbc/Driver.h"

namespace korvale::odbc {

class TBoundParam {
public:
    /// Throws EDAError when the value does not convert to the parameter's data type.
    TBoundParam(const TParam& param, TDriverFamily family);
    Q_DISABLE_COPY_MOVE(TBoundParam)

    /// `number` counts from 1.
    void Bind(SQLHSTMT statement, SQLUSMALLINT number);

    bool IsOutput() const { return FDirection != SQL_PARAM_INPUT; }
    /// What the server has returned.
    QVariant Output() const;

private:
    void Encode(const TParam& param, const QVariant& value, TDriverFamily family);
    template <typename T>
    void SetFixed(SQLSMALLINT cType, SQLSMALLINT sqlType, T value);
    void SetDecimal(TCurrency amount);
    void SetMoment(TDateTime moment);
    void SetText(const TParam& param, QString text, TDriverFamily family);
    void SetVariable(
        const QByteArray& data, int unit, SQLSMALLINT boundedType, SQLSMALLINT longType, TDriverFamily family);
    template <typename T>
    T Fixed() const;

    QString FName;
    TFieldType FType;
    SQLSMALLINT FDirection;
    SQLSMALLINT FCType = SQL_C_WCHAR;
    SQLSMALLINT FSqlType = SQL_VARCHAR;
    SQLULEN FColumnSize = 0;
    SQLSMALLINT FDigits = 0;
    QByteArray FData;
    SQLLEN FLength = 0;
};

} // namespace korvale::odbc

#include "platform/Excel.h"

#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/Handle.h"
#include "platform/Literals.h"
#include "platform/Variant.h"
#include "platform/windows/WideText.h"

#include <ole2.h>

#include <vector>

namespace korvale {

namespace {

void ReleaseObject(IDispatch* object)
{
    object->Release();
}

using TObject = THandle<IDispatch, ReleaseObject>;

// Owns what the variant refers to.
struct TOleValue : VARIANT {
    TOleValue() { VariantInit(this); }
    explicit TOleValue(const QVariant& value);
    ~TOleValue() { VariantClear(this); }
    Q_DISABLE_COPY_MOVE(TOleValue)
};

TOleValue::TOleValue(const QVariant& value)
    : TOleValue()
{
    if (VarType(value) == varBoolean) {
        vt = VT_BOOL;
        boolVal = VarToBool(value) ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (VarType(value) == varInteger) {
        vt = VT_I4;
        lVal = VarToInt(value);
    } else if (VarIsFloat(value)) {
        vt = VT_R8;
        dblVal = VarToFloat(value);
    } else if (VarIsDate(value)) {
        vt = VT_DATE;
        date = VarToDateTime(value).Value();
    } else if (!VarIsEmptyOrNull(value)) {
        const QString text = VarToStr(value);
        vt = VT_BSTR;
        bstrVal = SysAllocStringLen(Wide(text), UINT(text.size()));
    }
}

// Lends the object to a call.
VARIANT Borrowed(const TObject& object)
{
    VARIANT value{};
    value.vt = VT_DISPATCH;
    value.pdispVal = object.get();
    return value;
}

// Gives the member's result if that is an object.
TObject Invoke(const TObject& object, const QString& member, WORD kind, std::vector<VARIANT> arguments)
{
    std::ranges::reverse(arguments);
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), isPut ? &put : nullptr, UINT(arguments.size()), isPut ? 1U : 0U};
    auto* name = const_cast<LPOLESTR>(Wide(member));
    DISPID id = 0;
    TOleValue result;
    HRESULT status = object ? object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id) : E_POINTER;
    if (SUCCEEDED(status)) {
        status = object->Invoke(
            id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, isPut ? nullptr : &result, nullptr, nullptr);
    }
    if (FAILED(status))
        throw EOSError(Format(u"Excel refused %s (0x%s)", member, QString::number(quint32(status), 16)));
    return TObject(result.vt == VT_DISPATCH ? std::exchange(result.pdispVal, nullptr) : nullptr);
}

TObject Call(const TObject& object, const QString& member, std::vector<VARIANT> arguments = {})
{
    return Invoke(object, member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

void Put(const TObject& object, const QString& member, const QVariant& value)
{
    Invoke(object, member, DISPATCH_PROPERTYPUT, {TOleValue(value)});
}

// For destructors: an Excel that has gone away needs no more telling.
void CallQuietly(const TObject& object, const QString& member, std::vector<VARIANT> arguments = {}) noexcept
{
    try {
        Call(object, member, std::move(arguments));
    } catch (const Exception&) {
    }
}

class TWorkbook final : public IExcelWorkbook {
public:
    explicit TWorkbook(TObject workbook)
        : FWorkbook(std::move(workbook))
        , FSheet(Call(FWorkbook, u"Worksheets"_s, {TOleValue(1)}))
    {
    }

    ~TWorkbook() override { CallQuietly(FWorkbook, u"Close"_s, {TOleValue(false)}); }

    void SetCell(int row, int column, const QString& numberFormat, const QVariant& value) override
    {
        const TObject cell = Cell(row, column);
        if (!numberFormat.isEmpty())
            Put(cell, u"NumberFormat"_s, numberFormat);
        Put(cell, u"Value"_s, value);
    }

    void CopyRange(int lastRow, int lastColumn) override
    {
        Call(Call(FSheet, u"Range"_s, {Borrowed(Cell(1, 1)), Borrowed(Cell(lastRow, lastColumn))}), u"Copy"_s);
    }

private:
    TObject Cell(int row, int column) const { return Call(FSheet, u"Cells"_s, {TOleValue(row), TOleValue(column)}); }

    TObject FWorkbook;
    TObject FSheet;
};

class TApplication final : public IExcelApplication {
public:
    explicit TApplication(TObject application)
        : FApplication(std::move(application))
    {
    }

    ~TApplication() override { CallQuietly(FApplication, u"Quit"_s); }

    void SwitchAlertsOff() { Put(FApplication, u"DisplayAlerts"_s, false); }

    std::unique_ptr<IExcelWorkbook> AddWorkbook() override
    {
        return std::make_unique<TWorkbook>(Call(Call(FApplication, u"Workbooks"_s), u"Add"_s));
    }

private:
    TObject FApplication;
};

} // namespace

// Qt has initialised OLE on the user-interface thread.
std::unique_ptr<IExcelApplication> StartExcel()
{
    CLSID classId{};
    void* object = nullptr;
    if (FAILED(CLSIDFromProgID(L"Excel.Application", &classId))
        || FAILED(CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, &object)))
        return nullptr;
    auto excel = std::make_unique<TApplication>(TObject(static_cast<IDispatch*>(object)));
    try {
        excel->SwitchAlertsOff();
    } catch (const Exception&) {
        return nullptr;
    }
    return excel;
}

} // namespace korvale

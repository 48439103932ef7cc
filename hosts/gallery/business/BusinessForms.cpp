/*
 * Builds the forms of a small sales program and the factory calls that open them. Both record
 * forms share a base that sets up the query, the navigator and the layout in its constructor, and
 * opens the data only in DoInit(). They talk through exchange data: the invoice asks the factory
 * for the partners form and names one of its own controls as the return control, and the partners
 * form sends the chosen subject to the form around that control. The invoice takes it in
 * ReceiveExchange().
 */
#include "gallery/business/BusinessForms.h"

#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/Dataset.h"
#include "controls/editors/EditDataBinding.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/grids/DisplayFormats.h"
#include "controls/grids/Grid.h"
#include "controls/helpers/ParentForms.h"
#include "forms/form/CaptionBar.h"
#include "forms/form/FormCommands.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/navigator/Navigator.h"

#include <QVBoxLayout>

namespace korvale::gallery {

namespace {

using enum TExchgType;

constexpr int LabelWidth = 70;
constexpr int EditWidth = 260;

struct TColumn {
    QStringView Field;
    QStringView Caption;
    int Width;
};

/// A form with a navigator over the records of one query.
class TRecordForm : public TMainModalForm {
protected:
    // Leaves the dataset closed, so a derived constructor can still bind editors and grids to
    // FRecords. The key field must be one that the query returns, since the navigator looks
    // records up by it in this same dataset.
    TRecordForm(QObject* owner, const QString& sql, const QString& keyField)
        : TMainModalForm(owner)
        , FColumn(new QVBoxLayout(nvMainPanel))
        , FNavigator(new TNavigator3)
        , FRecords(NewSource(sql))
    {
        resize(480, 380);
        pCaption->bIcon->PopupMenu->addMenu(&alCommon->Menu(u"miFormSetupNast"));
        FNavigator->SetDataSource(FRecords);
        FNavigator->SetLookup_Field(keyField);
        FNavigator->SetLookupTable(&Records());
        FColumn->addWidget(FNavigator);
    }

    TDataSet& Records() const { return *FRecords->DataSet(); }
    TNavigator3* GetNavigator() const override { return FNavigator; }
    void DoInit() override { Records().Open(); }

    // The form owns both the dataset and the source, so neither is deleted by hand. The query is
    // not run here; whoever calls this has to open the dataset in DoInit().
    TDataSource* NewSource(const QString& sql)
    {
        auto* dataSet = new TnvDataset(GetDefaultDatabase(), this);
        dataSet->SetDontHandleException(true);
        dataSet->SetSQL(sql);
        auto* source = new TDataSource(this);
        source->SetDataSet(dataSet);
        return source;
    }

    TnvcxGridDBTableView& AddGrid(TDataSource* source, std::initializer_list<TColumn> columns)
    {
        auto* grid = new TnvcxGrid(nvMainPanel);
        auto& view = grid->CreateView<TnvcxGridDBTableView>();
        view.DataController().SetDataSource(source);
        for (const TColumn& definition : columns) {
            TGridColumn& column = view.DataController().CreateColumn(definition.Field.toString());
            column.SetCaption(definition.Caption.toString());
            column.SetWidth(definition.Width);
        }
        // The stretch of 1 gives the grid the height that the navigator and the editor rows leave
        // over.
        FColumn->addWidget(grid, 1);
        return view;
    }

    QVBoxLayout* FColumn;
    TNavigator3* FNavigator;
    TDataSource* FRecords;
};

// Describes a lookup over a table with a key and an acName column. For tSV_SetDocType and
// acDocType the query is "select acDocType, acName from tSV_SetDocType" and the search fields are
// "acDocType|acName". Fields, headings and widths are matched by their position between the bars,
// so the three lists must stay equally long.
TVoDataSourceInfo CodeList(const QString& table, const QString& keyField)
{
    TVoDataSourceInfo source;
    source.SQL = u"select %1, acName from %2"_s.arg(keyField, table);
    source.SearchFields = keyField + u"|acName"_s;
    source.DisplayValue = u"[acName]"_s;
    source.Columns = {source.SearchFields, u"Šifra|Naziv"_s, u"90|220"_s, {}, {}};
    return source;
}

// An invoice with its items. The header editors write to FRecords, while the grid shows FItems,
// whose query depends on the current invoice.
class TfrmInvoice : public TRecordForm {
public:
    explicit TfrmInvoice(QObject* owner)
        : TRecordForm(owner, u"select * from tSampleInvoice order by acKey"_s, u"acKey"_s)
        , FItems(NewSource(u"select * from tSampleInvoiceItem where acKey = :acKey order by anNo"_s))
    {
        SetCaption(u"Račun"_s);
        AddLookup(u"Vrsta:"_s, u"tSV_SetDocType"_s, u"acDocType"_s);
        // Relies on the order in which AddEditor() fills a row: the combo is item 0 and the
        // stretch item 1. Inserting at 1 puts the button between them.
        QHBoxLayout& customerRow = AddLookup(u"Kupec:"_s, u"tTK_SetSubj"_s, u"acSubject"_s);
        auto* choose = new TnvcxButton(u"Izberi..."_s);
        choose->OnClick = [this, customer = customerRow.itemAt(0)->widget()] { ChooseCustomer(customer); };
        customerRow.insertWidget(1, choose);
        auto* date = new TnvcxLabeledDateEdit;
        date->SetCaption(u"Datum:"_s);
        AddEditor(*date, u"adDate"_s, EditWidth / 2);

        // The current invoice supplies :acKey, so the items follow when the navigator moves to
        // another one.
        FItems->DataSet()->SetMasterSource(FRecords);
        AddGrid(FItems,
            {{u"anNo", u"Poz.", 44}, {u"acName", u"Naziv", 210}, {u"anQty", u"Količina", 76},
                {u"anPrice", u"Cena", 86}});
    }

    // Handles two occasions: ceKey comes from OpenInvoice() and selects the invoice, and ceSubject
    // comes from the partners form and replaces the customer.
    void ReceiveExchange(TnvDataExchg& data) override
    {
        TRecordForm::ReceiveExchange(data);
        if (data.IsExchg(ceKey))
            Records().Locate(u"acKey"_s, data.Value(ceKey));
        if (data.IsExchg(ceSubject)) {
            // A field can be set only in edit state. Nothing is posted here, so the new customer
            // stays a pending change of the record.
            Records().Edit();
            Records().FieldByName(u"acSubject"_s).SetValue(data.Value(ceSubject));
        }
    }

protected:
    // The invoices open first because the items need a current one for their parameter. The
    // formats come last, when the items' fields exist.
    void DoInit() override
    {
        TRecordForm::DoInit();
        FItems->DataSet()->Open();
        GetDisplayFormats()->FormatDatasetFields(*FItems->DataSet(), false);
    }

private:
    QHBoxLayout& AddEditor(TCustomEdit& editor, const QString& field, int width)
    {
        editor.setFixedWidth(width);
        auto* binding = new TEditDataBinding(editor);
        binding->SetDataSource(FRecords);
        binding->SetDataField(field);
        auto* row = new QHBoxLayout;
        // The editor's caption is placed to its left, in this margin.
        row->setContentsMargins(LabelWidth, 0, 0, 0);
        row->addWidget(&editor);
        row->addStretch();
        FColumn->addLayout(row);
        return *row;
    }

    QHBoxLayout& AddLookup(const QString& caption, const QString& table, const QString& field)
    {
        auto* combo = new TVoLookupComboBox;
        combo->SetCaption(caption);
        combo->Lookup().SetCustomDataSource(CodeList(table, field));
        return AddEditor(*combo, field, EditWidth);
    }

    // Does nothing when the form was opened by some other factory. The combo is handed over as the
    // return control, which is how the choice finds its way back to this invoice.
    void ChooseCustomer(QWidget* customer)
    {
        if (auto* factory = dynamic_cast<TSalesFactory*>(Params().Factory()))
            factory->OpenPartners(customer, Records().FieldByName(u"acSubject"_s).AsString());
    }

    TDataSource* FItems;
};

class TfrmPartners : public TRecordForm {
public:
    explicit TfrmPartners(QObject* owner)
        : TRecordForm(owner, u"select acSubject, acName, acCode from tTK_SetSubj order by acSubject"_s, u"acSubject"_s)
    {
        SetCaption(u"Subjekti"_s);
        AddGrid(FRecords, {{u"acSubject", u"Subjekt", 90}, {u"acName", u"Naziv", 235}, {u"acCode", u"Davčna št.", 90}});

        alCommon->Action(u"mnuReturnValue").OnExecute = [this] { ReturnValue(); };
        TnvAction& returnAndClose = alCommon->Action(u"mnuReturnValueClose");
        // The value is sent while the form and its current record are still there, and only then
        // does the form close.
        returnAndClose.OnExecute = [this] {
            ReturnValue();
            Close();
        };
        FReturnButton->SetAction(&returnAndClose);
        FColumn->addWidget(FReturnButton, 0, Qt::AlignRight);
    }

    // OpenPartners() sets ceSubject on each call, with an empty string when it comes from the
    // menu. The actions are switched here and not in the constructor because the return control
    // can differ each time the single form is asked for.
    void ReceiveExchange(TnvDataExchg& data) override
    {
        TRecordForm::ReceiveExchange(data);
        Records().Locate(u"acSubject"_s, data.Value(ceSubject));
        for (const QString& name : {u"mnuReturnValue"_s, u"mnuReturnValueClose"_s})
            alCommon->Action(name).setEnabled(Params().ReturnControl() != nullptr);
    }

private:
    // Needs a return control, which is why both actions are disabled without one. The receiver is
    // the form that contains the control, not the control itself.
    void ReturnValue()
    {
        TnvDataExchg choice;
        choice.SetVariable(ceSubject, Records().FieldByName(u"acSubject"_s).Value());
        choice.SendAll(FindParentForm(Params().ReturnControl()));
    }

    TnvcxButton* FReturnButton = new TnvcxButton;
};

} // namespace

// The authorization key and the data must be set before CreateForm(), which takes both.
void TSalesFactory::OpenInvoice(const QString& key)
{
    Exchg().Params().SetAuthorization(u"RACUNI"_s);
    Exchg().Data().SetVariable(ceKey, key);
    CreateForm<TfrmInvoice>(&Exchg().Params(), &Exchg().Data());
}

void TSalesFactory::OpenPartners(QWidget* returnControl, const QString& subject)
{
    TnvDataExchgParam& params = Exchg().Params();
    params.SetAuthorization(u"PROMET"_s);
    // Makes a second call reuse the form that is already open, now with the new return control and
    // subject.
    params.SetSingleton(true);
    params.SetReturnControl(returnControl);
    Exchg().Data().SetVariable(ceSubject, subject);
    CreateForm<TfrmPartners>(&params, &Exchg().Data());
}

// For a user without the right, the call ends in an EAbort that the caller has to expect.
void TSalesFactory::OpenPayroll()
{
    Exchg().Params().SetAuthorization(u"PLACE"_s);
    Exchg().Params().SetCaptionChg(u"Plače"_s);
    CreateForm<TMainModalForm>(&Exchg().Params());
}

} // namespace korvale::gallery

#pragma once

// A form with a lookup combo box over the test server's "Items", and an editor after it for the focus to go to.

#include "dataaccess/source/DataSourceList.h"
#include "fixtures/LookupDatabase.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"
#include "lookup/grid/PopupWindow.h"

namespace korvale::fixtures {

/// The off-screen platform activates a popup, which no desktop does, and nothing once that has closed.
class TPopupsStayInactive : public QObject {
public:
    TPopupsStayInactive() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* shown = event->type() == QEvent::ShowToParent ? qobject_cast<QWidget*>(watched) : nullptr;
        if (shown && shown->windowType() == Qt::Popup && QApplication::activeWindow())
            QApplication::activeWindow()->activateWindow();
        return false;
    }
};

class TComboTest : public TWidgetTest, public TLookupDatabase {
protected:
    static constexpr quint16 Never = 60'000;

    TComboTest()
    {
        SetLookupConnectionPool(std::move(Pool));
        Form->resize(640, 400);
        Combo.setGeometry(100, 10, 220, 21);
        Next.setGeometry(480, 10, 120, 21);
        Combo.Lookup().SetDataSource(u"Items"_s);
        Combo.Lookup().TypingTimeout = 1;
        Combo.Properties().OnCloseUp = [this](TCustomEdit&) { ++CloseUps; };
        ShowActive(*Form);
        Combo.setFocus();
    }

    ~TComboTest() override
    {
        Form.reset();
        SetLookupConnectionPool(nullptr);
    }

    TVoGrid& Grid() const { return *Combo.Lookup().Grid(); }
    TVoDataProvider& Provider() const { return Combo.Lookup().DataProvider(); }
    const TVoPopupEditPopupWindowViewInfo& Panel() const
    {
        return static_cast<TVoPopupEditPopupWindow&>(Combo.PopupWindow()).ViewInfo();
    }
    QString Value() const { return VarToStr(Combo.EditValue()); }

    void UseSource(const std::function<void(TVoDataSourceInfo&)>& change)
    {
        TVoDataSourceInfo source = ItemsSource();
        change(source);
        Combo.Lookup().SetCustomDataSource(source);
    }

    void AllowFreeEntry()
    {
        UseSource([](TVoDataSourceInfo& source) { source.FreeEntryModes = TVoFreeEntryMode::feUnbound; });
    }

    /// Types, and waits until the popup shows what the whole text finds.
    static void Search(TVoCustomLookupComboBox& combo, const QString& text)
    {
        TypeText(text);
        const TVoDataProvider& provider = combo.Lookup().DataProvider();
        ASSERT_TRUE(WaitFor([&] {
            return combo.DroppedDown() && provider.GetActive() && provider.LastParams().Filter.Pattern == combo.Text();
        }));
    }
    void Search(const QString& text) { Search(Combo, text); }

    /// With the focus, types the text over the value, and waits for the popup that it opens.
    void TypeOver(const QString& value, const QString& text)
    {
        Combo.SetEditValue(value);
        Combo.setFocus();
        Combo.SelectAll();
        Search(text);
    }

    /// A press at that point of the form, which the open popup takes first, as a desktop gives it every press.
    void PressOnPopup(QPoint onForm)
    {
        QTest::mousePress(Combo.PopupWindow().windowHandle(), Qt::LeftButton, {},
            Combo.PopupWindow().mapFromGlobal(Form->mapToGlobal(onForm)));
    }

    void AwaitAllRows() const
    {
        ASSERT_TRUE(WaitFor([this] { return !Provider().GetIsFetching(); }));
    }

    /// The first column of every row.
    QString Codes() const
    {
        QStringList codes;
        for (int node = 0; node < Grid().NodeCount(); ++node)
            codes << Grid().GetNodeText(node, 0);
        return codes.join(u' ');
    }

    QRect CellRect(int node, int column) const { return Grid().visualRect(Grid().model()->index(node, column)); }
    void ClickRow(int node) const { Click(*Grid().viewport(), CellRect(node, 1).center()); }
    void ClickButton(int tag) const { Click(Combo, Combo.ButtonRect(Combo.Properties().IndexOfButton(tag)).center()); }

    QList<int> ButtonTags() const
    {
        QList<int> tags;
        for (const TEditButton& button : *Combo.Properties().Buttons)
            tags << button.Tag;
        return tags;
    }

    TScopedFormatSettings Formats;
    TPopupsStayInactive Popups;
    std::unique_ptr<QWidget> Form = std::make_unique<QWidget>();
    TVoLookupComboBox& Combo = *new TVoLookupComboBox(Form.get());
    TTextEdit& Next = *new TTextEdit(Form.get());
    int CloseUps = 0;
};

} // namespace korvale::fixtures

/*
 * Runs the modal search form on a code-list editor's source and passes the accepted key back to
 * the editor, leaving a read-only one alone.
 */
#include "lookup/search/CodeListSearch.h"

#include "lookup/codelists/CodeListEdit.h"
#include "lookup/search/LookupForm.h"

namespace korvale {

void SearchCodeList(TCustomEdit& sender)
{
    const QPointer editor = qobject_cast<TCodeListEdit*>(&sender);
    if (!editor || editor->ReadOnly())
        return;
    const TCodeListProperties& list = editor->Properties();
    const TLookupSearch search{
        .DataSource = list.ListSource(), .FieldName = list.KeyFieldNames, .Value = editor->Text(), .UseIntDS = true};
    const auto form = CreateForm<TnvLookupForm2>(editor->window(), search, *list.ListColumns);
    // The QPointer is tested again because the editor may be destroyed while the form is open.
    if (form->ShowModal() == mrOk && editor)
        editor->TakeSearchResult(form->Value());
}

} // namespace korvale

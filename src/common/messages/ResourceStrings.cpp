/*
 * Keeps the dialog texts in one table behind a mutex, so one thread can read a text while another
 * replaces it.
 */
#include "common/messages/ResourceStrings.h"

#include "platform/Literals.h"

#include <map>
#include <mutex>

namespace korvale {

namespace {

struct TTable {
    std::mutex Lock;
    std::map<TResourceString, QString> Texts{
        {TResourceString::rsMsgDlgConfirm, u"Confirm"_s},
        {TResourceString::rsMsgDlgOK, u"OK"_s},
        {TResourceString::rsMsgDlgCancel, u"Cancel"_s},
    };
};

TTable& Table()
{
    static TTable table;
    return table;
}

} // namespace

QString LoadResourceString(TResourceString resource)
{
    const std::scoped_lock lock(Table().Lock);
    // The copy is made under the lock. A resource without an entry raises std::out_of_range, so a
    // new one needs its line in Texts.
    return Table().Texts.at(resource);
}

void ReplaceResourceString(TResourceString resource, const QString& text)
{
    const std::scoped_lock lock(Table().Lock);
    Table().Texts.at(resource) = text;
}

} // namespace korvale

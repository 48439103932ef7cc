#include "common/hooks/ReportGenerateTreeData.h"

#include "platform/Literals.h"

#include <QStringList>

namespace korvale {

void TnvReportGenerateTreeData::Clear()
{
    TnvReportGenerateTreeData cleared;
    cleared.FormNamesPELKOCommaText = FormNamesPELKOCommaText;
    *this = cleared;
}

QString TnvReportGenerateTreeData::FormNames(QChar delimiter) const
{
    return QString(FormNamesCommaText).replace(u',', delimiter);
}

QString TnvReportGenerateTreeData::FormNamesPELKO(QChar delimiter) const
{
    QStringList names = FormNamesPELKOCommaText.toLower().split(u',');
    names.removeAll(u"budget"_s);
    names.removeAll(u"tbudget"_s);
    return names.join(delimiter);
}

} // namespace korvale

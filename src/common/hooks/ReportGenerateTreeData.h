#pragma once

// What the host's report hooks are told about the form that wants a report menu.

#include <QString>

#include <functional>

QT_FORWARD_DECLARE_CLASS(QObject)

namespace korvale {

struct TnvReportGenerateTreeData {
    QString ObjectId;
    QString Language;
    QString DocType;
    std::function<void(QObject* sender)> OnClickEvent;
    bool ReportIsTreeFormName = true;
    bool DeleteAddedReportMenuItems = true;
    QString FormNamesCommaText;
    QString FormNamesPELKOCommaText; // the analytics module's forms
    QChar FormNamesDelimiter = u';';

    // Resets all but FormNamesPELKOCommaText.
    void Clear();

    QString FormNames(QChar delimiter) const;

    // In lower case, and without the budget form.
    QString FormNamesPELKO(QChar delimiter) const;
};

} // namespace korvale

#pragma once

// The forms of the sample business program, and the factory that opens them.

#include "forms/factory/Factory.h"

namespace korvale::gallery {

class TSalesFactory : public TnvFactory {
public:
    using TnvFactory::TnvFactory;

    /// Each call opens another form, on that invoice.
    void OpenInvoice(const QString& key);
    /// There is one such form. With a `returnControl` it starts on `subject`, and can send its choice back.
    void OpenPartners(QWidget* returnControl = nullptr, const QString& subject = {});
    /// The sample user is denied this one.
    void OpenPayroll();
};

} // namespace korvale::gallery

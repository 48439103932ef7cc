#pragma once

// Opens a form's page on the help site, whose address is a deployment setting.

#include "platform/Literals.h"

namespace korvale {

class TnvDisplayHelp {
public:
    const QString& UserId() const { return FUserId; }
    void SetUserId(const QString& userId) { FUserId = userId; }

    // Returns whether the page could be handed to a browser.
    bool Display(int helpContext) const;

private:
    QString FUserId = u"0"_s;
};

TnvDisplayHelp& GetDisplayHelp();

} // namespace korvale

#pragma once

// The name under which this program's connections appear on the server.

#include "platform/HostProgram.h"
#include "platform/Literals.h"

namespace korvale {

class InvSecureBase {
public:
    virtual ~InvSecureBase() = default;
};

class InvSecure : public InvSecureBase {
public:
    virtual QString GetApplicationName() const = 0;
};

class TnvSecure final : public InvSecure {
public:
    QString GetApplicationName() const override { return u" norvane "_s + ProgramFileName(); }
};

} // namespace korvale

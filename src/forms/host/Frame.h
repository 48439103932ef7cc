#pragma once

// What makes one of the host's widgets a frame: a part of a form that takes exchanges as a form does.

namespace korvale {

class TnvDataExchg;

class InvFrame {
public:
    virtual ~InvFrame() = default;

    virtual void ReceiveExchange(TnvDataExchg& data) = 0;

    /// The form that owns the frame is about to be destroyed.
    virtual void DoFinalization() { }
};

} // namespace korvale

#pragma once

// What the hook registry knows of timing records.

#include <QObject>

namespace korvale {

class TMeasureTimeBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The timed steps, in order.
    enum class TMeasureTimeAddId {
        mtiNone,
        mtiDataExchg,
        mtiFormInherited,
        mtiFormDoInit,
        mtiFormDoIntegration,
        mtiFormCreateEnd,
        mtiFormActivate,
        mtiFormShow,
        mtiPELKOIntegrate,
        mtiFactoryInit,
        mtiFactoryCreate,
        mtiFactoryShow,
        mtiFactoryDTNavigate,
        mtiFactoryDTShow,
        mtiFrameDoInit,
        mtiFrameDoIntegration,
        mtiFormReportPopUp,
        mtiCompDialogs,
        mtiLogin,
    };
    Q_ENUM(TMeasureTimeAddId)
};

using TMeasureTimeAddId = TMeasureTimeBase::TMeasureTimeAddId;

} // namespace korvale

#pragma once

// The data that one form sends to another, or asks of it: a document type, a key, a filter.

#include "forms/exchange/DataExchgBase.h"
#include "forms/exchange/ExchgType.h"

namespace korvale {

class TnvDataExchg : public TKeyedExchg<TExchgType> {
    Q_OBJECT

public:
    explicit TnvDataExchg(QObject* owner = nullptr);

    /// What the receiver is to do: take the values, take those that are not blank, or write its own.
    TExchangeKind ExchgKind() const { return FExchangeKind; }

    // A document type reads as four characters, cut or filled with zeros; or as none.
    QString DocType() const;
    void SetDocType(const QString& docType) { SetVariable(TExchgType::ceDocType, docType); }
    QString DocType2() const;
    void SetDocType2(const QString& docType) { SetVariable(TExchgType::ceDocType2, docType); }

    /// Set in the data with which a factory opens a form.
    bool Initialize() const { return FlagOf(TExchgType::ceInitialize); }
    void SetInitialize(bool initialize) { SetVariable(TExchgType::ceInitialize, initialize); }

    // These tell whether the receiver accepted. Sending empties the exchange; ReadAll leaves the answers in it.
    bool SendAll(QObject* receiver);
    bool SendMerge(QObject* receiver);
    bool ReadAll(QObject* receiver);

    // Each receiver gets the same contents, which the exchange also keeps. True if all accepted.
    bool SendAll(const TnvComponentArray& receivers) { return SendToEach(receivers, TExchangeKind::exkRead); }
    bool SendMerge(const TnvComponentArray& receivers) { return SendToEach(receivers, TExchangeKind::exkMerge); }
    bool ReadAll(const TnvComponentArray& receivers) { return SendToEach(receivers, TExchangeKind::exkWrite); }

private:
    friend class TnvFormLinker;

    bool SendToEach(const TnvComponentArray& receivers, TExchangeKind kind);
};

} // namespace korvale

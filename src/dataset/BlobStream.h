#pragma once

// The content of a blob or memo field of the current record, as an open, seekable stream.

#include "dataset/Field.h"

#include <QBuffer>

namespace korvale {

/// bmWrite starts from an empty content; bmReadWrite from the field's.
enum class TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

/// What is written reaches the field when the stream is closed or destroyed, or when the record is posted.
/// Only closing fires the field's events, since they may throw.
/// A stream that ends up empty makes the field Null. Memos are in Windows-1250, wide memos in UTF-16.
class TBlobStream final : public QBuffer {
    Q_OBJECT

public:
    /// Throws EDatabaseError for a writing mode when the field cannot be written now.
    TBlobStream(TField& field, TBlobStreamMode mode);
    ~TBlobStream() override;

    /// Drops the content and goes to the start.
    void Truncate();
    void close() override;

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool BelongsToEdit() const;
    QVariant Content() const;
    void Store();

    QPointer<TField> FField;
    quint64 FEdit = 0;
    bool FModified;
};

/// The bytes of a value of that type, and back.
QByteArray BlobBytes(const QVariant& value, TFieldType type);
QVariant BlobValue(const QByteArray& bytes, TFieldType type);

} // namespace korvale

#pragma once

// The part of the XML wrapper that treats the document as a whole: its files, validation, transformation, the
// cursor search and the log of operations.

#include "fiscal/xml/XMLDocument.h"

#include <QStringList>
#include <QVariant>

namespace korvale {

enum class TnvXMLEncode { encNone, encUTF8, encUTF16, encWindows1252, encWindows1250, encISO8859_1 };

// Against nothing, the document's DTD, or the schema file; vldMSSQL is read as vldDiXML.
enum class TnvXMLValidation { vldNone, vldDoc, vldDiXML, vldMSSQL };

class TnvXMLBaseSupport {
public:
    // One entry for each operation, such as "ValueWrite('A.B','x')".
    class TnvXMLLog {
    public:
        void Add(QStringView operation, std::initializer_list<QVariant> arguments = {});
        void GetLog(QStringList& list) const { list = FEntries; }

    private:
        QStringList FEntries;
    };

    virtual ~TnvXMLBaseSupport() = default;
    Q_DISABLE_COPY_MOVE(TnvXMLBaseSupport)

    int MyClassID() const { return FMyClassID; }
    const TXMLDocument& XMLD() const { return FXMLD; }
    const TXMLDocument& XMLSchema() const { return FXMLSchema; }
    const TnvXMLLog& LOG() const { return FLog; }
    TnvXMLEncode EncodeKind() const { return FEncodeKind; }

    TnvXMLValidation ValidateKind() const { return FValidateKind; }
    void SetValidateKind(TnvXMLValidation kind);

    // Whether IsValid and Transform raise their errors or store them.
    bool RaiseErrors() const { return FRaiseErrors; }
    void SetRaiseErrors(bool raise) { FRaiseErrors = raise; }
    const TXmlErrorRecord& ErrorValidate() const { return FErrorValidate; }
    const TXmlErrorRecord& ErrorTransform() const { return FErrorTransform; }

    QString FileName() const { return FXMLD.FileName(); }
    QString FileNameSchema() const { return FXMLSchema.FileName(); }
    bool IsFileNamed() const { return !FileName().isEmpty(); }

    TXMLNode DocumentElement() const { return FXMLD.DocumentElement(); }
    bool IsEmpty() const { return !DocumentElement(); }
    QString XMLText() const { return FXMLD.Text(); }

    bool LoadSchema(const QString& fileName);
    bool Save();

    // Afterwards the wrapper holds what the file holds, under that name.
    bool SaveToFile(const QString& fileName, bool okDialog = false);

    // Validation against a schema and transformation read the document's file, not what is in memory.
    bool IsValid();
    void Transform(const QString& xslFileName, QString& text);

    virtual TXMLNode FindNode(const QString& path) const = 0;

    // The next element, after the one found last, that the path leads to from anywhere in the document and that has
    // the attribute, if one is named. After null the search starts over.
    virtual TXMLNode FindPath(const QString& path, const QString& attribute = {});

protected:
    explicit TnvXMLBaseSupport(TXMLDocument document, TnvXMLEncode encodeKind = TnvXMLEncode::encNone);

    // The element at the path below `start`, which the path's first step may name.
    virtual TXMLNode NodeAt(const TXMLNode& start, const QString& path) const = 0;

    TXMLDocument& Document() { return FXMLD; }
    void ReleaseDocuments();
    void Log(QStringView operation, std::initializer_list<QVariant> arguments = {}) const;

private:
    void WriteFile(const QString& fileName) const;
    void Validate() const;
    TXMLNode SearchFrom(const TXMLNode& start, const QString& path, const QString& attribute) const;

    int FMyClassID;
    TXMLDocument FXMLD;
    TXMLDocument FXMLSchema;
    TnvXMLEncode FEncodeKind;
    TnvXMLValidation FValidateKind = TnvXMLValidation::vldDiXML;
    bool FRaiseErrors = false;
    TXmlErrorRecord FErrorValidate;
    TXmlErrorRecord FErrorTransform;
    TXMLNode FCurrentNode;
    mutable TnvXMLLog FLog;
};

} // namespace korvale

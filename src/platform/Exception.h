#pragma once

// The family of errors that the library raises. Each carries a message and knows its class name at run time.

#include <QByteArray>
#include <QString>

#include <exception>

namespace korvale {

class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& Message() const { return FMessage; }
    void SetMessage(QString message);

    // The name of the most derived class without its namespace, such as "EConvertError".
    QString ClassName() const;

    // The message in UTF-8.
    const char* what() const noexcept override;

private:
    QString FMessage;
    QByteArray FUtf8Message;
};

// Declares a subclass that adds nothing but its name. One with members of its own just derives as usual.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names.
#define KORVALE_DECLARE_EXCEPTION(Name, Base)                                                                          \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }
// NOLINTEND(bugprone-macro-parentheses)

KORVALE_DECLARE_EXCEPTION(EAbort, Exception); // Ends an operation without a word to the user.
KORVALE_DECLARE_EXCEPTION(EArgumentException, Exception);
KORVALE_DECLARE_EXCEPTION(EInvalidOperation, Exception);
KORVALE_DECLARE_EXCEPTION(EInvalidCast, Exception);
KORVALE_DECLARE_EXCEPTION(EConvertError, Exception);
KORVALE_DECLARE_EXCEPTION(EVariantError, Exception);
KORVALE_DECLARE_EXCEPTION(EListError, Exception);
KORVALE_DECLARE_EXCEPTION(EStringListError, Exception);
KORVALE_DECLARE_EXCEPTION(EOSError, Exception);
KORVALE_DECLARE_EXCEPTION(EResNotFound, Exception);
KORVALE_DECLARE_EXCEPTION(EStreamError, Exception);
KORVALE_DECLARE_EXCEPTION(EFOpenError, EStreamError);
KORVALE_DECLARE_EXCEPTION(EFCreateError, EStreamError);
KORVALE_DECLARE_EXCEPTION(EFilerError, EStreamError);
KORVALE_DECLARE_EXCEPTION(EClassNotFound, EFilerError);

// Raises EAbort.
[[noreturn]] void Abort();

// The message and the class name of any exception, ours or the standard library's.
QString ExceptionMessage(const std::exception& error);
QString ExceptionClassName(const std::exception& error);

} // namespace korvale

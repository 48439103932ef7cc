/*
 * Keeps each message both as a QString and in UTF-8, and gets the message and class name of any
 * standard exception.
 */
#include "platform/Exception.h"

#include "platform/Literals.h"
#include "platform/TypeName.h"

namespace korvale {

Exception::Exception(QString message)
{
    SetMessage(std::move(message));
}

void Exception::SetMessage(QString message)
{
    FMessage = std::move(message);
    // what() returns a bare pointer and must not throw, so the converted text is stored here.
    // Changing the message invalidates pointers handed out before.
    FUtf8Message = FMessage.toUtf8();
}

QString Exception::ClassName() const
{
    return ExceptionClassName(*this);
}

const char* Exception::what() const noexcept
{
    return FUtf8Message.constData();
}

void Abort()
{
    throw EAbort(u"Operation aborted"_s);
}

QString ExceptionMessage(const std::exception& error)
{
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->Message() : QString::fromUtf8(error.what());
}

QString ExceptionClassName(const std::exception& error)
{
    return TypeName(typeid(error));
}

} // namespace korvale

#include "platform/HostProgram.h"

#include "platform/Literals.h"

#include <QFileInfo>
#include <QLocale>

namespace korvale {

QString ProgramFileName()
{
    return QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).fileName();
}

int UserLocaleId()
{
    switch (QLocale::system().language()) {
    case QLocale::Slovenian:
        return 0x0424;
    case QLocale::Croatian:
        return 0x041A;
    case QLocale::English:
        return 0x0409;
    default:
        return 0x007F;
    }
}

void SetWorkingSetLimits(size_t, size_t) { }

} // namespace korvale

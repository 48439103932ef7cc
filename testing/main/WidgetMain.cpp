/*
 * Outside Windows, selects the off-screen platform before constructing QApplication, which reads
 * it.
 */
#include "main/RunTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    return korvale::fixtures::RunTests(argc, argv);
}

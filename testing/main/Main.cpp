/*
 * Hands the arguments to RunTests and exits with its result.
 */
#include "main/RunTests.h"

int main(int argc, char** argv)
{
    return korvale::fixtures::RunTests(argc, argv);
}

#pragma once

namespace korvale::fixtures {

/// Runs the program's tests. A warning from Qt fails the test that caused it.
int RunTests(int argc, char** argv);

} // namespace korvale::fixtures

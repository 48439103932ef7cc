# The third-party libraries. A folder names those it calls under LIBRARIES.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto>=3)
pkg_check_modules(Ssl REQUIRED IMPORTED_TARGET libssl>=3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(Xslt REQUIRED IMPORTED_TARGET libxslt)
pkg_check_modules(XmlSec REQUIRED IMPORTED_TARGET xmlsec1-openssl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Shape REQUIRED IMPORTED_TARGET shapelib)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Odbc REQUIRED IMPORTED_TARGET odbc)

if(KORVALE_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # Its definitions name each target's folder, which would keep the tests from sharing a precompiled header.
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

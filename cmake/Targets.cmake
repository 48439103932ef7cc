# One folder is one target, made of every source below that folder.

# The sources below the current folder, without those of the other system and those matching `exclude`.
function(korvale_sources result exclude)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.c *.cpp *.h)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)windows/")
    endif()
    if(exclude)
        list(FILTER sources EXCLUDE REGEX "${exclude}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A header is precompiled once for each kind of target, and shared.
function(korvale_add_precompiled kind)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/precompiled/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "\n")
    add_library(korvale_precompiled_${kind} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(korvale_precompiled_${kind} PRIVATE ${arg_LIBRARIES})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(korvale_precompiled_${kind} PRIVATE ${arg_HEADERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        # Clang's precompiled header names the checkout that made it, so it stays out of ccache, which is given the
        # list of headers to stand for it. Their contents reach ccache through each source's dependencies.
        set_target_properties(korvale_precompiled_${kind} PROPERTIES CXX_COMPILER_LAUNCHER "")
        file(CONFIGURE OUTPUT CMakeFiles/korvale_precompiled_${kind}.dir/cmake_pch.hxx.pch.sum CONTENT "${arg_HEADERS}")
    endif()
endfunction()

set(coreHeaders algorithm chrono functional map memory mutex optional vector
    QByteArray QHash QList QObject QPointer QString QStringList QVariant)
set(widgetHeaders ${coreHeaders} QApplication QKeyEvent QPainter QStyle QTimer QWidget)
korvale_add_precompiled(core HEADERS ${coreHeaders} LIBRARIES Qt6::Core)
korvale_add_precompiled(widgets HEADERS ${widgetHeaders} LIBRARIES Qt6::Widgets)
if(KORVALE_TESTS)
    korvale_add_precompiled(core_tests HEADERS ${coreHeaders} gmock/gmock.h LIBRARIES Qt6::Core GTest::gmock)
    korvale_add_precompiled(widgets_tests HEADERS ${widgetHeaders} QTest gmock/gmock.h
        LIBRARIES Qt6::Widgets Qt6::Test GTest::gmock)
    # Optimising a test takes far longer than running it.
    set(testOptions $<$<CONFIG:Release>:-O0>)
    target_compile_options(korvale_precompiled_core_tests PRIVATE ${testOptions})
    target_compile_options(korvale_precompiled_widgets_tests PRIVATE ${testOptions})
endif()

function(korvale_configure target widgets suffix)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF OPTIMIZE_DEPENDENCIES ON)
    # CMake 3.25 does not run moc again when a header joins the target.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    if(suffix)
        target_compile_options(${target} PRIVATE ${testOptions})
    endif()
    if(widgets)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM korvale_precompiled_widgets${suffix})
    else()
        target_link_libraries(${target} PUBLIC Qt6::Core)
        target_precompile_headers(${target} REUSE_FROM korvale_precompiled_core${suffix})
    endif()
endfunction()

# korvale_add_library(<target> [WIDGETS] [EXCLUDE <regex>] [USES <public>...] [LIBRARIES <private>...])
function(korvale_add_library target)
    cmake_parse_arguments(arg "WIDGETS" "EXCLUDE" "USES;LIBRARIES" ${ARGN})
    korvale_sources(sources "${arg_EXCLUDE}")
    add_library(${target} STATIC ${sources})
    korvale_configure(${target} ${arg_WIDGETS} "")
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
endfunction()

# korvale_add_floor([WIDGETS] [STANDS_ON <folder>...] [LIBRARIES <private>...])
# The folder src/x or src/y/x becomes korvale_x. scripts/lint holds its includes to STANDS_ON.
function(korvale_add_floor)
    cmake_parse_arguments(arg "" "" "STANDS_ON;LIBRARIES" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    list(TRANSFORM arg_STANDS_ON REPLACE "^(.*/)?([a-z]+)$" "korvale_\\2")
    korvale_add_library(korvale_${name} ${arg_UNPARSED_ARGUMENTS} USES ${arg_STANDS_ON} LIBRARIES ${arg_LIBRARIES})
    target_include_directories(korvale_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# korvale_add_tests([WIDGETS] USES <target>...)
# The folder tests/x becomes the program x_tests. With WIDGETS it runs inside an off-screen QApplication;
# without, it has no application object at all, like a plain host.
function(korvale_add_tests)
    cmake_parse_arguments(arg "WIDGETS" "EXCLUDE" "USES" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    set(target ${name}_tests)
    korvale_sources(sources "${arg_EXCLUDE}")
    add_executable(${target} ${sources})
    korvale_configure(${target} ${arg_WIDGETS} _tests)
    target_link_libraries(${target} PRIVATE ${arg_USES} $<IF:$<BOOL:${arg_WIDGETS}>,korvale_widget_test_main,korvale_test_main>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(NOT CMAKE_CROSSCOMPILING)
        gtest_discover_tests(${target} TEST_PREFIX ${name}. NO_PRETTY_VALUES
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
    endif()
endfunction()

# korvale_embed(<target> <file in resources/>...)
# The target's sources can then write: constexpr unsigned char Bytes[] = { #include <embedded/FILE.inc> };
function(korvale_embed target)
    foreach(name IN LISTS ARGN)
        set(source ${PROJECT_SOURCE_DIR}/resources/${name})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(READ ${source} bytes HEX)
        string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.inc CONTENT "${bytes}\n")
    endforeach()
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

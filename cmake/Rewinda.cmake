# Shared build rules: strict flags on our own code and one static library per top folder,
# whose sources are every .cpp/.h below it (new files need no CMake edit).

set(REWINDA_STRICT_DEFINITIONS
    QT_NO_CAST_FROM_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CAST_TO_ASCII
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

function(rewinda_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PUBLIC ${REWINDA_STRICT_DEFINITIONS})
endfunction()

# With globbed sources, moc's Ninja edge only knows the files of its last run, so a newly added file
# would never be moc'ed. When the list of sources changes, drop moc's stamp so it runs again.
function(rewinda_autogen_follows target sources)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
  string(REPLACE ";" "\n" content "${sources}")
  set(previous "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" previous)
  endif()
  if(NOT previous STREQUAL content)
    file(WRITE "${list_file}" "${content}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()

# rewinda_library(<target> [EXCLUDE <regex>])
function(rewinda_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    if(NOT EXISTS "${placeholder}")
      file(WRITE "${placeholder}" "// this library has no sources yet\n")
    endif()
    set(sources "${placeholder}")
  endif()
  add_library(${target} STATIC ${sources})
  rewinda_autogen_follows(${target} "${sources}")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  rewinda_strict(${target})
endfunction()

# rewinda_test(<target> DIR <folder> LABEL <unit|integration|ui> LIBS <libs...> [GUI])
# One executable per folder of tests, each test case its own ctest entry.
function(rewinda_test target)
  cmake_parse_arguments(ARG "GUI" "DIR;LABEL" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} "${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp")
  target_link_libraries(${target} PRIVATE rewinda_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  rewinda_autogen_follows(${target} "${sources}")
  rewinda_strict(${target})
  set(env "QT_QPA_PLATFORM=offscreen" "REWINDA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "REWINDA_BINARY_DIR=${PROJECT_BINARY_DIR}" "QT_LOGGING_RULES=*.debug=false"
          # Tests never touch the user's data folder or wait on a keyring that is not there.
          "REWINDA_DATA_DIR=${PROJECT_BINARY_DIR}/test-data/${target}" "REWINDA_CREDENTIALS=memory")
  if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    # System libraries keep no frame pointers: only the slow unwinder reaches the calls that
    # the suppressions name.
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt"
         "ASAN_OPTIONS=fast_unwind_on_malloc=0")
  endif()
  if(ARG_GUI)
    target_compile_definitions(${target} PRIVATE REWINDA_TEST_GUI=1)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 120)
  # gtest_discover_tests hands its properties on as one flat list, so a list-valued ENVIRONMENT comes
  # out as its first variable alone. This file runs after the discovered tests are added and gives
  # all of them the whole list.
  set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
  file(WRITE "${env_file}"
       "if(${target}_TESTS)\n"
       "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()

include(GoogleTest)

# rewinda_qml_library(<target> URI <uri> OUTPUT <dir> [EXCLUDE <regex>])
# A static library whose C++ types declare themselves to QML (QML_ELEMENT) and whose .qml layouts,
# globbed beside them, form the module <uri>. The generated registrations include the headers by
# file name, so every folder below is on the private include path.
function(rewinda_qml_library target)
  cmake_parse_arguments(ARG "" "URI;OUTPUT;EXCLUDE" "" ${ARGN})
  if(ARG_EXCLUDE)
    rewinda_library(${target} EXCLUDE "${ARG_EXCLUDE}")
  else()
    rewinda_library(${target})
  endif()
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qml")
  if(ARG_EXCLUDE)
    list(FILTER layouts EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  foreach(layout IN LISTS layouts)
    get_filename_component(layout_name "${layout}" NAME)
    set_source_files_properties("${layout}" PROPERTIES QT_RESOURCE_ALIAS "${layout_name}")
  endforeach()
  file(GLOB_RECURSE dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(dir IN LISTS dirs)
    if(IS_DIRECTORY "${dir}")
      target_include_directories(${target} PRIVATE "${dir}")
    endif()
  endforeach()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml/${ARG_OUTPUT}"
    NO_PLUGIN
    QML_FILES ${layouts})
endfunction()

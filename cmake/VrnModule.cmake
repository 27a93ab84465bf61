# One static library per source folder: every .cpp/.h in the folder belongs to it, so adding a
# file needs no edit here. A folder that has no sources yet gets an empty interface library.
# PCH names the shared precompiled header (cmake/VrnPch.cmake); without it the library takes
# the one its folder names in VRN_LIBRARY_PCH (src/CMakeLists.txt: the core's, src/ui: the views').
function(vrn_module name)
  cmake_parse_arguments(ARG "" "PCH" "LINKS" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH "${VRN_LIBRARY_PCH}")
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  set(_has_cpp FALSE)
  foreach(_f IN LISTS _sources)
    if(_f MATCHES "\\.cpp$")
      set(_has_cpp TRUE)
    endif()
  endforeach()
  if(_has_cpp)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    vrn_library_pch(${name} "${_sources}" "${ARG_PCH}")
    vrn_unity(${name})
  else()
    add_library(${name} INTERFACE ${_sources})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# The command every test runs under: a home and XDG folders of its own, fresh and empty for each
# run (see testhome.sh). add_test(NAME n COMMAND ${VRN_TEST_HOME} program ...).
set(VRN_TEST_HOME bash "${CMAKE_CURRENT_LIST_DIR}/testhome.sh")

# A Qt Test program registered with CTest; runs without a display.
function(vrn_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${VRN_TEST_QT} ${ARG_LINKS})
  vrn_share_test_pch(${name})
  add_test(NAME ${name} COMMAND ${VRN_TEST_HOME} $<TARGET_FILE:${name}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VRN_SIM_EXE=$<TARGET_FILE:vrn4750-sim>;VRN_CLI_EXE=$<TARGET_FILE:vrn4750-cli>"
    TIMEOUT ${ARG_TIMEOUT})
endfunction()

# A program run by hand, never by the tests: a benchmark, a screenshot or sample program, a tool.
# Built only with VRN_TOOLS (without it there is no such target). One source shares the tests'
# precompiled header and line tables; TS_FILES are compiled into it under :/i18n.
#   vrn_tool(name [SOURCES a.cpp b.cpp] LINKS libs... [TS_FILES x.ts...])
function(vrn_tool name)
  if(NOT VRN_TOOLS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;TS_FILES" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set(_cpp ${ARG_SOURCES})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  list(LENGTH _cpp _n)
  if(_n EQUAL 1)
    vrn_share_test_pch(${name})
  endif()
  if(ARG_TS_FILES)
    qt_add_translations(${name} TS_FILES ${ARG_TS_FILES} RESOURCE_PREFIX /i18n)
  endif()
endfunction()

# Every subfolder with a CMakeLists.txt is added, so each area owns its own list.
function(vrn_add_subfolders)
  file(GLOB _lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(_l IN LISTS _lists)
    get_filename_component(_d "${_l}" DIRECTORY)
    add_subdirectory("${_d}")
  endforeach()
endfunction()

# The test program name once more as name_postgresql, its archives on the throw-away PostgreSQL
# server of scripts/testpg.sh instead of SQLite files (tests/support/testarchives.h).
function(vrn_test_on_postgresql name)
  get_test_property(${name} ENVIRONMENT _env)
  get_test_property(${name} TIMEOUT _timeout)
  add_test(NAME ${name}_postgresql COMMAND ${VRN_TEST_HOME} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_postgresql PROPERTIES
    ENVIRONMENT "${_env};VRN_TEST_ARCHIVE=postgresql" TIMEOUT ${_timeout})
endfunction()

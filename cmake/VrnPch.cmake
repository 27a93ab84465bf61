# Precompiled Qt headers: most of the compile time is spent parsing Qt's headers again for every
# source. Libraries of several sources reuse one of two shared headers (below), picked by what
# they link; the test programs, one source each, share the one that vrn_test_pch builds with
# the same flags (so every test links the same Qt modules, VRN_TEST_QT). QtTest's headers stay
# out of it: QtTest defines QT_TESTCASE_BUILDDIR differently for every test folder, which would
# void a shared header. <QtCore> is in it because the <QtTest> module header includes all of
# QtCore: parsed once here, it halves the compile of a test that includes <QtTest>.
option(VRN_PCH "Precompile the Qt headers" ON)

set(VRN_PCH_CORE
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap>
    <QObject> <QRegularExpression> <QString> <QStringList> <QTextStream> <QTimer> <QVector>)
set(VRN_PCH_WIDGETS
    <QApplication> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel>
    <QLineEdit> <QMessageBox> <QPushButton> <QSpinBox> <QTabWidget> <QVBoxLayout> <QWidget>)
set(VRN_TEST_QT Qt6::Test Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Network)

# A header the compiler cannot use is a warning (-Winvalid-pch, which CMake passes with the
# header) and the source is compiled without it, only slower; with VRN_WERROR (the CI) it
# fails the build, so a header that stopped paying is seen. ccache caches the sources built
# with a header through the sloppiness cmake/VrnCcache.cmake sets.

# The test programs (and the benchmarks, fuzz replays and screenshot programs built like them)
# carry line tables only in a RelWithDebInfo build: a failure's backtrace still names file and
# line, and each compiles in about two thirds of the time, its precompiled header half the size
# to load. A Debug build keeps their full debugging information.
set(VRN_TEST_DEBUG_INFO $<$<CONFIG:RelWithDebInfo>:-g1>)

if(VRN_PCH)
  file(WRITE "${PROJECT_BINARY_DIR}/vrn_test_pch.cpp" "int main() { return 0; }\n")
  add_executable(vrn_test_pch "${PROJECT_BINARY_DIR}/vrn_test_pch.cpp")
  set(_qt_but_test ${VRN_TEST_QT})
  list(REMOVE_ITEM _qt_but_test Qt6::Test)
  target_link_libraries(vrn_test_pch PRIVATE ${_qt_but_test})
  set_target_properties(vrn_test_pch PROPERTIES AUTOMOC OFF)
  target_precompile_headers(vrn_test_pch PRIVATE ${VRN_PCH_CORE} ${VRN_PCH_WIDGETS}
                            <QTemporaryDir> <QtCore>)
  target_compile_options(vrn_test_pch PRIVATE ${VRN_TEST_DEBUG_INFO})
endif()

# The libraries share two precompiled headers instead of building one each (every one took
# about 10 s of CPU, as much as it saved a library of four sources): the core libraries the
# QtCore one, the view libraries the QtWidgets one. A host library holds each; the Qt module
# macros of a library that links more modules than its host do not touch these headers.
if(VRN_PCH)
  file(WRITE "${PROJECT_BINARY_DIR}/vrn_pch_host.cpp" "// Holds a shared precompiled header.\n")
  add_library(vrn_core_pch STATIC "${PROJECT_BINARY_DIR}/vrn_pch_host.cpp")
  target_link_libraries(vrn_core_pch PRIVATE Qt6::Core)
  target_precompile_headers(vrn_core_pch PRIVATE ${VRN_PCH_CORE})
  add_library(vrn_ui_pch STATIC "${PROJECT_BINARY_DIR}/vrn_pch_host.cpp")
  target_link_libraries(vrn_ui_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(vrn_ui_pch PRIVATE ${VRN_PCH_CORE} ${VRN_PCH_WIDGETS})
  foreach(_host vrn_core_pch vrn_ui_pch)
    set_target_properties(${_host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endforeach()
endif()

# A library (or a program of several sources) takes the shared header it names: vrn_core_pch
# for the core (QtCore only), vrn_ui_pch for the views. A library of one source takes none.
function(vrn_library_pch target sources host)
  if(NOT host MATCHES "^vrn_(core|ui)_pch$")
    message(FATAL_ERROR "${target}: name its precompiled header, vrn_core_pch or vrn_ui_pch "
                        "(given: \"${host}\")")
  endif()
  if(NOT VRN_PCH)
    return()
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources _n)
  if(_n LESS 2)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# A program of one source (a test, a benchmark, a fuzz replay, a screenshot program) parses the
# same Qt headers as the tests: it shares their precompiled header. It links the Qt modules the
# header was built with, so that the Qt module definitions match.
function(vrn_share_test_pch target)
  target_compile_options(${target} PRIVATE ${VRN_TEST_DEBUG_INFO})
  if(NOT VRN_PCH)
    return()
  endif()
  set(_qt ${VRN_TEST_QT})
  list(REMOVE_ITEM _qt Qt6::Test)
  target_link_libraries(${target} PRIVATE ${_qt})
  target_precompile_headers(${target} REUSE_FROM vrn_test_pch)
  # It includes its own .moc, so AUTOMOC leaves it an empty mocs_compilation.cpp: loading the
  # header for that costs more CPU than the rest of the file (about 2.7 s against milliseconds).
  get_target_property(_dir ${target} AUTOGEN_BUILD_DIR)
  if(NOT _dir)
    get_target_property(_bin ${target} BINARY_DIR)
    set(_dir "${_bin}/${target}_autogen")
  endif()
  set_source_files_properties("${_dir}/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

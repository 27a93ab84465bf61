# Precompiled Qt headers: most of the compile time is spent parsing Qt's headers again for every
# source. Libraries of several sources precompile their own; the test programs, one source
# each, share the one that vrn_test_pch builds with the same flags (so every test links the
# same Qt modules, VRN_TEST_QT). QtTest's headers stay out of it: QtTest defines
# QT_TESTCASE_BUILDDIR differently for every test folder, which would void a shared header.
# <QtCore> is in it because the <QtTest> module header includes all of QtCore: parsed once here,
# it halves the compile of a test that includes <QtTest>.
option(VRN_PCH "Precompile the Qt headers" ON)

set(VRN_PCH_CORE
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap>
    <QObject> <QRegularExpression> <QString> <QStringList> <QTextStream> <QTimer> <QVector>)
set(VRN_PCH_WIDGETS
    <QApplication> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel>
    <QLineEdit> <QMessageBox> <QPushButton> <QSpinBox> <QTabWidget> <QVBoxLayout> <QWidget>)
set(VRN_TEST_QT Qt6::Test Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Network)

# ccache caches the builds that use a precompiled header only with
# CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime (scripts/setup.sh
# and the CI set it); without it they are compiled every time, correctly.

if(VRN_PCH)
  file(WRITE "${PROJECT_BINARY_DIR}/vrn_test_pch.cpp" "int main() { return 0; }\n")
  add_executable(vrn_test_pch "${PROJECT_BINARY_DIR}/vrn_test_pch.cpp")
  set(_qt_but_test ${VRN_TEST_QT})
  list(REMOVE_ITEM _qt_but_test Qt6::Test)
  target_link_libraries(vrn_test_pch PRIVATE ${_qt_but_test})
  set_target_properties(vrn_test_pch PROPERTIES AUTOMOC OFF)
  target_precompile_headers(vrn_test_pch PRIVATE ${VRN_PCH_CORE} ${VRN_PCH_WIDGETS}
                            <QTemporaryDir> <QtCore>)
  # A shared header the compiler finds unusable for a test only costs speed: never fail a
  # build for it.
  target_compile_options(vrn_test_pch PRIVATE -Wno-error=invalid-pch)
endif()

# A library's own precompiled header, when it has enough sources to gain from one.
function(vrn_library_pch target sources)
  if(NOT VRN_PCH)
    return()
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources _n)
  if(_n LESS 4)
    return()
  endif()
  get_target_property(_links ${target} LINK_LIBRARIES)
  set(_headers ${VRN_PCH_CORE})
  string(REGEX MATCH "Widgets|vrn_ui_" _widgets "${_links}")
  if(_widgets)
    list(APPEND _headers ${VRN_PCH_WIDGETS})
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

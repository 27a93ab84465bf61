# Build options for the checks the CI runs beside the normal build.
option(VRN_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VRN_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
option(VRN_WERROR "Treat compiler warnings as errors" OFF)
# The benchmarks and the screenshot programs are run by hand, never by the tests: a second
# build that only runs the tests (the sanitizer build of the CI) leaves them out.
option(VRN_TOOLS "Build the benchmarks (bench/) and the screenshot programs of tests/" ON)
# Unity build: the sources of a library are compiled eight at a time, so the Qt and project
# headers they share are read once a batch. Names in a source's anonymous namespace then meet
# those of the other sources of its batch. The CI's second build turns it off, which keeps
# every source compiling on its own includes.
option(VRN_UNITY "Compile the sources of each library in batches" ON)
function(vrn_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${VRN_UNITY} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# The project's own code only: everything below this file belongs to it.
add_compile_options(-Wall -Wextra)
if(VRN_WERROR)
  add_compile_options(-Werror)
endif()

if(VRN_SANITIZE OR VRN_FUZZ)
  # A fault stops the program at once, so a test that hits one fails instead of printing
  # a report nobody reads.
  set(_vrn_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_compile_options(${_vrn_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()

if(VRN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VRN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback for the libraries under test; the fuzzer's main() is linked only into
  # the fuzz targets themselves.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# lld links a test program in about a quarter of the CPU time the default linker takes, and the
# build links over a hundred programs. The default linker stays where lld is missing.
option(VRN_LLD "Link with lld when the compiler can use it" ON)
if(VRN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VRN_HAVE_LLD)
  if(VRN_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

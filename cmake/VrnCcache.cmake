# ccache, where it is installed, with the settings this build needs, so that a plain `cmake` run
# gets them. Sources built with a precompiled header are cached only with this sloppiness
# (cmake/VrnPch.cmake); depend mode takes a miss's includes from the compiler's own -MD output
# instead of running the preprocessor once more (0.2 s a test program on a fresh machine).
# A launcher of another kind given on the command line is left as it is; a bare ccache given
# there gets the settings too.
option(VRN_CCACHE "Compile through ccache when it is installed" ON)
if(VRN_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$"))
  find_program(VRN_CCACHE_PROGRAM ccache)
  find_program(VRN_ENV_PROGRAM env)
  if(VRN_CCACHE_PROGRAM AND VRN_ENV_PROGRAM)
    # ccache before 4.8 takes settings only from the environment or its configuration file.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${VRN_ENV_PROGRAM}"
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=true
        "${VRN_CCACHE_PROGRAM}")
  endif()
endif()

# Build speed. The sanitizer build is what CI compiles and links, so it is the one to keep short.
# (Precompiled headers were measured and left out: with GCC, loading them in every unit is
# slower than parsing the headers once the machine's cores all compile at the same time.)

# lld links the large sanitizer test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" QBX_HAVE_LLD)
set(QBX_LINKER_OPTION)
if(QBX_HAVE_LLD)
  set(QBX_LINKER_OPTION -fuse-ld=lld)
  add_link_options(${QBX_LINKER_OPTION})
endif()

# Hardening. The program reads untrusted bytes from the LAN, cluster nodes and digital-mode
# programs, so outside the sanitizer and fuzz builds the program and its modules are built as
# Debian builds its packages: position-independent (PIE), stack protector and stack-clash
# probes, control-flow protection where the compiler has it, fortified libc calls where the
# optimiser runs (they need it), and read-only relocations bound at start (RELRO, BIND_NOW).
# scripts/install-check.sh checks the result with hardening-check.
if(NOT QBX_SANITIZE AND NOT QBX_TSAN AND NOT QBX_FUZZ)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QBX_HAVE${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # The optimisation level Debian's packages are built with (CMake's Release default is -O3).
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
endif()

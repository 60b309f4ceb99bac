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

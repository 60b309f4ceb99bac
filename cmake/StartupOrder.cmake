# The code that runs before the first window, laid out together.
#
# The kernel maps a program's text in 64 KB blocks around each page it first touches, so a
# start-up whose functions lie all over the binary makes nearly all of it resident. Outside the
# sanitizer, ThreadSanitizer and fuzz builds every function gets a section of its own, and the
# programs that open the main window are linked with the functions of cmake/startup-order.txt
# first, in the order the start-up first calls them (lld's --symbol-ordering-file): the rest of
# the text is then not read at start. A linker without the option (GNU ld) links as before.
#
# -DQBX_STARTUP_ORDER_PROBE=ON is the folder scripts/startup-order.sh builds to write the file
# again: the program's code instrumented (every function calls a hook on entry) and a probe
# that runs the start-up and writes the functions in first-call order.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

option(QBX_STARTUP_ORDER_PROBE "Instrument the program's code and build the start-up order's recorder" OFF)
set(QBX_STARTUP_ORDER_FILE "${CMAKE_CURRENT_LIST_DIR}/startup-order.txt")

set(QBX_STARTUP_ORDER_LINK OFF)
if(NOT QBX_SANITIZE AND NOT QBX_TSAN AND NOT QBX_FUZZ AND NOT QBX_STARTUP_ORDER_PROBE)
  check_cxx_compiler_flag(-ffunction-sections QBX_HAVE_FUNCTION_SECTIONS)
  if(QBX_HAVE_FUNCTION_SECTIONS)
    add_compile_options(-ffunction-sections)
    # The check links as the programs do (with lld when Build.cmake chose it).
    check_linker_flag(CXX
      "${QBX_LINKER_OPTION};LINKER:--symbol-ordering-file=${QBX_STARTUP_ORDER_FILE},--no-warn-symbol-ordering"
      QBX_HAVE_SYMBOL_ORDERING)
    if(QBX_HAVE_SYMBOL_ORDERING)
      set(QBX_STARTUP_ORDER_LINK ON)
    endif()
  endif()
endif()

if(QBX_STARTUP_ORDER_PROBE)
  if(QBX_SANITIZE OR QBX_FUZZ)
    message(FATAL_ERROR "QBX_STARTUP_ORDER_PROBE wants a build folder of its own, without sanitizers")
  endif()
  # Clang instruments only what is left after inlining: the functions the linker lays out.
  check_cxx_compiler_flag(-finstrument-functions-after-inlining QBX_HAVE_INSTRUMENT_AFTER_INLINING)
  if(QBX_HAVE_INSTRUMENT_AFTER_INLINING)
    set(QBX_INSTRUMENT_OPTION -finstrument-functions-after-inlining)
  else()
    set(QBX_INSTRUMENT_OPTION -finstrument-functions)
  endif()
endif()

# The programs linked with the order: the functions of the file first, the others after them
# as before; a name the program does not have is passed over.
function(qbx_link_in_startup_order)
  if(NOT QBX_STARTUP_ORDER_LINK)
    return()
  endif()
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_link_options(${target} PRIVATE
        "LINKER:--symbol-ordering-file=${QBX_STARTUP_ORDER_FILE}" "LINKER:--no-warn-symbol-ordering")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${QBX_STARTUP_ORDER_FILE}")
    endif()
  endforeach()
endfunction()

# In the recorder's folder: every library of a folder instrumented (the program's code; the
# probe's hook is not). Only the recorder is built there: nothing else links the hook.
function(qbx_instrument_for_startup_order directory)
  if(NOT QBX_STARTUP_ORDER_PROBE)
    return()
  endif()
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      target_compile_options(${target} PRIVATE ${QBX_INSTRUMENT_OPTION})
    endif()
  endforeach()
endfunction()

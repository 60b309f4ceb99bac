# The tests of the program's reader threads, built alone with ThreadSanitizer (own build
# folder, -DQBX_TSAN=ON): the platform layer, the rig protocol code, the WinKeyer link, the serial key path and the tests that run
# real reader threads against fake devices; the log keeper, whose copies a worker thread writes. Not a second build of the whole program; later
# reader-thread tests add their files to the lists below.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/ShardedTests.cmake)

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
add_link_options(-fsanitize=thread)

set(_src ${CMAKE_CURRENT_SOURCE_DIR}/src)
set(_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests)
file(GLOB _platform CONFIGURE_DEPENDS ${_src}/platform/*.cpp)
file(GLOB _rig CONFIGURE_DEPENDS ${_src}/rig/*.cpp ${_src}/station/*.cpp)
# The band and mode codes the rig's reply parsers name.
set(_codes ${_src}/app/BandCode.cpp ${_src}/app/ModeCode.cpp)
# The Hamlog worker frame (and the progress-window holder it drives) and the WinKeyer link.
set(_hamlog ${_src}/logio/HamlogWorker.cpp ${_src}/windows/ProgressWindow.cpp)
set(_winkeyer ${_src}/keying/WinKeyerLink.cpp ${_src}/keying/WinKeyerProtocol.cpp ${_src}/keying/CwSpeed.cpp)
# The serial key path, keyed from the keyer's timer thread.
set(_keypath ${_src}/keying/SerialKeyPath.cpp)
add_library(qbx_thread_code STATIC ${_platform} ${_codes} ${_rig} ${_hamlog} ${_winkeyer} ${_keypath})
target_include_directories(qbx_thread_code PUBLIC ${_src})
target_link_libraries(qbx_thread_code PUBLIC Threads::Threads)

add_executable(test_threads_tsan
  ${_tests}/platform/SerialPortTest.cpp
  ${_tests}/rig/RigLinkTest.cpp
  ${_tests}/logio/HamlogWorkerTest.cpp
  ${_tests}/fakes/FakeRadio.cpp
  ${_tests}/keying/WinKeyerLinkTest.cpp
  ${_tests}/fakes/FakeWinKeyer.cpp
  ${_tests}/keying/KeyingThreadsTest.cpp)
target_include_directories(test_threads_tsan PRIVATE ${_tests})
target_link_libraries(test_threads_tsan PRIVATE qbx_thread_code GTest::gtest GTest::gtest_main)
enable_testing()
qbx_add_test_shards(test_threads_tsan "TZ=Asia/Tokyo;LANG=C.UTF-8;TSAN_OPTIONS=halt_on_error=1")

# The log keeper and the document it keeps (the copies are written by its worker thread, the
# journal by the GUI thread and the worker).
file(GLOB _app CONFIGURE_DEPENDS ${_src}/app/*.cpp)
list(REMOVE_ITEM _app ${_codes})
file(GLOB _keeper CONFIGURE_DEPENDS ${_src}/keeper/*.cpp)
add_library(qbx_keeper_code STATIC ${_app} ${_keeper})
target_link_libraries(qbx_keeper_code PUBLIC qbx_thread_code)
add_executable(test_keeper_tsan ${_tests}/keeper/LogBackupTest.cpp ${_tests}/keeper/KeeperRecoveryTest.cpp)
target_include_directories(test_keeper_tsan PRIVATE ${_tests})
target_link_libraries(test_keeper_tsan PRIVATE qbx_keeper_code GTest::gtest GTest::gtest_main)
qbx_add_test_shards(test_keeper_tsan "TZ=Asia/Tokyo;LANG=C.UTF-8;TSAN_OPTIONS=halt_on_error=1")

# The precompiled headers of the other builds (the standard library; GoogleTest for the test
# programs), built once with this build's own flags.
foreach(target qbx_thread_code qbx_keeper_code)
  qbx_use_pch(${target})
endforeach()
foreach(target test_threads_tsan test_keeper_tsan)
  qbx_use_pch(${target} TESTS)
endforeach()

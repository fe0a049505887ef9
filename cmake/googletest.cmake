# GoogleTest for the tests: an installed package when there is one (a native
# build, MSYS2), otherwise built from the sources that Debian's googletest
# package installs (the cross builds).
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(MIRELON_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
  if(NOT EXISTS ${MIRELON_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest not found: install it, set MIRELON_GTEST_SOURCE_DIR, "
                        "or configure with -DMIRELON_BUILD_TESTS=OFF")
  endif()
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${MIRELON_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# libspng, which decodes the program's PNG pictures, as the target
# mirelon::spng. The Windows builds compile it from Debian's source package
# (tools/setup.sh fetches it into the build folder's deps/) as a static
# library over the MinGW sysroot's static zlib, so the program stays one exe.
# The native build uses Debian's libspng-dev.

# tools/build.sh keeps its trees and deps/ side by side in one build folder.
get_filename_component(mirelon_default_deps ${CMAKE_BINARY_DIR}/../deps ABSOLUTE)
set(MIRELON_DEPS_DIR ${mirelon_default_deps} CACHE PATH
    "Folder holding the sources of the libraries we compile ourselves (libspng/)")

if(WIN32 OR MIRELON_FUZZ)
  # Only the pinned source (version and SHA-256, set once in tools/setup.sh),
  # so that the program's bytes do not float with the host's package lists.
  file(STRINGS ${PROJECT_SOURCE_DIR}/tools/setup.sh mirelon_spng_pin REGEX "^spng_(version|sha256)=")
  list(FILTER mirelon_spng_pin INCLUDE REGEX "^spng_")
  string(REGEX REPLACE ".*spng_version=([^;]+).*" "\\1" mirelon_spng_version "${mirelon_spng_pin}")
  string(REGEX REPLACE ".*spng_sha256=([0-9a-f]+).*" "\\1" mirelon_spng_sha256 "${mirelon_spng_pin}")
  set(mirelon_spng_dir ${MIRELON_DEPS_DIR}/libspng)
  set(mirelon_spng_tarball ${MIRELON_DEPS_DIR}/libspng-${mirelon_spng_version}.tar.gz)
  if(NOT EXISTS ${mirelon_spng_tarball} OR NOT EXISTS ${mirelon_spng_dir}/spng/spng.c)
    message(FATAL_ERROR "no libspng sources in ${MIRELON_DEPS_DIR} (libspng-${mirelon_spng_version}"
                        ".tar.gz and libspng/): run tools/setup.sh first "
                        "(or set MIRELON_DEPS_DIR to a folder holding them)")
  endif()
  file(SHA256 ${mirelon_spng_tarball} mirelon_spng_got)
  if(NOT mirelon_spng_got STREQUAL mirelon_spng_sha256)
    message(FATAL_ERROR "${mirelon_spng_tarball} has SHA-256 ${mirelon_spng_got}, not the pinned "
                        "${mirelon_spng_sha256} (tools/setup.sh): not building from it")
  endif()
  set(mirelon_spng_stamp)
  if(EXISTS ${mirelon_spng_dir}/PINNED)
    file(READ ${mirelon_spng_dir}/PINNED mirelon_spng_stamp)
  endif()
  if(NOT mirelon_spng_stamp STREQUAL "libspng ${mirelon_spng_version} ${mirelon_spng_sha256}\n")
    message(FATAL_ERROR "${mirelon_spng_dir} was not unpacked from the pinned libspng "
                        "${mirelon_spng_version}: run tools/setup.sh")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/tools/setup.sh ${mirelon_spng_tarball} ${mirelon_spng_dir}/PINNED)
  if(WIN32)
    set(ZLIB_USE_STATIC_LIBS ON)
    find_package(ZLIB REQUIRED)
    # With zlib's decompressor only: see src/picture/zlib_inflate_only.c.
    add_library(mirelon_spng STATIC ${mirelon_spng_dir}/spng/spng.c
                ${PROJECT_SOURCE_DIR}/src/picture/zlib_inflate_only.c)
  else()
    # The fuzz tree: the decoder the program ships, instrumented with ours.
    find_package(ZLIB REQUIRED)
    add_library(mirelon_spng STATIC ${mirelon_spng_dir}/spng/spng.c)
  endif()
  target_include_directories(mirelon_spng SYSTEM PUBLIC ${mirelon_spng_dir}/spng)
  target_compile_definitions(mirelon_spng PUBLIC SPNG_STATIC)
  # The plain C paths only: the shipped 32-bit program must not assume SSE2,
  # nor the 16-byte stack alignment that SSE code wants and that a window
  # procedure's caller does not promise; and both Windows builds then run the
  # same code, so the tests of the 64-bit build speak for the 32-bit one.
  target_compile_definitions(mirelon_spng PRIVATE SPNG_DISABLE_OPT)
  # Its own code, not ours: its warnings are not ours to fix. No exception
  # ever passes through this C code, so it needs no unwind tables; without
  # them the linker can drop what the program never calls (the encoder, and
  # with it zlib's deflate).
  target_compile_options(mirelon_spng PRIVATE -w -fno-asynchronous-unwind-tables -fno-unwind-tables)
  # Its folder differs from one builder to the next: mapped like ours (see
  # the top CMakeLists.txt), so that the release's bytes do not depend on it.
  target_compile_options(mirelon_spng PRIVATE -ffile-prefix-map=${MIRELON_DEPS_DIR}=deps)
  set_target_properties(mirelon_spng PROPERTIES C_STANDARD 99)
  target_link_libraries(mirelon_spng PUBLIC ZLIB::ZLIB)
  add_library(mirelon::spng ALIAS mirelon_spng)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MIRELON_SPNG REQUIRED IMPORTED_TARGET GLOBAL spng)
  add_library(mirelon::spng ALIAS PkgConfig::MIRELON_SPNG)
endif()

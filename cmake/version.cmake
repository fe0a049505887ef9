# The version as every part of the program shows it, from the one in the top
# CMakeLists.txt:
#   MIRELON_VERSION        the version users see: "1.1.0" (the project version
#                          without a fourth part of 0), in the version page,
#                          the help, the history, the release zip's name and
#                          the package manifests, and as the product version
#   MIRELON_FILE_VERSION   all four parts: "1.1.0.0", the file version
#   MIRELON_COPYRIGHT      the copyright line of the version record and page
# The target mirelon_version gives C++ and resources the header
# mirelon_version.h with these as macros, Mirelon.exe.manifest and
# Mirelon.controls.manifest.
# Parts the project's version leaves out count as 0.
set(mirelon_parts)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND mirelon_parts 0)
  else()
    list(APPEND mirelon_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN mirelon_parts "." MIRELON_FILE_VERSION)
list(JOIN mirelon_parts ", " MIRELON_VERSION_NUMBERS)
list(SUBLIST mirelon_parts 0 3 mirelon_shown)
if(NOT PROJECT_VERSION_TWEAK STREQUAL "" AND NOT PROJECT_VERSION_TWEAK EQUAL 0)
  list(APPEND mirelon_shown ${PROJECT_VERSION_TWEAK})
endif()
list(JOIN mirelon_shown "." MIRELON_VERSION)
set(MIRELON_COPYRIGHT "Copyright © ${MIRELON_COPYRIGHT_YEAR} ${MIRELON_COPYRIGHT_HOLDER}")

set(mirelon_generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/mirelon_version.h.in ${mirelon_generated}/mirelon_version.h @ONLY)
# The manifests, the process's own and the common controls' (see
# src/win32/controls_context.h), without the comments, indentation and line
# breaks that only their source needs: the loader reads the process's at
# every start, and Mirelon.exe has a size to keep.
set(mirelon_manifest_sources Mirelon.manifest.in Mirelon.controls.manifest.in)
set(mirelon_manifest_outputs Mirelon.exe.manifest Mirelon.controls.manifest)
foreach(source output IN ZIP_LISTS mirelon_manifest_sources mirelon_manifest_outputs)
  set(mirelon_manifest_in ${PROJECT_SOURCE_DIR}/src/app/${source})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mirelon_manifest_in})
  file(READ ${mirelon_manifest_in} mirelon_manifest)
  string(REGEX REPLACE "<!--[^>]*-->" "" mirelon_manifest "${mirelon_manifest}")
  string(REGEX REPLACE "\n[ ]+" "\n" mirelon_manifest "${mirelon_manifest}")
  string(REGEX REPLACE ">\n+<" "><" mirelon_manifest "${mirelon_manifest}")
  string(STRIP "${mirelon_manifest}" mirelon_manifest)
  string(REPLACE "\n" " " mirelon_manifest "${mirelon_manifest}")  # between attributes
  file(CONFIGURE OUTPUT ${mirelon_generated}/${output} CONTENT "${mirelon_manifest}" @ONLY)
endforeach()
add_library(mirelon_version INTERFACE)
target_include_directories(mirelon_version INTERFACE ${mirelon_generated})

# The release zip, dist/Mirelon-<version>.zip in the build tree: one folder
# Mirelon/, whatever the version, so that a new version unpacks over the old
# one and finds its Mirelon.ini (which the zip never holds), with the program, its help, the Readme, our licence and
# the notices of the code the program carries (tools/make_zip.py). Every
# build makes it, so that the tests can check it as a user receives it;
# tools/release.sh makes the one we publish, in a clean tree of its own.
find_program(MIRELON_PYTHON3 python3)
if(NOT MIRELON_PYTHON3 OR NOT TARGET mirelon_help)
  message(WARNING "python3 or the help file is missing: the release zip is not made")
  return()
endif()

set(MIRELON_RELEASE_NAME Mirelon-${MIRELON_VERSION})
set(MIRELON_ZIP ${PROJECT_BINARY_DIR}/dist/${MIRELON_RELEASE_NAME}.zip)
# Run on every build: its time stamp comes from the last commit, which no
# file dependency sees change. It rewrites the zip only when a byte differs.
add_custom_target(mirelon_zip ALL
  COMMAND ${MIRELON_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/make_zip.py
          --out ${MIRELON_ZIP} --folder Mirelon --version ${MIRELON_VERSION}
          --history ${PROJECT_SOURCE_DIR}/docs/release/CHANGES.txt
          --source-dir ${PROJECT_SOURCE_DIR}
          --file Mirelon.exe=$<TARGET_FILE:mirelon>
          --file Mirelon.chm=${MIRELON_HELP_CHM}
          --text Readme.txt=${PROJECT_SOURCE_DIR}/docs/release/Readme.txt
          --text LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE.txt
          --text THIRD-PARTY-NOTICES.txt=${PROJECT_SOURCE_DIR}/docs/release/THIRD-PARTY-NOTICES.txt
  BYPRODUCTS ${MIRELON_ZIP}
  COMMENT "The release zip ${MIRELON_RELEASE_NAME}.zip"
  VERBATIM)
add_dependencies(mirelon_zip mirelon mirelon_help)

# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# The session files' MIME package as a desktop reads it: well-formed XML, and a database built
# from it alone that gives *.spettro the session type. update-mime-database refuses a package it
# cannot read; it only warns of one it reads in part, which fails here too.
#   cmake -D PACKAGE=<xml> -D DATABASE=<folder> -D UPDATE_MIME_DATABASE=<tool> [-D XMLLINT=<tool>]
#         -P mime_type.cmake
if(XMLLINT)
  execute_process(COMMAND ${XMLLINT} --noout ${PACKAGE} RESULT_VARIABLE status
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "xmllint refuses ${PACKAGE}:\n${errors}")
  endif()
endif()
file(REMOVE_RECURSE ${DATABASE})
file(MAKE_DIRECTORY ${DATABASE}/packages)
file(COPY ${PACKAGE} DESTINATION ${DATABASE}/packages)
# The folder above the database is where a desktop would look, so that the tool does not say it
# is not.
cmake_path(GET DATABASE PARENT_PATH data_dir)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data_dir} XDG_DATA_DIRS=${data_dir}
                        ${UPDATE_MIME_DATABASE} ${DATABASE} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT "${output}${errors}" STREQUAL "")
  message(FATAL_ERROR "update-mime-database on ${PACKAGE}:\n${output}${errors}")
endif()
file(STRINGS ${DATABASE}/globs2 globs REGEX ":application/x-spettro-session:\\*\\.spettro$")
if(NOT globs)
  message(FATAL_ERROR "the database built from ${PACKAGE} gives *.spettro no session type")
endif()

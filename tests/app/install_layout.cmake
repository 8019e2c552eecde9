# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
# Installs the build into a staging prefix inside the build tree and checks that a desktop finds
# the program there: the entry names an executable and an icon that were installed, the icons
# have the sizes of their folders (and a scalable one is there), the metainfo points at the entry
# and the executable, and the manual page is there in English and Italian.
# Arguments: BUILD_DIR, STAGING_DIR, BINDIR, DATADIR and MANDIR (relative to it), APP_ID, VERSION,
# ICON_SIZES.

file(REMOVE_RECURSE "${STAGING_DIR}")
# A DESTDIR from the caller's environment would move the install out of the build tree.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DESTDIR
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGING_DIR}"
                RESULT_VARIABLE install_result OUTPUT_VARIABLE install_output
                ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${install_output}")
endif()

set(faults "")
macro(fault text)
  string(APPEND faults "\n  ${text}")
endmacro()

# The value of the first line "key=value" of an entry, or "" when it has none.
function(entry_value file key out)
  file(STRINGS "${file}" lines REGEX "^${key}=")
  set(value "")
  if(lines)
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The text of the first element <tag ...>text</tag> of an XML file, or "" when it has none.
function(element_text file tag out)
  file(READ "${file}" xml)
  string(REGEX MATCH "<${tag}[^>]*>([^<]*)</${tag}>" element "${xml}")
  string(STRIP "${CMAKE_MATCH_1}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(share "${STAGING_DIR}/${DATADIR}")
set(entry "${share}/applications/${APP_ID}.desktop")
set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")

if(NOT EXISTS "${entry}")
  fault("no desktop entry at ${entry}")
else()
  entry_value("${entry}" Exec exec)
  string(REGEX REPLACE " .*" "" binary "${exec}")
  set(executable "${STAGING_DIR}/${BINDIR}/${binary}")
  execute_process(COMMAND test -f "${executable}" -a -x "${executable}"
                  RESULT_VARIABLE not_executable)
  if(binary STREQUAL "" OR NOT not_executable EQUAL 0)
    fault("the entry runs '${exec}', but ${executable} is no executable file")
  endif()

  entry_value("${entry}" Icon icon)
  if(NOT icon STREQUAL APP_ID)
    fault("the entry's icon is '${icon}', not the program's name ${APP_ID}")
  endif()
  foreach(size IN LISTS ICON_SIZES)
    set(image "${share}/icons/hicolor/${size}x${size}/apps/${icon}.png")
    if(NOT EXISTS "${image}")
      fault("no icon at ${image}")
      continue()
    endif()
    # A PNG holds its width and height as 32-bit big-endian numbers from byte 16 on.
    file(READ "${image}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      fault("${image} is ${width} x ${height} pixels, not ${size} x ${size}")
    endif()
  endforeach()
  set(scalable "${share}/icons/hicolor/scalable/apps/${icon}.svg")
  if(NOT EXISTS "${scalable}")
    fault("no scalable icon at ${scalable}")
  else()
    file(READ "${scalable}" drawing)
    if(NOT drawing MATCHES "<svg[^>]* viewBox=")
      fault("${scalable} is no SVG drawing with a viewBox")
    endif()
  endif()
endif()

# The file manager opens a session with the program: the entry takes a file and names the type
# that the installed MIME package defines.
set(mime_package "${share}/mime/packages/${APP_ID}.xml")
if(NOT EXISTS "${mime_package}")
  fault("no MIME package at ${mime_package}")
elseif(EXISTS "${entry}")
  entry_value("${entry}" MimeType mime_types)
  file(READ "${mime_package}" mime_xml)
  string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" defined "${mime_xml}")
  if(NOT mime_types STREQUAL "${CMAKE_MATCH_1};")
    fault("the entry opens '${mime_types}', the MIME package defines '${CMAKE_MATCH_1}'")
  endif()
  if(NOT exec MATCHES " %[fFuU]$")
    fault("the entry runs '${exec}', which takes no file")
  endif()
endif()

foreach(page "${MANDIR}/man1/spettro.1" "${MANDIR}/it/man1/spettro.1")
  if(NOT EXISTS "${STAGING_DIR}/${page}")
    fault("no manual page at ${STAGING_DIR}/${page}")
  endif()
endforeach()

if(NOT EXISTS "${metainfo}")
  fault("no metainfo at ${metainfo}")
else()
  element_text("${metainfo}" id id)
  element_text("${metainfo}" launchable launchable)
  element_text("${metainfo}" binary provided)
  if(NOT id STREQUAL APP_ID)
    fault("the metainfo's id is '${id}', not ${APP_ID}")
  endif()
  if(NOT launchable STREQUAL "${APP_ID}.desktop")
    fault("the metainfo launches '${launchable}', not ${APP_ID}.desktop")
  endif()
  if(DEFINED binary AND NOT provided STREQUAL binary)
    fault("the metainfo provides the binary '${provided}', the entry runs '${binary}'")
  endif()
  file(READ "${metainfo}" xml)
  string(FIND "${xml}" "<release version=\"${VERSION}\"" release)
  if(release EQUAL -1)
    fault("the metainfo has no release ${VERSION}, the project's version")
  endif()
endif()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "The staged install in ${STAGING_DIR} is not what a desktop needs:${faults}")
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
#
# Fails naming every source, script and build file under SOURCE_DIR whose first lines do not say
# its licence, so that a new file cannot come in without it.
set(folders app bench commands engine entry exports fuzz graphs harmonics help platform plot
            scripts tests tools)
set(patterns *.cpp *.h *.sh *.py *.cmake CMakeLists.txt)
set(globs)
foreach(folder IN LISTS folders)
  foreach(pattern IN LISTS patterns)
    list(APPEND globs ${SOURCE_DIR}/${folder}/${pattern})
  endforeach()
endforeach()
file(GLOB_RECURSE files ${globs})
list(APPEND files ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/.ci/run)
set(missing)
foreach(file IN LISTS files)
  file(READ ${file} opening LIMIT 300)
  string(FIND "${opening}" "SPDX-License-Identifier: GPL-3.0-or-later" at)
  if(at EQUAL -1)
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " named)
  message(FATAL_ERROR "without a licence line:\n  ${named}")
endif()

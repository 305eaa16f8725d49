# The layers of the platform and of the code on top of it: PLATFORM_LAYER_<module> names the
# modules that <module> may include and link, directly below it. Included by the build; run
# with `cmake -P` (PlatformLayers.cmake's check mode) it rejects an include against them.
cmake_policy(VERSION 3.25)
set(PLATFORM_LAYER_base "")
set(PLATFORM_LAYER_host base)
set(PLATFORM_LAYER_kernel base)
set(PLATFORM_LAYER_iconformat host base)
set(PLATFORM_LAYER_resources iconformat kernel base)
set(PLATFORM_LAYER_gdi host base)
set(PLATFORM_LAYER_user gdi resources kernel host base)
set(PLATFORM_LAYER_lzexpand kernel base)
set(PLATFORM_LAYER_shell user iconformat kernel host base)
set(PLATFORM_LAYER_commdlg user gdi kernel host base)
set(PLATFORM_LAYER_help user kernel host base)
set(PLATFORM_LAYER_owl user gdi kernel base)
# Program code sees the API modules and the class library, never the host or Qt.
set(PROGRAM_LAYER owl commdlg help shell lzexpand user gdi resources kernel base)
set(PLATFORM_LAYER_launcher ${PROGRAM_LAYER})
set(PLATFORM_LAYER_installer ${PROGRAM_LAYER})
set(PLATFORM_MODULES base host kernel iconformat resources gdi user lzexpand shell commdlg help owl)
# Folders that only host may use.
set(HOST_ONLY_INCLUDES "<Q" "<xcb" "<X11/")

if(NOT CMAKE_SCRIPT_MODE_FILE)
  # One check per build, before any module compiles: it runs again when any source changes.
  file(GLOB_RECURSE layer_checked_files CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/*.cpp
    ${PROJECT_SOURCE_DIR}/launcher/*.h ${PROJECT_SOURCE_DIR}/launcher/*.cpp
    ${PROJECT_SOURCE_DIR}/installer/*.h ${PROJECT_SOURCE_DIR}/installer/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${layer_checked_files} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Checking includes against the platform's layers"
    VERBATIM)
  add_custom_target(layer_check DEPENDS ${stamp})
  return()
endif()

set(failures "")
foreach(area IN LISTS PLATFORM_MODULES ITEMS launcher installer)
  if(area STREQUAL "launcher" OR area STREQUAL "installer")
    set(folder ${SOURCE_ROOT}/${area})
  else()
    set(folder ${SOURCE_ROOT}/platform/${area})
  endif()
  # A module includes its own headers and those of the modules it names, no others.
  set(allowed ${area} ${PLATFORM_LAYER_${area}})
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
    foreach(line IN LISTS includes)
      if(line MATCHES "\"platform/([a-z_]+)/")
        if(NOT CMAKE_MATCH_1 IN_LIST allowed)
          string(APPEND failures "  ${shown}: ${line} (${area} may not use ${CMAKE_MATCH_1})\n")
        endif()
      elseif(line MATCHES "\"([^\"]*/)")
        # Program code includes its own tree from the project root; a generated header of the
        # build has no folder; nothing else may be reached, least of all by a relative path.
        if(NOT (area STREQUAL "launcher" OR area STREQUAL "installer") OR NOT CMAKE_MATCH_1 MATCHES "^${area}/")
          string(APPEND failures "  ${shown}: ${line} (${area} includes only the platform's modules it uses)\n")
        endif()
      elseif(NOT area STREQUAL "host")
        foreach(prefix IN LISTS HOST_ONLY_INCLUDES)
          string(FIND "${line}" "${prefix}" at)
          if(at GREATER -1)
            string(APPEND failures "  ${shown}: ${line} (only platform/host talks to Qt and X11)\n")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the platform's layers (cmake/PlatformLayers.cmake):\n${failures}")
endif()

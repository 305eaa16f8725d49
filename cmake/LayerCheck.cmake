# Checks the includes of a source tree against its layers and fails, naming each offence, when
#  - a module includes a module it does not name, in either form ("platform/x/..." or
#    <platform/x/...>), or program code includes the other program's tree;
#  - code outside platform/host includes a Qt, X11 or xcb header, however it is spelt (<QString>,
#    <qstring.h>, <QtCore/qstring.h>, <X11/Xlib.h>, <xcb/xcb.h>): a Qt header is known by its
#    name or by being found in Qt's header folder;
#  - a quoted include reaches anything else with a folder in its path (a relative path);
#  - a module names a module below it that none of its includes uses.
# Usage: cmake -DSOURCE_ROOT=DIR -DLAYERS=FILE [-DQT_HEADERS=DIR] -P LayerCheck.cmake, where FILE
# sets PLATFORM_LAYER_<area>, PLATFORM_MODULES and PROGRAMS (cmake/PlatformLayers.cmake does).
cmake_policy(VERSION 3.25)
include(${LAYERS})
set(qt_folders "")
if(QT_HEADERS)
  file(GLOB qt_folders LIST_DIRECTORIES true ${QT_HEADERS}/Qt*)
  list(PREPEND qt_folders ${QT_HEADERS})
endif()

# Whether an included name is a header of Qt, X11 or xcb.
function(is_host_header header result)
  set(${result} FALSE PARENT_SCOPE)
  if(header MATCHES "(^|/)(X11|xcb|Qt[A-Za-z0-9]*)/" OR header MATCHES "^Q[A-Za-z0-9_]*$")
    set(${result} TRUE PARENT_SCOPE)
  else()
    foreach(folder IN LISTS qt_folders)
      if(EXISTS ${folder}/${header} AND NOT IS_DIRECTORY ${folder}/${header})
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
endfunction()

set(failures "")
foreach(area IN LISTS PLATFORM_MODULES PROGRAMS)
  if(area IN_LIST PROGRAMS)
    set(folder ${SOURCE_ROOT}/${area})
  else()
    set(folder ${SOURCE_ROOT}/platform/${area})
  endif()
  # A module includes its own headers and those of the modules it names, no others.
  set(allowed ${area} ${PLATFORM_LAYER_${area}})
  set(used "")
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]*)[>\"]")
        continue()
      endif()
      set(form "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      string(STRIP "${line}" line)
      is_host_header("${header}" host_header)
      if(host_header)
        if(NOT area STREQUAL "host")
          string(APPEND failures "  ${shown}: ${line} (only platform/host talks to Qt, X11 and xcb)\n")
        endif()
      elseif(header MATCHES "^platform/([a-z_]+)/")
        if(NOT CMAKE_MATCH_1 IN_LIST allowed)
          string(APPEND failures "  ${shown}: ${line} (${area} may not use ${CMAKE_MATCH_1})\n")
        elseif(NOT CMAKE_MATCH_1 STREQUAL area)
          list(APPEND used ${CMAKE_MATCH_1})
        endif()
      elseif(header MATCHES "^([a-z_]+)/" AND CMAKE_MATCH_1 IN_LIST PROGRAMS)
        # Program code includes its own tree from the project root.
        if(NOT CMAKE_MATCH_1 STREQUAL area)
          string(APPEND failures "  ${shown}: ${line} (${area} may not use ${CMAKE_MATCH_1})\n")
        endif()
      elseif(form STREQUAL "\"" AND header MATCHES "/")
        # A generated header of the build has no folder; nothing else may be reached, least of
        # all by a relative path. A library's header in angle brackets is the compiler's to find.
        string(APPEND failures "  ${shown}: ${line} (${area} includes only the platform's modules it uses)\n")
      endif()
    endforeach()
  endforeach()
  # An edge no include uses only widens what the module may reach.
  if(NOT area IN_LIST PROGRAMS)
    foreach(below IN LISTS PLATFORM_LAYER_${area})
      if(NOT below IN_LIST used)
        string(APPEND failures "  PLATFORM_LAYER_${area}: ${below} is named but no include of ${area} uses it\n")
      endif()
    endforeach()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the layers of ${LAYERS}:\n${failures}")
endif()

# The layers of the platform and of the code on top of it: PLATFORM_LAYER_<module> names the
# modules that <module> may include and link, directly below it. Included by the build, which
# checks every include against these lists before any module compiles (cmake/LayerCheck.cmake).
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
set(PLATFORM_LAYER_commdlg user gdi kernel base)
set(PLATFORM_LAYER_help kernel host base)
set(PLATFORM_LAYER_owl user base)
# Program code (and the developer tools) sees the API modules and the class library, never the
# host or Qt.
set(PROGRAM_LAYER owl commdlg help shell lzexpand user gdi resources kernel base)
set(PLATFORM_LAYER_launcher ${PROGRAM_LAYER})
set(PLATFORM_LAYER_installer ${PROGRAM_LAYER})
set(PLATFORM_LAYER_tools ${PROGRAM_LAYER})
set(PLATFORM_MODULES base host kernel iconformat resources gdi user lzexpand shell commdlg help owl)
set(PROGRAMS launcher installer tools)

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
# One check per build, before any module compiles: it runs again when any source changes. Qt's
# header folder lets it know a Qt header by any spelling (<QString>, <qstring.h>, <QtCore/...>).
file(GLOB_RECURSE layer_checked_files CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/platform/*.cpp
  ${PROJECT_SOURCE_DIR}/launcher/*.h ${PROJECT_SOURCE_DIR}/launcher/*.cpp
  ${PROJECT_SOURCE_DIR}/installer/*.h ${PROJECT_SOURCE_DIR}/installer/*.cpp
  ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp)
set(LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set(LAYER_CHECK_QT_HEADERS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DLAYERS=${CMAKE_CURRENT_LIST_FILE}
    -DQT_HEADERS=${LAYER_CHECK_QT_HEADERS} -P ${LAYER_CHECK_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${layer_checked_files} ${CMAKE_CURRENT_LIST_FILE} ${LAYER_CHECK_SCRIPT}
  COMMENT "Checking includes against the platform's layers"
  VERBATIM)
add_custom_target(layer_check DEPENDS ${stamp})

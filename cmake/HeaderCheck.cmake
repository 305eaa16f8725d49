# Every header compiles alone: for each header of the platform's modules, the launcher and the
# installer, a generated source that includes only that header is compiled against the
# libraries its code links. A header that leans on an include made before it fails the build.
# Included by the top CMakeLists.txt after platform/, launcher/ and installer/.

set(HEADER_CHECK_DIR ${CMAKE_BINARY_DIR}/header_check)
add_custom_target(header_check ALL)

# header_check_folder(<name> <folder> <libraries>...): one object library of one-line sources,
# one for each header under <folder>, compiled with the usage requirements of <libraries>.
function(header_check_folder name folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(NOT headers)
    return()
  endif()
  set(sources "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(source ${HEADER_CHECK_DIR}/${relative}.cpp)
    # Written only when its text changes, so that a configure run rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${relative}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(header_check_${name} OBJECT ${sources})
  target_include_directories(header_check_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(header_check_${name} PRIVATE ${ARGN})
  add_dependencies(header_check header_check_${name})
endfunction()

# Each folder under platform/ that is a module's library.
file(GLOB module_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*)
foreach(folder IN LISTS module_folders)
  get_filename_component(module ${folder} NAME)
  if(NOT IS_DIRECTORY ${folder} OR NOT TARGET platform_${module})
    continue()
  endif()
  set(libraries platform_${module})
  if(module STREQUAL "host")
    # Only host's headers may include Qt and X11, which host links privately.
    get_target_property(host_private platform_host LINK_LIBRARIES)
    list(APPEND libraries ${host_private})
  endif()
  header_check_folder(platform_${module} platform/${module} ${libraries})
endforeach()
# Program headers see what their program code links.
get_target_property(launcher_libraries kelvane_core LINK_LIBRARIES)
header_check_folder(launcher launcher ${launcher_libraries})
get_target_property(installer_libraries ardwick_core LINK_LIBRARIES)
header_check_folder(installer installer ${installer_libraries})

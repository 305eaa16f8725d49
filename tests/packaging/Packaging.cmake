# Installing and packaging: `cmake --install` into an empty prefix, and the Debian package made
# by cpack, each checked as a user's machine would see them. No X server is needed.
set(PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

function(add_packaging_test name script)
  add_test(NAME packaging_${name} COMMAND bash ${PACKAGING_DIR}/${script} ${ARGN})
  set_tests_properties(packaging_${name} PROPERTIES LABELS packaging TIMEOUT 180)
endfunction()

add_packaging_test(install_tree install_tree.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
add_packaging_test(debian_package debian_package.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})

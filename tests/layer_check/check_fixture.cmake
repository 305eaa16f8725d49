# Runs the layer check on the fixture tree, whose every file breaks a rule or keeps one, and
# fails unless the check fails naming exactly the offences of expected.txt.
# Usage: cmake -DCHECK=LayerCheck.cmake -DQT_HEADERS=DIR -P check_fixture.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixture)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${fixture} -DLAYERS=${fixture}/layers.cmake -DQT_HEADERS=${QT_HEADERS}
    -P ${CHECK}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the layer check passed the fixture tree:\n${output}")
endif()
# The offences are the report's lines that name a file or a layer.
string(REGEX MATCHALL "\n *(platform/|launcher/|installer/|PLATFORM_LAYER_)[^\n]*" reported "${output}")
list(TRANSFORM reported REPLACE "^\n *" "")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/expected.txt expected)
if(NOT reported STREQUAL expected)
  list(JOIN expected "\n" expected_text)
  list(JOIN reported "\n" reported_text)
  message(FATAL_ERROR "the layer check reported\n${reported_text}\ninstead of\n${expected_text}")
endif()

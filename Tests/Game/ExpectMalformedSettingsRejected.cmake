# Runs the game in a folder whose settings document is malformed: it must end with exit code 1 and
# name the file and what is wrong. Arguments: -DTARNWICK=<the game executable> -DWORK_DIR=<a scratch folder>.
set(documents
  "{\n\t\"window_settings\": { \"title\": \"Tarnwick\", }\n}\n"
  "{ \"window_settings\": { \"clear_color\": { \"r\": 1e300, \"g\": 0, \"b\": 0, \"a\": 1 } } }\n")
set(expected
  "settings/Game\\.json\": .*parse error at line 2"
  "settings/Game\\.json\": \"window_settings/clear_color/r\" must be a number from -3\\.4028235e\\+38 to 3\\.4028235e\\+38")
foreach(index RANGE 1)
  list(GET documents ${index} document)
  list(GET expected ${index} pattern)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(WRITE "${WORK_DIR}/settings/Game.json" "${document}")
  execute_process(COMMAND "${TARNWICK}" WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT result EQUAL 1)
    message(FATAL_ERROR "expected exit code 1, got ${result}")
  endif()
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the output does not match ${pattern}")
  endif()
endforeach()

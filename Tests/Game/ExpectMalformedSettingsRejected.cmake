# Runs the game in a folder whose settings document is malformed: it must end with exit code 1 and
# name the file. Arguments: -DTARNWICK=<the game executable> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/settings/Game.json" "{\n\t\"window_settings\": { \"title\": \"Tarnwick\", }\n}\n")
execute_process(COMMAND "${TARNWICK}" WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${result}")
endif()
if(NOT output MATCHES "settings/Game\\.json")
  message(FATAL_ERROR "the output does not name settings/Game.json")
endif()

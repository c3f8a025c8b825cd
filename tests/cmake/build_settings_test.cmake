# Runs the check of the build settings, as a configure would, on values that it must take or refuse.
# SETTINGS is the check's file.

function(expect outcome)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${SETTINGS}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(status EQUAL 0)
    set(got accepted)
  else()
    set(got refused)
  endif()
  if(NOT got STREQUAL outcome)
    message(SEND_ERROR "${ARGN}: ${got}, not ${outcome}\n${errors}")
  endif()
endfunction()

expect(accepted)
expect(accepted -DGAME_API_ROOT=https://games.example.org/api/)
expect(refused -DGAME_API_ROOT=https://games.example.org/api)
expect(refused -DGAME_API_ROOT=https://games.example.org)
expect(accepted -DFEEDBACK_ROOT=https://feedback.example.org -DFEEDBACK_SALT=abcdefghijkl)
expect(refused -DFEEDBACK_ROOT=https://feedback.example.org)
expect(refused -DFEEDBACK_ROOT=https://feedback.example.org -DFEEDBACK_SALT=abcdefghijk)
expect(accepted -DSCARECROW_APP_ID=org.example.word_game)
expect(refused -DSCARECROW_APP_ID=scarecrow)
expect(refused -DSCARECROW_APP_ID=org.example.2048)
expect(accepted -DSCREENSHOTS_ROOT=https://example.org/scarecrow/screenshots/)
expect(refused -DSCREENSHOTS_ROOT=https://example.org/scarecrow/screenshots)
expect(refused -DSCREENSHOTS_ROOT=docs/screenshots/)

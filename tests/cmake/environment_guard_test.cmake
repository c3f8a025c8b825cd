# Runs the probe under the environment guard, on orders of its steps that the guard must let pass or stop; a
# stopped probe is stopped by its last step, which the guard names. GUARD is the library to preload, PROBE the
# program.

# Only the programs that the script starts load it.
set(ENV{LD_PRELOAD} ${GUARD})

function(expect outcome)
  execute_process(COMMAND ${PROBE} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  list(GET ARGN -1 last)
  if(status EQUAL 0 AND errors STREQUAL "")
    set(got passed)
  elseif(NOT status EQUAL 0
         AND errors MATCHES "^environment guard: ${last}\\(\"[^\"]*\"\\) after a thread started\n$")
    set(got stopped)
  else()
    set(got "ended with ${status}")
  endif()
  if(NOT got STREQUAL outcome)
    message(SEND_ERROR "${ARGN}: ${got}, not ${outcome}\n${errors}")
  endif()
endfunction()

# Before any thread, and in a child of fork, which has one thread again.
expect(passed setenv unsetenv putenv clearenv thread)
expect(passed thread forked-setenv)
# After one, even one that has ended.
expect(stopped thread setenv)
expect(stopped thread unsetenv)
expect(stopped thread putenv)
expect(stopped thread clearenv)
expect(stopped setenv thread setenv)

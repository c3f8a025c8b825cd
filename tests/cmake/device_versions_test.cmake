# Configures the game where pkg-config finds an SQLite older than the saves need, and expects the configure to
# stop and name it. SOURCE is the top of the tree.

set(scratch ${CMAKE_CURRENT_BINARY_DIR}/device_versions)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND pkg-config --path sqlite3 OUTPUT_VARIABLE installed OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${installed} description)
string(REGEX REPLACE "\nVersion:[^\n]*" "\nVersion: 3.7.17" description "${description}")
file(WRITE ${scratch}/pkgconfig/sqlite3.pc "${description}")

set(ENV{PKG_CONFIG_PATH} ${scratch}/pkgconfig)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${scratch}/build -G Ninja --log-level=WARNING
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${scratch})
if(status EQUAL 0)
  message(SEND_ERROR "The configure took SQLite 3.7.17")
elseif(NOT errors MATCHES "Package 'sqlite3' has version '3.7.17', required version is '>= [0-9.]+'")
  message(SEND_ERROR "The configure stopped without naming SQLite:\n${errors}")
endif()

# Where the game finds the world outside it. With all four empty, nothing leaves the player's machine.

set(GAME_API_ROOT "" CACHE STRING "Scheme, host and path of the game server's client API, ending in a slash")
set(FEEDBACK_ROOT "" CACHE STRING "Scheme and host of the feedback server")
set(FEEDBACK_SALT "" CACHE STRING "The 12 lowercase letters that sign a link to the feedback page")
set(STORE_URL "" CACHE STRING "The game's page in the store")

string(REPEAT "[a-z]" 12 twelve_letters)
if(NOT FEEDBACK_ROOT STREQUAL "" AND NOT FEEDBACK_SALT MATCHES "^${twelve_letters}$")
  message(FATAL_ERROR "FEEDBACK_ROOT needs a FEEDBACK_SALT of 12 lowercase letters.")
endif()
# The login's page is named right after the root.
if(NOT GAME_API_ROOT STREQUAL "" AND NOT GAME_API_ROOT MATCHES "/$")
  message(FATAL_ERROR "GAME_API_ROOT has to end in a slash.")
endif()

# The desktop's name for the game, in reverse-DNS form: it names the launcher's entry, the icon, the software
# centre's record and the window's class, so that a desktop can tie the running window to its entry.
set(SCARECROW_APP_ID "org.scarecrowgame.scarecrow" CACHE STRING "The game's application id on the desktop")
if(NOT SCARECROW_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "SCARECROW_APP_ID has to be in reverse-DNS form, such as org.example.game.")
endif()

# Where the pictures of docs/screenshots are published, for the software centre's record, which names its
# screenshots by URL. Empty, the record shows none.
set(SCREENSHOTS_ROOT "" CACHE STRING "Scheme, host and path where docs/screenshots is published, ending in a slash")
if(NOT SCREENSHOTS_ROOT STREQUAL "" AND NOT SCREENSHOTS_ROOT MATCHES "^https?://[^/]+/(.*/)?$")
  message(FATAL_ERROR "SCREENSHOTS_ROOT has to be an http or https URL ending in a slash.")
endif()

# A pad alone plays every screen, through quorax-sim:
# - pad_landN.script reaches land N from the title by the pad's choices and ends in the state
#   key_landN.script (F1 .. F4) ends in, but for the device in hand;
# - Back shows the story and A goes back; Back with Start ends the game;
# - a key after a pad press makes the keyboard the device in hand again;
# - a pad pulled out in play pauses it.
#   cmake -DSIM=quorax-sim -DSCRIPTS=<folder> -DOUT=<folder> -P pad_check.cmake
file(MAKE_DIRECTORY ${OUT})
set(failed "")

# run(NAME TEXT): the simulator's trace and final state for a script given as text.
function(run name text)
  file(WRITE ${OUT}/${name}.script "${text}")
  execute_process(COMMAND ${SIM} --trace ${OUT}/${name}.script OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quorax-sim failed on ${name} (${result})")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# expect(NAME OUTPUT REGEX...): each regular expression must match the output.
macro(expect name)
  foreach(pattern ${ARGN})
    if(NOT "${output}" MATCHES "${pattern}")
      list(APPEND failed "${name}: no match for \"${pattern}\"")
    endif()
  endforeach()
endmacro()

function(final_state script result)
  execute_process(COMMAND ${SIM} ${script} OUTPUT_VARIABLE state RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "quorax-sim failed on ${script} (${code})")
  endif()
  # Which device started the game is the one thing the runs may differ in.
  string(REGEX REPLACE "\nInputDevice=[a-z]+\n" "\n" state "${state}")
  set(${result} "${state}" PARENT_SCOPE)
endfunction()

foreach(land 1 2 3 4)
  final_state(${SCRIPTS}/pad_land${land}.script byPad)
  final_state(${SCRIPTS}/key_land${land}.script byKey)
  if(NOT byPad MATCHES "^GameState=1\n" OR NOT byPad MATCHES "\nSegmentNumber=${land}\n"
     OR NOT byPad MATCHES "\nTitleChoice=land${land}\n")
    list(APPEND failed "the pad did not start land ${land}")
  elseif(NOT byPad STREQUAL byKey)
    list(APPEND failed "land ${land} by the pad ends in another state than by F${land}")
  endif()
endforeach()

run(story "pad xbox\n2\n1 PAD_BACK\n1\n1 PAD_A\n2\n")
expect(story "pass=3 GameState=4 " "pass=5 GameState=0 " "\nGameState=0\n")
run(quit "pad nintendo\n2\n1 PAD_START\n3\n3 PAD_BACK PAD_START\n10\n")
expect(quit "pass=4 GameState=1 ")
if(output MATCHES "pass=1[0-9] ")
  list(APPEND failed "quit: Back with Start did not end the game")
endif()
run(device "pad playstation\n2\n1 PAD_RIGHT\n1\n1 LEFT\n1\n")
expect(device "\nInputDevice=keyboard\n" "\nTitleChoice=land2\n")
run(unplug "pad generic\n2\n1 PAD_A\n5 PAD_RIGHT\nunplug\n3\n")
expect(unplug "\nGamePaused=1\n" "\nInputDevice=keyboard\n")
run(stays "pad generic\n2\n1 PAD_A\n5 PAD_RIGHT\n3\n")
expect(stays "\nGamePaused=0\n" "\nInputDevice=pad\n")

if(failed)
  list(JOIN failed "\n" message)
  message(FATAL_ERROR "${message}")
endif()
message(STATUS "a pad alone plays every screen")

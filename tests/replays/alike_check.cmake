# Runs the simulator on a winning run as it is and changed in a way that must change nothing in
# play, and fails unless both end in the same state on the win screen. CHANGE says which:
#   pauses      pauses put between its lines, keys pressed while paused included: a paused game
#               runs no frame, and were the pause keys ignored the hero would move
#   half-speed  the whole run at half the game's pace: the speed paces frames and changes no rule
#   demo        first the title left alone till a demo plays (quorax-sim --demo), and a key that
#               ends it: the demo leaves the game as it found it, and the run wins as ever
file(STRINGS ${SCRIPT} lines)
set(changed "")
set(options)
if(CHANGE STREQUAL "half-speed")
  set(changed "set speed 50\n")
elseif(CHANGE STREQUAL "demo")
  set(changed "2300\n3 RIGHT\n5\n")
  set(options --demo)
endif()
set(number 0)
foreach(line IN LISTS lines)
  # A run's header counts its frames, which the pauses' own lines would add to.
  if(line MATCHES "^#")
    continue()
  endif()
  string(APPEND changed "${line}\n")
  math(EXPR number "${number} + 1")
  math(EXPR every "${number} % 20")
  if(CHANGE STREQUAL "pauses" AND number GREATER 2 AND every EQUAL 0)
    string(APPEND changed "1 P\n15 LEFT SPACE\n30 RIGHT UP\n1\n1 PAUSE\n")
  endif()
endforeach()
file(WRITE ${OUT} "${changed}")

execute_process(COMMAND ${SIM} ${SCRIPT} OUTPUT_VARIABLE plain RESULT_VARIABLE result1)
execute_process(COMMAND ${SIM} ${options} ${OUT} OUTPUT_VARIABLE other RESULT_VARIABLE result2)
if(NOT result1 EQUAL 0 OR NOT result2 EQUAL 0)
  message(FATAL_ERROR "quorax-sim failed")
endif()
if(CHANGE STREQUAL "half-speed")
  if(NOT other MATCHES "\nSpeed=50\n")
    message(FATAL_ERROR "the run ${OUT} did not play at speed 50")
  endif()
  string(REPLACE "\nSpeed=50\n" "\nSpeed=100\n" other "${other}")
endif()
if(NOT plain STREQUAL other)
  message(FATAL_ERROR "the run of ${SCRIPT} with ${CHANGE} (${OUT}) ended in another state")
endif()
if(NOT plain MATCHES "^GameState=3\n")
  message(FATAL_ERROR "the run of ${SCRIPT} did not end on the win screen")
endif()

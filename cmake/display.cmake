# The scenario driver: runs a text script against the headless host and writes screenshots.
file(GLOB LEXMOOR_DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/driver/*.cpp)
add_executable(lexmoor-scenario ${LEXMOOR_DRIVER_SOURCES})
target_include_directories(lexmoor-scenario PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(lexmoor-scenario PRIVATE lexmoor_game)
# The gallery's banner comes from the page double on 127.0.0.1.
target_sources(lexmoor-scenario PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/LoopbackServer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/PageDouble.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/NetworkPump.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/PictureBytes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/ScriptedSocialNetwork.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/doubles/TournamentScores.cpp)
# With "social on" the tournament talks to a score server in the driver's own process.
target_link_libraries(lexmoor-scenario PRIVATE lexmoor_server)
target_compile_definitions(lexmoor-scenario PRIVATE LEXMOOR_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(lexmoor-scenario PRIVATE PkgConfig::HTTPLIB)

# Every sample script runs as a test (registered once CTest is set up, after the fragments);
# the smoke script also checks the state it dumps.
function(lexmoor_scenario_tests)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/*.txt)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME scenario_${name}
      COMMAND lexmoor-scenario ${script} --out ${CMAKE_CURRENT_BINARY_DIR}/scenario-shots/${name})
    set_tests_properties(scenario_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    if(name MATCHES "^look-")
      # The look-at scripts drag three words from their seeded puzzle; all three must be found.
      set_tests_properties(scenario_${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "\"solvedWords\":\\[\"[^\"]+\",\"[^\"]+\",\"[^\"]+\"\\]")
    endif()
    if(name MATCHES "^tournament-[0-9]+$")
      # The prompt of last week's first place opened after the login, and a friend's row then
      # opened the challenge.
      set_tests_properties(scenario_${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "\"menuStatus\":\"scoreTournament\".*\"menuStatus\":\"challengeScreen\"")
    endif()
  endforeach()
  add_test(NAME scenario_press_unknown_path
    COMMAND lexmoor-scenario ${CMAKE_CURRENT_SOURCE_DIR}/tests/data/scenarios/press-nothing.txt
            --out ${CMAKE_CURRENT_BINARY_DIR}/scenario-shots/press-nothing)
  set_tests_properties(scenario_press_unknown_path PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "nothing on the stage has the path root.lexmoor.noSuchButton")
  if(TEST scenario_quick-drag)
    set_tests_properties(scenario_quick-drag PROPERTIES PASS_REGULAR_EXPRESSION "\"solvedWords\":\\[\"WHITEBOARD\"\\]")
  endif()
  if(TEST scenario_smoke)
    set_tests_properties(scenario_smoke PROPERTIES
      PASS_REGULAR_EXPRESSION "\"screenClass\":1136")
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_scenario_tests)

# The scenario driver: runs a text script against the headless host and writes screenshots.
file(GLOB LEXMOOR_DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/driver/*.cpp)
add_executable(lexmoor-scenario ${LEXMOOR_DRIVER_SOURCES})
target_include_directories(lexmoor-scenario PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(lexmoor-scenario PRIVATE lexmoor_game)

# Registered once CTest is set up (that comes after the fragments).
function(lexmoor_scenario_smoke_test)
  if(BUILD_TESTING)
    add_test(NAME scenario_smoke
      COMMAND lexmoor-scenario ${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/smoke.txt
              --out ${CMAKE_CURRENT_BINARY_DIR}/scenario-shots)
    set_tests_properties(scenario_smoke PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
      PASS_REGULAR_EXPRESSION "\"backKeys\":1,\"deactivations\":1,\"pressed\":false,\"taps\":1")
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_scenario_smoke_test)

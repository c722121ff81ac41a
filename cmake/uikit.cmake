# The interface kit's gallery: every button family and the audio dialog, written as PNGs into
# scenario-shots/ for people to look at; the test only checks that the scenario runs through.
function(lexmoor_gallery_test)
  if(BUILD_TESTING)
    add_test(NAME scenario_gallery
      COMMAND lexmoor-scenario ${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/gallery.scenario
              --out ${CMAKE_CURRENT_BINARY_DIR}/scenario-shots)
    set_tests_properties(scenario_gallery PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_gallery_test)

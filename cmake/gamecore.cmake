# The game benchmark drives the whole game through the scenario fixture of the tests, so the
# benchmark program links the test support (both targets are defined after the fragments).
function(lexmoor_bench_uses_test_support)
  if(TARGET lexmoor_bench AND TARGET lexmoor_doubles)
    target_link_libraries(lexmoor_bench PRIVATE lexmoor_doubles)
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_bench_uses_test_support)

# The test doubles run on cpp-httplib, which Debian ships as a compiled library.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# lexmoor_doubles is defined after the fragments, so link it once the whole file is read.
function(lexmoor_link_test_doubles)
  if(TARGET lexmoor_doubles)
    target_link_libraries(lexmoor_doubles PUBLIC PkgConfig::HTTPLIB)
    target_compile_definitions(lexmoor_doubles PRIVATE LEXMOOR_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_link_test_doubles)

# The contact sheet: every theme in every screen class with a sample puzzle, written as PNGs.
add_executable(theme-contact-sheet
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/theme-contact-sheet/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/theme-contact-sheet/ContactSheet.cpp)
target_link_libraries(theme-contact-sheet PRIVATE lexmoor_game)

# The tools test runs the built sheet, so it must be built first (tests are defined later).
function(lexmoor_contact_sheet_test_needs_tool)
  if(TARGET tests_tools)
    add_dependencies(tests_tools theme-contact-sheet)
    target_compile_definitions(tests_tools PRIVATE
      LEXMOOR_CONTACT_SHEET="$<TARGET_FILE:theme-contact-sheet>")
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_contact_sheet_test_needs_tool)

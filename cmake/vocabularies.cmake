# The word-list checker, run by ctest on every list of assets/vocabularies/.
file(GLOB VOCABULARY_CHECK_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/check-vocabularies/*.cpp)
add_executable(check-vocabularies ${VOCABULARY_CHECK_SOURCES})
target_link_libraries(check-vocabularies PRIVATE lexmoor_game)
target_compile_definitions(check-vocabularies PRIVATE LEXMOOR_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")

# Each faulty fixture line must draw its message; the real lists must pass.
function(lexmoor_vocabulary_tests)
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_test(NAME vocabularies.check COMMAND check-vocabularies --require-all ${CMAKE_CURRENT_SOURCE_DIR}/assets/vocabularies)
  set(faulty ${CMAKE_CURRENT_SOURCE_DIR}/tests/data/vocabularies/faulty)
  set(cases
    "parse_error|en.txt:.*line 9: word before any subcategory"
    "wrong_class|en.txt: class 'VocabularyGerman' should be 'VocabularyEnglish'"
    "aggregate_name|en.txt: the aggregate should be named 'English'"
    "other_script|en.txt: 'Clothing': 'CАT' holds U\\+0410, which is not in the latin alphabet"
    "lower_case|en.txt: 'Clothing': 'Sock' is not in capitals"
    "doubled_space|en.txt: 'Clothing': 'BOW  TIE' has a doubled space"
    "trailing_space|en.txt: 'Clothing': 'SCARF ' has a leading or trailing space"
    "empty_entry|en.txt: 'Clothing': '  ' is an empty entry"
    "repeat|en.txt: 'Clothing': 'HAT' stands twice"
    "too_long|en.txt: 'Clothing': 'UNDERGARMENT' can never be placed"
    "one_letter|en.txt: 'Clothing': 'A' can never be placed"
    "too_few|en.txt: 'Clothing': [0-9]+ distinct placeable words, needs 150"
    "house|en.txt: the at-home topic should be named 'House'"
    "hebrew_point|he.txt: .* holds the vowel point U\\+05BC"
    "hebrew_length|he.txt: .* can never be placed \\(9 characters, at most 8\\)"
    "greek_own_lower|el.txt: 'Eλληνικά': 'ΣΠΙΤΙ' is not in lower case"
    "greek_topic_caps|el.txt: 'Ενδυση': 'παπούτσι' is not in capitals"
    "fixed_names|el.txt: top category 4: should be named 'Εκπαιδευση'"
    "own_words|nl.txt: 'Nederlands': the aggregate must have no words of its own"
    "plural_pair|en.txt: 'Clothing': 'BOOT' and 'BOOTS' are one word in the singular and the plural: keep one"
    "irregular_plural|en.txt: 'Clothing': 'TOOTH' and 'TEETH' are one word in the singular and the plural"
    "hebrew_final_letter|warning: he.txt: .*'מגף' and 'מגפיים' may be one word"
    "uncertain_plural|warning: el.txt: 'Ενδυση': 'ΡΟΥΧΟ' and 'ΡΟΥΧΑ' may be one word in the singular and the plural")
  foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 pattern)
    add_test(NAME vocabularies.check_finds_${name} COMMAND check-vocabularies --quiet ${faulty})
    set_tests_properties(vocabularies.check_finds_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endforeach()
  # Known distinct look-alikes and the basic words are no plural pairs.
  add_test(NAME vocabularies.check_spares_distinct_words COMMAND check-vocabularies --quiet ${faulty})
  set_tests_properties(vocabularies.check_spares_distinct_words PROPERTIES
    PASS_REGULAR_EXPRESSION "'DEVOIR' and 'DEVOIRS' are one word"
    FAIL_REGULAR_EXPRESSION "'COUR' and 'COURS'|'MOI' and 'MOIS'")
endfunction()
cmake_language(DEFER CALL lexmoor_vocabulary_tests)

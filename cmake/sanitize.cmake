# In a build with AddressSanitizer, every program carries tests/support/lsan.supp, so a plain
# `ctest` reports only our own leaks. Other builds are untouched.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/lsan.supp LEXMOOR_LSAN_SUPPRESSIONS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/lsan.supp)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/LsanSuppressions.cpp @ONLY CONTENT [==[
extern "C" const char* __lsan_default_suppressions() {
  return R"supp(@LEXMOOR_LSAN_SUPPRESSIONS@)supp";
}
]==])
  add_library(lexmoor_lsan_suppressions OBJECT ${CMAKE_CURRENT_BINARY_DIR}/generated/LsanSuppressions.cpp)
  target_link_libraries(lexmoor_runtime INTERFACE $<TARGET_OBJECTS:lexmoor_lsan_suppressions>)
endif()

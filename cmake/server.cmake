# The score server, a program of its own beside the game. It shares the runtime's crypto,
# settings, trace, clock and store folder and the game's request encoding, and nothing that
# draws, plays or opens a window, so those parts are split into two small libraries that the
# runtime and the game link in turn.
pkg_check_modules(SERVER_DEPS REQUIRED IMPORTED_TARGET nettle glib-2.0 sqlite3 libmicrohttpd)

file(GLOB LEXMOOR_CORE_SOURCES CONFIGURE_DEPENDS
  src/runtime/crypto/*.cpp src/runtime/config/*.cpp src/runtime/trace/*.cpp src/runtime/time/*.cpp
  src/runtime/events/*.cpp src/runtime/store/*.cpp
  src/runtime/net/UrlCoding.cpp src/runtime/net/URLVariables.cpp)
set(LEXMOOR_ENCODING_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/src/games/lexmoor/RequestEncoding.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/games/lexmoor/ParameterText.cpp)

function(lexmoor_move_sources from)
  get_target_property(sources ${from} SOURCES)
  list(REMOVE_ITEM sources ${ARGN})
  set_property(TARGET ${from} PROPERTY SOURCES ${sources})
endfunction()

add_library(lexmoor_core STATIC ${LEXMOOR_CORE_SOURCES})
target_include_directories(lexmoor_core PUBLIC src)
target_link_libraries(lexmoor_core PUBLIC PkgConfig::SERVER_DEPS nlohmann_json::nlohmann_json Threads::Threads)
lexmoor_move_sources(lexmoor_runtime ${LEXMOOR_CORE_SOURCES})
target_link_libraries(lexmoor_runtime PUBLIC lexmoor_core)

add_library(lexmoor_request_encoding STATIC ${LEXMOOR_ENCODING_SOURCES})
target_link_libraries(lexmoor_request_encoding PUBLIC lexmoor_core)
lexmoor_move_sources(lexmoor_game ${LEXMOOR_ENCODING_SOURCES})
target_link_libraries(lexmoor_game PUBLIC lexmoor_request_encoding)

file(GLOB_RECURSE LEXMOOR_SERVER_SOURCES CONFIGURE_DEPENDS src/server/*.cpp)
list(FILTER LEXMOOR_SERVER_SOURCES EXCLUDE REGEX "/src/server/main\\.cpp$")
add_library(lexmoor_server STATIC ${LEXMOOR_SERVER_SOURCES})
target_link_libraries(lexmoor_server PUBLIC lexmoor_request_encoding)

add_executable(lexmoor-score-server src/server/main.cpp)
target_link_libraries(lexmoor-score-server PRIVATE lexmoor_server)

# The server tests start the real program too (the crash check), and the benchmark runs the
# server in-process; both targets are defined after the fragments.
function(lexmoor_link_server_users)
  if(TARGET tests_server)
    target_link_libraries(tests_server PRIVATE lexmoor_server)
    add_dependencies(tests_server lexmoor-score-server)
    target_compile_definitions(tests_server PRIVATE LEXMOOR_SCORE_SERVER="$<TARGET_FILE:lexmoor-score-server>")
  endif()
  # The dialog's social-mode test plays the tournament against the real server in-process.
  if(TARGET tests_facebookScore)
    target_link_libraries(tests_facebookScore PRIVATE lexmoor_server)
  endif()
  if(TARGET lexmoor_bench)
    target_link_libraries(lexmoor_bench PRIVATE lexmoor_server)
  endif()
endfunction()
cmake_language(DEFER CALL lexmoor_link_server_users)

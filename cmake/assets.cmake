# Compiles every file under assets/ (but READMEs) into the runtime with .incbin, which costs
# next to nothing at build time however large the word lists grow.
file(GLOB_RECURSE LEXMOOR_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.svg
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.json)
list(FILTER LEXMOOR_ASSET_FILES EXCLUDE REGEX "/README")
list(SORT LEXMOOR_ASSET_FILES)

set(asset_blobs "")
set(asset_table "")
set(asset_index 0)
foreach(asset ${LEXMOOR_ASSET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/assets ${asset})
  string(APPEND asset_blobs
    "__asm__(\".section .rodata\\n.balign 16\\nlexmoor_asset_${asset_index}:\\n.incbin \\\"${asset}\\\"\\nlexmoor_asset_${asset_index}_end:\\n.byte 0\\n.previous\\n\");\n"
    "extern \"C\" const char lexmoor_asset_${asset_index}[], lexmoor_asset_${asset_index}_end[];\n")
  string(APPEND asset_table
    "    {\"${rel}\", {lexmoor_asset_${asset_index}, static_cast<std::size_t>(lexmoor_asset_${asset_index}_end - lexmoor_asset_${asset_index})}},\n")
  math(EXPR asset_index "${asset_index} + 1")
endforeach()

set(asset_source "${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_assets.cpp")
set(asset_text "// Generated from assets/ by cmake/assets.cmake.\n#include <cstddef>\n#include \"runtime/assets/EmbeddedAssets.h\"\n\n${asset_blobs}\nnamespace rt {\nstd::span<const EmbeddedAsset> embeddedAssets() {\n  static const EmbeddedAsset table[] = {\n${asset_table}    {\"\", {}},\n  };\n  return {table, sizeof(table) / sizeof(table[0]) - 1};\n}\n}  // namespace rt\n")
file(CONFIGURE OUTPUT ${asset_source} CONTENT "${asset_text}" @ONLY)
target_sources(lexmoor_runtime PRIVATE ${asset_source})
set_source_files_properties(${asset_source} PROPERTIES OBJECT_DEPENDS "${LEXMOOR_ASSET_FILES}")

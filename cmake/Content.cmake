# What is derived from content/ is built into <build>/content, which the game searches first.
set(KV_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(KV_DERIVED_CONTENT ${CMAKE_BINARY_DIR}/content)

# Programs find their content relative to themselves, so a checkout can be moved.
file(RELATIVE_PATH content_from_build ${CMAKE_BINARY_DIR} ${KV_CONTENT})
set_source_files_properties(src/engine/core/Resources.cpp PROPERTIES
    COMPILE_DEFINITIONS KV_CONTENT_FROM_BUILD="${content_from_build}"
    SKIP_PRECOMPILE_HEADERS ON)

add_custom_target(content ALL)

include(cmake/Tables.cmake)
include(cmake/Sounds.cmake)
include(cmake/Models.cmake)

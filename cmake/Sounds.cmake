# Every score and recipe of content/sounds becomes an OGG file of the same name.
set(render_sound ${PROJECT_SOURCE_DIR}/tools/sounds/render_sound.py)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${KV_CONTENT}
    ${KV_CONTENT}/sounds/*.abc ${KV_CONTENT}/sounds/*.sox)

foreach(source IN LISTS sound_sources)
    cmake_path(REPLACE_EXTENSION source .ogg OUTPUT_VARIABLE sound)
    add_custom_command(OUTPUT ${KV_DERIVED_CONTENT}/${sound}
        COMMAND ${PYTHON} ${render_sound} ${KV_CONTENT}/${source} ${KV_DERIVED_CONTENT}/${sound}
        DEPENDS ${render_sound} ${KV_CONTENT}/${source}
        COMMENT "Rendering ${sound}")
    list(APPEND sounds ${KV_DERIVED_CONTENT}/${sound})
endforeach()

add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(content sounds)

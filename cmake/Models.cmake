# Pictures of the models, for the interface to show as sprites.
add_executable(icons ${PROJECT_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(icons PRIVATE engine)
set_target_properties(icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The icons follow the models and the renderer, not every change to the engine that the tool links.
file(GLOB_RECURSE icon_inputs CONFIGURE_DEPENDS ${KV_CONTENT}/models/*.yaml ${PROJECT_SOURCE_DIR}/src/engine/render/*.cpp)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons.stamp
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:icons> ${KV_DERIVED_CONTENT}/sprites/models
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons.stamp
    DEPENDS ${icon_inputs} ${KV_CONTENT}/palette.yaml
    COMMENT "Rendering the models' icons"
    VERBATIM)
add_custom_target(model_icons DEPENDS ${CMAKE_BINARY_DIR}/icons.stamp)
add_dependencies(model_icons icons)
add_dependencies(content model_icons)

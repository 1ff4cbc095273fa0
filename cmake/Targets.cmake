# Sets `result` to every source file below the given folders, except for the entry points of programs.
function(kv_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of everything below FOLDERS. Components register themselves and are often reached only by name from a
# scene file, so programs link every object of it, referenced or not.
function(kv_library name)
    cmake_parse_arguments(ARG "" "PCH" "FOLDERS" ${ARGN})
    kv_sources(sources ${ARG_FOLDERS})
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARG_PCH)
        target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    endif()
endfunction()

# One of the programs of build/bin that run the game, and so need its content.
add_custom_target(programs)
function(kv_program name)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE KV_VERSION="${PROJECT_VERSION}")
    add_dependencies(${name} content)
    add_dependencies(programs ${name})
endfunction()

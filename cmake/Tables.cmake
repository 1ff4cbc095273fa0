# The data tables that are too long to write by hand. The short ones are in content/Data.
set(KV_TABLE_TOOLS ${PROJECT_SOURCE_DIR}/tools/tables)
set(KV_DERIVED_TABLES ${KV_DERIVED_CONTENT}/Data)

file(GLOB string_sources CONFIGURE_DEPENDS ${KV_CONTENT}/strings/*/*.csv)
add_custom_command(
    OUTPUT ${KV_DERIVED_TABLES}/string.csv
    COMMAND ${PYTHON} -B ${KV_TABLE_TOOLS}/string_table.py ${KV_CONTENT}/strings
            --output ${KV_DERIVED_TABLES}/string.csv
    DEPENDS ${KV_TABLE_TOOLS}/string_table.py ${string_sources}
    COMMENT "Joining the string table")

set(wave_tables stage.csv stage1k.csv boss.csv deziro.csv level.csv)
list(TRANSFORM wave_tables PREPEND ${KV_DERIVED_TABLES}/)
add_custom_command(
    OUTPUT ${wave_tables}
    COMMAND ${PYTHON} -B ${KV_TABLE_TOOLS}/wave_tables.py ${KV_DERIVED_TABLES}
    DEPENDS ${KV_TABLE_TOOLS}/wave_tables.py ${KV_TABLE_TOOLS}/campaign.py
    COMMENT "Generating the waves")

add_custom_target(tables DEPENDS ${KV_DERIVED_TABLES}/string.csv ${wave_tables})
add_dependencies(content tables)

# Every start of the game reads some 300,000 cells, which would slow each test and playtest of a debug build.
set_source_files_properties(src/framework/tables/JxCSVLoader.cpp PROPERTIES
    COMPILE_OPTIONS -O2
    SKIP_PRECOMPILE_HEADERS ON)

# The server does not read the game's content: what its settings may name is written into its source.
set(KV_SERVER_TABLES ${CMAKE_BINARY_DIR}/generated/backend/GameTables.cpp)
set(server_table_sources bullet.csv weapon.csv special.csv upgrade.csv commander.csv cannon.csv)
list(TRANSFORM server_table_sources PREPEND ${KV_CONTENT}/Data/)
add_custom_command(
    OUTPUT ${KV_SERVER_TABLES}
    COMMAND ${PYTHON} -B ${KV_TABLE_TOOLS}/server_tables.py ${KV_CONTENT}/Data ${KV_DERIVED_TABLES}/level.csv
            ${KV_CONTENT}/strings ${KV_DERIVED_TABLES}/stage.csv ${KV_DERIVED_TABLES}/stage1k.csv
            --output ${KV_SERVER_TABLES}
    DEPENDS ${KV_TABLE_TOOLS}/server_tables.py ${KV_TABLE_TOOLS}/string_table.py ${server_table_sources}
            ${KV_DERIVED_TABLES}/level.csv ${KV_DERIVED_TABLES}/stage.csv ${KV_DERIVED_TABLES}/stage1k.csv
            ${string_sources}
    COMMENT "Writing the tables that the server knows")
target_sources(backend PRIVATE ${KV_SERVER_TABLES})

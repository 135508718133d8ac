# Every source folder is one static library, named after its path: runtime/cad/dxf is
# runtime_cad_dxf. It says which folders it uses, and including any other fails the build.

# Generated fonts and plot styles lie beside the program as they do after installing.
set(SHEETWRIGHT_DATA_DIR ${PROJECT_BINARY_DIR}/share/sheetwright)

function(sheetwright_target_of folder result)
    string(REPLACE "/" "_" target ${folder})
    set(${result} ${target} PARENT_SCOPE)
endfunction()

# With CMAKE_UNITY_BUILD the sources of each folder are compiled as one, which reads the headers once
# and makes a build from nothing several times as fast. File-local names must differ within a folder.
function(sheetwright_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "in_${folder}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# sheetwright_library([USES folder...] [LIBRARIES third-party-target...])
#
# Makes the library of the current folder from every source below it, apart from Main.cpp and a
# subfolder "tools", whose programs run during the build.
# What a used folder uses may be included as well.
function(sheetwright_library)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    sheetwright_target_of(${folder} target)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)tools/|^Main.cpp$")
    add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp includes.checked)
    sheetwright_compile_by_folder(${target} ${sources})
    set_target_properties(${target} PROPERTIES USED_FOLDERS "${ARG_USES}")
    set_property(GLOBAL APPEND PROPERTY SHEETWRIGHT_FOLDERS ${folder})

    foreach(used ${ARG_USES})
        sheetwright_target_of(${used} usedTarget)
        target_link_libraries(${target} PUBLIC ${usedTarget})
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})

    add_custom_command(
        OUTPUT includes.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder}
                "-DALLOWED=$<TARGET_PROPERTY:${target},ALLOWED_FOLDERS>"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch includes.checked
        DEPENDS ${sources}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)
endfunction()

function(sheetwright_settle_allowed_folders)
    get_property(folders GLOBAL PROPERTY SHEETWRIGHT_FOLDERS)
    foreach(folder ${folders})
        set(allowed)
        set(pending ${folder})
        while(pending)
            list(POP_FRONT pending next)
            if(NOT next IN_LIST allowed)
                list(APPEND allowed ${next})
                sheetwright_target_of(${next} nextTarget)
                get_target_property(used ${nextTarget} USED_FOLDERS)
                list(APPEND pending ${used})
            endif()
        endwhile()
        sheetwright_target_of(${folder} target)
        list(JOIN allowed "|" allowed)
        set_target_properties(${target} PROPERTIES ALLOWED_FOLDERS "${allowed}")
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL sheetwright_settle_allowed_folders)

# A folder's objects do not wait for the libraries that it uses to be built.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

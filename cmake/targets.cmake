# Gives a target every source below FOLDERS, less those matching EXCLUDE, and the precompiled header.
function(freewheel_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE FOLDERS)
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

# One layer of the architecture. It can link only against what it lists, which keeps the arrows pointing one way.
function(freewheel_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "FOLDERS;PUBLIC;PRIVATE")
    add_library(${target} STATIC)
    freewheel_sources(${target} FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

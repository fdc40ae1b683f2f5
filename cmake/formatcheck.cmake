# format-check: every C++ file of the tree against the root .clang-format,
# changing none (the build fails on the first file that is not formatted).
find_program(VORNALY_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(VORNALY_CLANG_FORMAT)
    set(format_globs)
    foreach(dir src tests bench tools fuzz packaging)
        foreach(ext cpp h)
            list(APPEND format_globs ${PROJECT_SOURCE_DIR}/${dir}/*.${ext})
        endforeach()
    endforeach()
    file(GLOB_RECURSE format_files CONFIGURE_DEPENDS ${format_globs})
    add_custom_target(format-check
        COMMAND ${VORNALY_CLANG_FORMAT} --dry-run --Werror ${format_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the format of the C++ files"
        VERBATIM)
else()
    message(STATUS "format-check left out: it needs clang-format-14 (deps.sh)")
endif()

# Installs the build into a fresh prefix and checks that a distribution gets
# a program that starts, with its pack list, runtime pack and messages.
# Run with -DBUILD_DIR=<build tree> -DPREFIX=<empty folder>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(expected bin/tessary bin/BackendPacks.json share/tessary/backend-pack/cpu.zip)
    if(NOT EXISTS "${PREFIX}/${expected}")
        message(FATAL_ERROR "the install lacks ${expected}")
    endif()
endforeach()
file(GLOB catalogues "${PREFIX}/share/locale/*/LC_MESSAGES/*.mo")
if(NOT catalogues)
    message(FATAL_ERROR "the install lacks the system message catalogues")
endif()
execute_process(COMMAND "${PREFIX}/bin/tessary" --help
                RESULT_VARIABLE started OUTPUT_VARIABLE usage ERROR_VARIABLE errors)
if(NOT started EQUAL 0 OR NOT usage MATCHES "--headless")
    message(FATAL_ERROR "the installed program does not start: ${started} ${usage} ${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

# Runs PROGRAM into the folder DRAWN, which must then hold the same files as COMMITTED, byte for byte.

file(REMOVE_RECURSE "${DRAWN}")
execute_process(COMMAND "${PROGRAM}" "${DRAWN}" COMMAND_ERROR_IS_FATAL ANY)

file(GLOB drawn RELATIVE "${DRAWN}" "${DRAWN}/*.png")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.png")
set(names ${drawn} ${committed})
list(REMOVE_DUPLICATES names)

foreach(name IN LISTS names)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DRAWN}/${name}" "${COMMITTED}/${name}"
        RESULT_VARIABLE differs)
    if(differs)
        message(SEND_ERROR "${name} is not what the program draws: build the target redraw_artwork.")
    endif()
endforeach()

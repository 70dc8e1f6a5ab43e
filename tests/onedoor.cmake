# Every handler of the game is connected through Platform::ConnectHandler, the one door that
# stops the program-ending unwind before it reaches Qt. A plain connect() in the game's code
# would let it through, so none is allowed.
file(GLOB_RECURSE sources ${ROOT}/play/*.cpp ${ROOT}/play/*.h ${ROOT}/halloffame/*.cpp
     ${ROOT}/halloffame/*.h ${ROOT}/windows/*.cpp ${ROOT}/windows/*.h)
set(found "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "(^|[^A-Za-z_])connect[ ]*\\(")
    foreach(line ${lines})
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "connect() outside Platform::ConnectHandler:${found}")
endif()

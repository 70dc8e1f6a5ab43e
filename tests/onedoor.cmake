# Every way Qt calls into the game's code goes through the one door (Platform::RunHandler, or
# Platform::ConnectHandler for a signal), which stops the program-ending unwind before it reaches
# Qt. Qt calls in through connections and timers, and through the virtual functions it calls on
# the game's classes: event handlers (keyPressEvent, mousePressEvent, closeEvent, event,
# eventFilter, ...), a dialog's accept, reject and done, an accessible interface's doAction.
#
#   cmake -DROOT=<source folder> -P onedoor.cmake    checks the game's folders
#   cmake -DFILES=<file>... -P onedoor.cmake         checks those files
#
# A plain connect(), a timer's or a queued call's lambda, is not allowed at all. An override of
# such a function must run its body inside RunHandler, unless the comment just above it says
# "Runs no handler" and why: it pumps nothing and opens no window, so no unwind can pass it.
if(NOT FILES)
    file(GLOB_RECURSE FILES ${ROOT}/play/*.cpp ${ROOT}/play/*.h ${ROOT}/halloffame/*.cpp
         ${ROOT}/halloffame/*.h ${ROOT}/windows/*.cpp ${ROOT}/windows/*.h)
endif()

set(entry "[A-Za-z0-9_]*Event|event|eventFilter|doAction|accept|reject|done")
set(found "")
foreach(source ${FILES})
    file(READ ${source} text)
    # One list item per line: a semicolon would split a line in two, a lone bracket join two.
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(marked OFF)     # the comment above says "Runs no handler"
    set(inside "")      # the function whose body is being read
    set(depth 0)
    set(body "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ ]*//" AND
           line MATCHES "(^|[^A-Za-z_])(connect|singleShot|invokeMethod|callOnTimeout)[ ]*\\(")
            string(APPEND found "\n  ${source}:${number}: Qt calls in without the door: ${line}")
        endif()
        if(inside)
            string(APPEND body "${line}\n")
        else()
            if(line MATCHES "^[ ]*//")
                if(line MATCHES "Runs no handler")
                    set(marked ON)
                endif()
                continue()
            endif()
            # A definition: Class::name( at the start of a line in a source file, or an inline
            # override in a class.
            set(name "")
            if(line MATCHES "<semicolon>[ ]*$")
            elseif(line MATCHES "^[A-Za-z].*[A-Za-z0-9_]::(${entry})\\(")
                set(name "${CMAKE_MATCH_1}")
            elseif(line MATCHES "[ ](${entry})\\(.*\\).*override[ ]*({|$)")
                set(name "${CMAKE_MATCH_1}")
            endif()
            if(name)
                set(inside "${name}")
                set(start ${number})
                set(depth 0)
                set(opened OFF)
                set(body "${line}\n")
            else()
                set(marked OFF)
            endif()
        endif()
        if(inside)
            string(REGEX MATCHALL "{" opens "${line}")
            string(REGEX MATCHALL "}" closes "${line}")
            list(LENGTH opens o)
            list(LENGTH closes c)
            math(EXPR depth "${depth} + ${o} - ${c}")
            if(o GREATER 0)
                set(opened ON)
            endif()
            if(opened AND depth LESS_EQUAL 0)
                if(NOT marked AND NOT body MATCHES "RunHandler\\(")
                    string(APPEND found "\n  ${source}:${start}: ${inside}() runs outside "
                                        "RunHandler, and no comment above says it runs no handler")
                endif()
                set(inside "")
                set(marked OFF)
            endif()
        endif()
    endforeach()
endforeach()
if(found)
    string(REPLACE "<semicolon>" ";" found "${found}")
    string(REPLACE "<open>" "[" found "${found}")
    string(REPLACE "<close>" "]" found "${found}")
    message(FATAL_ERROR "Ways from Qt into the game that miss the one door:${found}")
endif()

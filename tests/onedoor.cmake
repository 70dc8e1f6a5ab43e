# Every way Qt calls into the game's code goes through the one door (Platform::RunHandler, or
# Platform::ConnectHandler for a signal), which stops the program-ending unwind before it reaches
# Qt. Qt calls in through connections and timers, and through the virtual functions it calls on
# the game's classes: event handlers (keyPressEvent, mousePressEvent, closeEvent, event,
# eventFilter, ...), a dialog's accept, reject and done, an accessible interface's doAction, a
# style's polish.
#
#   cmake -DROOT=<source folder> -P onedoor.cmake    checks the game's folders
#   cmake -DFILES=<file>... -P onedoor.cmake         checks those files
#
# A plain connect(), a timer's or a queued call's lambda, is not allowed at all, but in the door
# itself (desktop/handler.h). An override of such a function must run its body inside
# RunHandler, unless the comment just above it says "Runs no handler" and why: it pumps nothing
# and opens no window, so no unwind can pass it. A body so excused must not call a handler (a
# name such as Command1_Click or Form_Load), pump, or open a window.
if(NOT FILES)
    set(folders rules art look accessibility desktop controls halloffame windows play)
    set(globs "")
    foreach(folder IN LISTS folders)
        list(APPEND globs ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE FILES ${globs})
endif()

set(entry "[A-Za-z0-9_]*Event|event|eventFilter|doAction|accept|reject|done|polish")
# What runs a handler, or may end in the program-ending unwind: a handler by its name, a pump, a
# modal window.
set(runs "(^|[^A-Za-z0-9_])([A-Za-z0-9]+_[A-Z][a-z][A-Za-z0-9]*|Pump|Whoaa|processEvents|exec|ShowModal|InputBox|AskYesNo|Msg)[ ]*\\(")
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
    set(door OFF)
    if(source MATCHES "/desktop/handler\\.h$")
        set(door ON)
    endif()
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT door AND NOT line MATCHES "^[ ]*//" AND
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
                elseif(marked)
                    # Comments say nothing the body does.
                    string(REGEX REPLACE "//[^\n]*" "" code "${body}")
                    if(code MATCHES "${runs}")
                        string(APPEND found "\n  ${source}:${start}: ${inside}() says it runs no "
                                            "handler, yet calls ${CMAKE_MATCH_2}()")
                    endif()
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

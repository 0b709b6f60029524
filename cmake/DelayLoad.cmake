# Libraries a program loads only when it first calls into them, not when it
# starts: every library a Windows program imports is loaded and initialised
# before its first line runs, and some (the shell, the common dialogs, OLE)
# cost more than the program's own start.
#
#   mouse_delay_load(option shell32 comdlg32)
#
# MinGW: a delay-import library per system library, made with dlltool from
# the exports of MinGW's own import library and found under the usual name
# in a folder the target's linker searches first. MSVC: the linker's
# /DELAYLOAD.
function(mouse_delay_load target)
  if(MSVC)
    foreach(library ${ARGN})
      target_link_options(${target} PRIVATE "/DELAYLOAD:${library}.dll")
    endforeach()
    target_link_libraries(${target} PRIVATE delayimp)
    return()
  endif()
  if(NOT MINGW)
    return()
  endif()
  get_filename_component(tool_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
  find_program(MOUSE_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool HINTS ${tool_folder} REQUIRED)
  find_program(MOUSE_NM NAMES x86_64-w64-mingw32-nm nm HINTS ${tool_folder} REQUIRED)
  set(folder ${CMAKE_BINARY_DIR}/delay-load/${target})
  file(MAKE_DIRECTORY ${folder})
  foreach(library ${ARGN})
    set(delay_library ${folder}/lib${library}.a)
    if(NOT EXISTS ${delay_library})
      find_library(import_library_${library} NAMES lib${library}.a ${library} REQUIRED)
      execute_process(
        COMMAND ${MOUSE_NM} -g --defined-only ${import_library_${library}}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
      set(definition "LIBRARY ${library}.dll\nEXPORTS\n")
      foreach(import ${imports})
        string(REPLACE "I __imp_" "" name "${import}")
        string(APPEND definition "  ${name}\n")
      endforeach()
      file(WRITE ${folder}/${library}.def "${definition}")
      execute_process(
        COMMAND ${MOUSE_DLLTOOL} --input-def ${folder}/${library}.def --dllname ${library}.dll
                --output-delaylib ${delay_library}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
  # Every -l<library> of the target's link, its own or its libraries', finds
  # the delay-import library first.
  target_link_directories(${target} BEFORE PRIVATE ${folder})
endfunction()

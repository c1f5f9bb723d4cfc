# Fails when a file includes a header of a layer above its own. The layers,
# lowest first: each may include only its own folder and the folders before
# it, so that nothing below knows a page and no page knows the main window.
#   cmake -DROOT=<source dir> -P cmake/check_layers.cmake
set(LAYERS
  texts
  base
  config
  launcher/files
  launcher/graphics
  launcher/model
  launcher/win32/system
  launcher/win32/controls
  launcher/win32/pages
  launcher/win32/window
  launcher/win32)

# The layer of a path: the longest layer folder it lies in; -1 for none.
function(layer_of path out)
  set(best -1)
  set(best_length 0)
  set(index 0)
  foreach(layer IN LISTS LAYERS)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${layer}/" AND length GREATER best_length)
      set(best ${index})
      set(best_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS LAYERS)
  file(GLOB files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.inc)
  foreach(file IN LISTS files)
    layer_of(${file} own)
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
      layer_of(${target} used)
      if(used GREATER own)
        list(GET LAYERS ${own} from)
        list(GET LAYERS ${used} to)
        string(APPEND faults "  ${file} (${from}) includes ${target} (${to})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that run back up:\n${faults}")
endif()
message(STATUS "Every include runs down the layers.")

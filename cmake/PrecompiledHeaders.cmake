# SPDX-License-Identifier: MIT
# Precompiled headers. Most of a build's time went into reading the same Qt and C++ library
# headers again for every file. One set of them is compiled for each kind of target (plain
# C++, Qt Core, Qt Gui, Qt Widgets: cmake/precompiled/), and every library, program and
# test reuses the set of its kind. A file still includes what it uses: the fuzz build
# compiles model/ and files/ without them, and -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# builds everything without them.

set(_kumi16_pch ${CMAKE_CURRENT_LIST_DIR}/precompiled)

# The kinds, each with its headers and the Qt module its set is compiled against.
set(_kumi16_pch_kinds standard qtcore qtgui qtwidgets)
set(_kumi16_pch_standard_headers ${_kumi16_pch}/standard.h)
set(_kumi16_pch_qtcore_headers ${_kumi16_pch_standard_headers} ${_kumi16_pch}/qtcore.h)
set(_kumi16_pch_qtgui_headers ${_kumi16_pch_qtcore_headers} ${_kumi16_pch}/qtgui.h)
set(_kumi16_pch_qtwidgets_headers ${_kumi16_pch_qtgui_headers} ${_kumi16_pch}/qtwidgets.h)
set(_kumi16_pch_qtcore_module Qt6::Core)
set(_kumi16_pch_qtgui_module Qt6::Gui)
set(_kumi16_pch_qtwidgets_module Qt6::Widgets)

# The kind of a target: the richest Qt module whose headers it sees through what it links
# for compiling (a library linked only for linking, $<LINK_ONLY:...>, shows none).
function(_kumi16_pch_kind_of target result)
  set(kind 0)
  set(seen "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  while(pending)
    list(POP_FRONT pending item)
    if(NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    foreach(index RANGE 1 3)
      list(GET _kumi16_pch_kinds ${index} name)
      if(item STREQUAL "${_kumi16_pch_${name}_module}" AND index GREATER kind)
        set(kind ${index})
      endif()
    endforeach()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  list(GET _kumi16_pch_kinds ${kind} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# The targets defined in a folder and the folders below it.
function(_kumi16_targets_under folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    _kumi16_targets_under(${below} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# kumi16_precompile_headers(FOLDER...): every library and program compiled in these
# folders reuses the set of headers of its kind.
function(kumi16_precompile_headers)
  foreach(kind IN LISTS _kumi16_pch_kinds)
    add_library(kumi16_pch_${kind} OBJECT ${_kumi16_pch}/stub.cpp)
    if(_kumi16_pch_${kind}_module)
      target_link_libraries(kumi16_pch_${kind} PRIVATE ${_kumi16_pch_${kind}_module})
    endif()
    set_target_properties(kumi16_pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_precompile_headers(kumi16_pch_${kind} PRIVATE ${_kumi16_pch_${kind}_headers})
  endforeach()
  foreach(folder IN LISTS ARGN)
    _kumi16_targets_under(${PROJECT_SOURCE_DIR}/${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
        _kumi16_pch_kind_of(${target} kind)
        target_precompile_headers(${target} REUSE_FROM kumi16_pch_${kind})
      endif()
    endforeach()
  endforeach()
endfunction()

# Each module folder contributes every .cpp it holds, so adding a file needs no edit here.
# In the browser build a module's browser/ folder comes too, and a file there replaces the file of the
# same name in the module: engine/web/browser/WebClient.cpp stands in for engine/web/WebClient.cpp.
function(vantrek_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    if(EMSCRIPTEN)
      file(GLOB browser CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/browser/*.cpp")
      foreach(replacement IN LISTS browser)
        get_filename_component(name "${replacement}" NAME)
        list(REMOVE_ITEM found "${CMAKE_SOURCE_DIR}/${dir}/${name}")
      endforeach()
      list(APPEND found ${browser})
    endif()
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Components register themselves from static initialisers, so our libraries are
# linked whole: otherwise the linker would drop the unreferenced registrations. A shared library is
# loaded whole anyway, as long as the linker keeps it though the program names none of its symbols.
function(vantrek_link_whole target)
  foreach(lib IN LISTS ARGN)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      target_link_libraries(${target} PRIVATE ${lib})
      target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    else()
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
      # The same library may also arrive through another target's normal link; keep it whole there too.
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endif()
  endforeach()
endfunction()

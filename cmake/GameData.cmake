# The game's read-only data: each folder of it is named once, with where the build has it, by
# vantrek_data_folder(). That one line installs it as share/vantrek/<name> and lets a program of the build
# tree find it there (engine/device/GameData.h looks beside an installed program instead).
include(GNUInstallDirs)
set(VANTREK_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/vantrek")

# vantrek_data_folder(<name> <folder of the build> [install(DIRECTORY) options such as PATTERN ... EXCLUDE])
function(vantrek_data_folder name folder)
  set_property(GLOBAL APPEND PROPERTY VANTREK_DATA_FOLDERS "${name}" "${folder}")
  if(NOT EMSCRIPTEN)
    install(DIRECTORY "${folder}/" DESTINATION "${VANTREK_INSTALL_DATADIR}/${name}" COMPONENT game ${ARGN})
  endif()
endfunction()

# The places engine/device/GameData.cpp knows, written once every folder is named.
function(vantrek_write_game_data_paths)
  get_property(folders GLOBAL PROPERTY VANTREK_DATA_FOLDERS)
  set(table "")
  while(folders)
    list(POP_FRONT folders name folder)
    string(APPEND table "    {\"${name}\", R\"(${folder})\"},\n")
  endwhile()
  file(RELATIVE_PATH bin_to_data "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/vantrek")
  set(generated "${CMAKE_BINARY_DIR}/generated")
  file(CONFIGURE OUTPUT "${generated}/GameDataPaths.inc" @ONLY CONTENT
"// Written by cmake/GameData.cmake.
constexpr std::string_view kBuildTree = R\"(@CMAKE_BINARY_DIR@)\";
constexpr std::string_view kBinToData = R\"(@bin_to_data@)\";
constexpr std::string_view kConfiguredData = R\"(@CMAKE_INSTALL_FULL_DATADIR@/vantrek)\";
constexpr BuildTreeFolder kBuildTreeFolders[] = {
@table@};
")
  target_include_directories(vantrek_engine PRIVATE "${generated}")
endfunction()

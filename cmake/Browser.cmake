# The browser build: emscripten's compiler, the C libraries that scripts/web-libraries builds from Debian's
# source packages, and the header-only libraries taken from the host's /usr/include.
set(VANTREK_WEB_PREFIX "$ENV{HOME}/.cache/vantrek-web/current" CACHE PATH
    "Folder with the browser's libraries (printed by scripts/web-libraries)")
if(NOT EXISTS "${VANTREK_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in ${VANTREK_WEB_PREFIX}: run scripts/web-libraries")
endif()

# Exceptions are part of how the game reports bad content and failing hooks: keep them, the
# browser's own way. One thread: threads need cross-origin isolation headers most hosts cannot send.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# emscripten's platform has no whole-archive feature of its own; its linker knows the flag.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Header-only libraries from the host, through a folder that holds nothing else (never all of /usr/include).
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
file(CREATE_LINK /usr/include/nlohmann "${host_headers}/nlohmann" SYMBOLIC)
file(CREATE_LINK /usr/include/stb "${host_headers}/stb" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_headers}")
set(VANTREK_STB_INCLUDE "${host_headers}/stb")

# Archives by their path: "-lSDL2_mixer" would quietly become emscripten's own (missing) port.
function(vantrek_web_library name)
  add_library(web::${name} STATIC IMPORTED)
  set_target_properties(web::${name} PROPERTIES IMPORTED_LOCATION "${VANTREK_WEB_PREFIX}/lib/lib${name}.a")
  target_include_directories(web::${name} SYSTEM INTERFACE "${VANTREK_WEB_PREFIX}/include")
  target_link_libraries(web::${name} INTERFACE ${ARGN})
endfunction()
vantrek_web_library(sqlite3)
vantrek_web_library(pugixml)
vantrek_web_library(freetype)
vantrek_web_library(harfbuzz web::freetype)
vantrek_web_library(fribidi)
vantrek_web_library(SDL2)
vantrek_web_library(SDL2_ttf web::SDL2 web::harfbuzz web::freetype)
vantrek_web_library(SDL2_mixer web::SDL2)
target_include_directories(web::freetype SYSTEM INTERFACE "${VANTREK_WEB_PREFIX}/include/freetype2")
target_include_directories(web::harfbuzz SYSTEM INTERFACE "${VANTREK_WEB_PREFIX}/include/harfbuzz")
target_include_directories(web::fribidi SYSTEM INTERFACE "${VANTREK_WEB_PREFIX}/include/fribidi")
# SDL2's audio needs these JavaScript helpers kept, or sound fails once the page runs. They go through
# a file: their "$" would not survive the shell and Ninja unscathed.
set(sdl_helpers "${CMAKE_BINARY_DIR}/sdl-javascript-helpers.json")
file(WRITE "${sdl_helpers}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(web::SDL2 INTERFACE "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
                    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_helpers}")

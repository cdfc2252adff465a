# Debian packages from the tree (cpack -G DEB in the build folder): "vantrek", the game with its simulator
# and data, and "vantrek-servers", the score server and the room relay with their systemd units. Their
# library dependencies come from dpkg-shlibdeps; the fonts the game asks fontconfig for are named here.
set(CPACK_PACKAGE_NAME vantrek)
set(CPACK_PACKAGE_VENDOR "The Vantrek developers")
set(CPACK_PACKAGE_CONTACT "The Vantrek developers <maintainers@vantrek.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vantrek.invalid/")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
if(VANTREK_BUILD_SERVERS)
  list(APPEND CPACK_COMPONENTS_ALL servers)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME vantrek)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
# Each description's first line is the package's summary.
string(CONCAT CPACK_COMPONENT_GAME_DESCRIPTION
    "3D lane-running arcade game\n"
    "The runner races along three lanes through a city with a chaser close\n"
    "behind: change lane, jump, roll and ride a hoverboard, collect coins and\n"
    "power-ups, play missions and two-player online races. Comes with\n"
    "vantrek-sim, the game headless, driven by JSON lines.")

set(CPACK_DEBIAN_SERVERS_PACKAGE_NAME vantrek-servers)
set(CPACK_DEBIAN_SERVERS_PACKAGE_SECTION net)
string(CONCAT CPACK_COMPONENT_SERVERS_DESCRIPTION
    "score server and room relay of the Vantrek game\n"
    "vantrek-score keeps leaderboards, race counters, missions and challenges\n"
    "(SQLite or PostgreSQL); vantrek-relay relays two-player online races.\n"
    "Both come with hardened systemd units, not enabled on installation.")

include(CPack)

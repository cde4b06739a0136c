# Installing the game like any desktop program, and its Debian package
# (tools/package.sh runs cpack): the program in bin/, the content and the
# rendered sounds in share/grubbles/, a menu entry and the logo as its icon.
if(GRUBBLES_ONLY OR NOT TARGET grubbles)
  return()
endif()
include(GNUInstallDirs)

install(TARGETS grubbles RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound recipes stay behind: the game plays what the build rendered from them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/grubbles/assets
        PATTERN CMakeLists.txt EXCLUDE
        REGEX "/assets/sounds$" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/sounds DESTINATION ${CMAKE_INSTALL_DATADIR}/grubbles)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/grubbles.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is the logo on a square canvas, centred, as menus expect.
file(READ ${PROJECT_SOURCE_DIR}/assets/sprites/hud/game_logo.svg logo)
string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\" viewBox=\"0 0 [0-9]+ [0-9]+\"" logo_size "${logo}")
if(NOT logo_size)
  message(FATAL_ERROR "assets/sprites/hud/game_logo.svg: no width, height and viewBox to make the icon from")
endif()
set(logo_w ${CMAKE_MATCH_1})
set(logo_h ${CMAKE_MATCH_2})
set(side ${logo_w})
if(logo_h GREATER logo_w)
  set(side ${logo_h})
endif()
math(EXPR dx "(${logo_w} - ${side}) / 2")
math(EXPR dy "(${logo_h} - ${side}) / 2")
string(REPLACE "${logo_size}" "width=\"${side}\" height=\"${side}\" viewBox=\"${dx} ${dy} ${side} ${side}\"" icon "${logo}")
file(WRITE ${CMAKE_BINARY_DIR}/packaging/grubbles.svg "${icon}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/hud/game_logo.svg)
install(FILES ${CMAKE_BINARY_DIR}/packaging/grubbles.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grubbles)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Grubbles")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Top-down survival shooter: survive endless rounds of Grubbles")
set(CPACK_PACKAGE_DESCRIPTION "A single-player 2D top-down survival shooter. Pick a map and a difficulty, then
survive endless rounds of Grubbles: buy doors, weapons and upgrades with points, craft traps from scrap and
solve the map's puzzles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Grubbles developers <grubbles@localhost>")
# The libraries come from what the program links; the font is read from its Debian path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The sounds are mostly quiet samples: gzip packs them nearly as well as xz, far faster.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# The package carries the program without its debugging symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)

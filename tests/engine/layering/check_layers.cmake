# Checks the engine's layering: a file in an engine module may include only
# its own module and modules of lower tiers, never the game, and never spells
# the game's name; the game hands its names over in eng::GameSettings.
#   cmake -DSOURCE_DIR=src/engine -P check_layers.cmake
# Prints every offence and fails when there is one.
#
# Tiers, lowest first. A module may use any module of a lower tier.
set(tiers
  "core"
  "scene"
  "storage input physics render audio animation content services"
  "components"
  "effects lighting navigation sound ui"
  "dialogue console"
  "app")

set(tier 0)
foreach(line IN LISTS tiers)
  string(REPLACE " " ";" modules "${line}")
  foreach(m IN LISTS modules)
    set(tier_of_${m} ${tier})
  endforeach()
  math(EXPR tier "${tier} + 1")
endforeach()

set(offences "")
file(GLOB modules RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true ${SOURCE_DIR}/*)
list(SORT modules)
foreach(module IN LISTS modules)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${module})
    continue()
  endif()
  if(NOT DEFINED tier_of_${module})
    string(APPEND offences "no tier for module \"${module}\": add it to the tiers in check_layers.cmake\n")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(inc IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${inc}")
      if(path MATCHES "^game/")
        string(APPEND offences "${file} includes ${path}: the engine never includes the game\n")
      elseif(path MATCHES "^engine/([a-z_0-9]+)/")
        set(used ${CMAKE_MATCH_1})
        if(used STREQUAL module)
          continue()
        endif()
        if(NOT DEFINED tier_of_${used} OR NOT tier_of_${used} LESS tier_of_${module})
          string(APPEND offences "${file} includes ${path}: ${module} may use only lower tiers\n")
        endif()
      endif()
    endforeach()
    # The game's own name stays in the game (GRUBBLES_ macros are the build's).
    file(STRINGS ${SOURCE_DIR}/${file} named REGEX "Grubbles")
    if(named)
      string(APPEND offences "${file} names the game: take the name from GameSettings\n")
    endif()
  endforeach()
endforeach()

if(offences)
  message(NOTICE "${offences}")
  message(FATAL_ERROR "engine layering: a module depends upwards or names the game (above)")
endif()
message(STATUS "engine layering: every module depends downwards")

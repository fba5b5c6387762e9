# The digests of the sample level files, computed when the build is configured, so a level
# file changed without a rebuild is refused.
set(LEVEL_DIR "${CMAKE_SOURCE_DIR}/levels/games/sablewick")
set(DIGEST_LINES "")
foreach(n RANGE 11 24)
  set(f "${LEVEL_DIR}/level${n}.lua")
  if(EXISTS "${f}")
    file(SHA256 "${f}" d)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${f}")
  else()
    set(d "")
  endif()
  string(APPEND DIGEST_LINES "    \"${d}\",\n")
endforeach()
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
file(WRITE "${CMAKE_BINARY_DIR}/generated/LevelDigests.h.tmp"
  "#pragma once\n// Generated at configure time from levels/games/sablewick.\nnamespace shell {\ninline constexpr const char* kLevelDigests[14] = {\n${DIGEST_LINES}};\n}\n")
configure_file("${CMAKE_BINARY_DIR}/generated/LevelDigests.h.tmp" "${CMAKE_BINARY_DIR}/generated/LevelDigests.h" COPYONLY)

# Which unit test belongs to which test program (see the top-level CMakeLists.txt).
# A test goes to the lowest layer that holds everything it exercises; a new folder of
# tests is the game's unless it is listed here.
file(GLOB_RECURSE ALL_UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
list(FILTER ALL_UNIT_TESTS EXCLUDE REGEX ".*/tests/unit/(mains/.*|resources/PrefabFixtures\\.cpp)$")

# The engine's own layers.
set(ENGINE_TEST_SOURCES ${ALL_UNIT_TESTS})
list(FILTER ENGINE_TEST_SOURCES INCLUDE REGEX ".*/tests/unit/(core|tween|input|physics|render|anim|audio|platform|resources|scenario|ui)/.*")
# ... less the tests there of the game's pieces.
list(FILTER ENGINE_TEST_SOURCES EXCLUDE REGEX
  ".*/(GameSkeletonsTest|LevelSelectTest|PopupWinTest|WinPopupTest|RandomItemPickTest|CoinFlyTest|RevivePopupTest)\\.cpp$")

# The tooling: the app's samples and the level check's pieces.
set(CHECKS_TEST_SOURCES ${ALL_UNIT_TESTS})
list(FILTER CHECKS_TEST_SOURCES INCLUDE REGEX ".*/(PhysicsSampleTest|GallerySampleTest|SoundBoardSampleTest|SoundBoardTextTest|LevelContactSheetTest)\\.cpp$")
list(REMOVE_ITEM ENGINE_TEST_SOURCES ${CHECKS_TEST_SOURCES})

set(GAME_TEST_SOURCES ${ALL_UNIT_TESTS})
list(REMOVE_ITEM GAME_TEST_SOURCES ${ENGINE_TEST_SOURCES} ${CHECKS_TEST_SOURCES})

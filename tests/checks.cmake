# Checks beyond the unit tests and scenarios, included by the top-level CMakeLists.
add_test(NAME asset_lint COMMAND gloamreach --headless --assets ${CMAKE_SOURCE_DIR}/assets --lint-assets)
set_tests_properties(asset_lint PROPERTIES LABELS check TIMEOUT 300)

# Every shipped level must be won by its own hint paths, replayed through the pointer,
# and lose by each of its wrong paths; with no range that takes the special levels too.
add_test(NAME check_levels COMMAND gloamreach --headless --assets ${CMAKE_SOURCE_DIR}/assets --check-levels)
set_tests_properties(check_levels PROPERTIES LABELS check TIMEOUT 600)

# Every exit path ends clean under the sanitizers, and a clean quit leaves only the store.
add_test(NAME exit_paths COMMAND ${CMAKE_SOURCE_DIR}/tests/exit_paths.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets)
set_tests_properties(exit_paths PROPERTIES LABELS check TIMEOUT 300)

# The check's own wrong-path replay, on fixture levels made to trip it.
add_test(NAME check_levels_wrong_paths
  COMMAND ${CMAKE_SOURCE_DIR}/tests/check_levels_wrong_paths.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/resources/Levels)
set_tests_properties(check_levels_wrong_paths PROPERTIES LABELS check TIMEOUT 300)

# The special levels by name (S, S8, S2-S20) in the level tools: checked, refused, drawn.
add_test(NAME special_levels_cli
  COMMAND ${CMAKE_SOURCE_DIR}/tests/special_levels_cli.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets)
set_tests_properties(special_levels_cli PROPERTIES LABELS check TIMEOUT 300)

# --render-level: one level's picture, a contact sheet with a missing level, a refused range.
add_test(NAME render_level_sheet
  COMMAND ${CMAKE_SOURCE_DIR}/tests/render_level_sheet.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/resources/Levels)
set_tests_properties(render_level_sheet PROPERTIES LABELS check TIMEOUT 120)

# A coin purchase killed (SIGKILL) while the game takes it, before and after the coins
# are stored: the next start pays it out exactly once.
add_test(NAME store_kill_midway
  COMMAND ${CMAKE_SOURCE_DIR}/tests/store_kill_midway.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/kill)
set_tests_properties(store_kill_midway PROPERTIES LABELS check TIMEOUT 120)

# Two copies of the game on one data folder, each claiming the day's gift and buying
# coin packs: every coin paid is stored and the day is claimed once.
add_test(NAME economy_two_copies
  COMMAND ${CMAKE_SOURCE_DIR}/tests/economy_two_copies.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/copies/economy.json 4)
set_tests_properties(economy_two_copies PROPERTIES LABELS check TIMEOUT 300)

# A daily claim killed (SIGKILL) before and after it is stored: the next start finds
# the day claimed once and its gift given once.
add_test(NAME daily_kill_midway
  COMMAND ${CMAKE_SOURCE_DIR}/tests/daily_kill_midway.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/kill)
set_tests_properties(daily_kill_midway PROPERTIES LABELS check TIMEOUT 120)

# A room purchase (an item, a ride) killed (SIGKILL) once the item is written and
# before the coins are taken: the next start has the coins and not the item.
add_test(NAME room_kill_midway
  COMMAND ${CMAKE_SOURCE_DIR}/tests/room_kill_midway.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/tests/kill)
set_tests_properties(room_kill_midway PROPERTIES LABELS check TIMEOUT 120)

# The installed program (cmake --install into a fresh prefix) and the Debian package.
add_test(NAME install_run COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/install_run.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_run PROPERTIES LABELS check TIMEOUT 300)
add_test(NAME package_deb COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/package_deb.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_deb PROPERTIES LABELS check TIMEOUT 300)

# --record: a scripted session recorded, replayed to the same end, re-recorded the same.
add_test(NAME record_replay COMMAND ${CMAKE_SOURCE_DIR}/tests/record/record_replay.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets)
set_tests_properties(record_replay PROPERTIES LABELS check TIMEOUT 300)

# The level solver searches with the real game, which is too slow under the sanitizers:
# its checks run on the release build (./test.sh builds both).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME solver_shortcuts
    COMMAND ${CMAKE_SOURCE_DIR}/tests/solver_shortcuts.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
            ${CMAKE_SOURCE_DIR}/tests/resources/Levels/solver)
  set_tests_properties(solver_shortcuts PROPERTIES LABELS solver TIMEOUT 600)
  add_test(NAME solver_moving
    COMMAND ${CMAKE_SOURCE_DIR}/tests/solver_moving.sh $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets
            ${CMAKE_SOURCE_DIR}/tests/resources/Levels/solver_moving)
  set_tests_properties(solver_moving PROPERTIES LABELS solver TIMEOUT 600)
  # The gate, one test a level: no shortcut, the greedy player and the straight move
  # lose, every trap and mechanism matters, the random player rarely wins. Levels that
  # are not yet made again to pass it are listed in tests/solver_gate.cmake's pending set.
  include(${CMAKE_SOURCE_DIR}/tests/solver_gate.cmake)
endif()

# Remote configuration and cross-promotion against a real server on loopback (started
# and stopped by the test): values, a bad value alone, the kept copy, downloads once,
# cut, damaged and oversize downloads, refused addresses, a hidden frame.
find_program(PYTHON3 python3)
find_program(FFMPEG_CLI ffmpeg)
if(PYTHON3 AND FFMPEG_CLI)
  add_test(NAME remote_loopback
    COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tests/net/remote_loopback.py $<TARGET_FILE:gloamreach> ${CMAKE_SOURCE_DIR}/assets)
  set_tests_properties(remote_loopback PROPERTIES LABELS check TIMEOUT 600)
endif()

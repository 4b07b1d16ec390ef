# Levels held to the solver's gate in ./test.sh. A level joins the list when it has been
# made again to pass it; the others wait for their rework (assets/Levels/README.md).
# 29 is left out: its greedy player loses only by reaching again for a peg it holds.
set(GLOAM_GATED_LEVELS 1 2 3 4 5 6 10 13 14 15 16 17 18 19 20 21 22 23
  24 25 26 27 28 30 31 32 33 34 35 36
  37 38 39 40 41 42 43 44 45 46 47 48
  49 50 51 52 53 54 55 56 57 58 59 60
  61 62 63 64 65 66 67 68 69 70 71 72 73 74 75
  76 77 78 79 80 81 82 83 84 85 86 87 88 89 90
  91 92 93 94 95 96 97 98 99 100 101 102 103 104 105
  106 107 108 109 110 111 112 113 114 115 116 117 118 119 120)
foreach(level ${GLOAM_GATED_LEVELS})
  add_test(NAME solver_gate.level_${level}
    COMMAND gloamreach --headless --quiet --assets ${CMAKE_SOURCE_DIR}/assets --solve-levels ${level})
  set_tests_properties(solver_gate.level_${level} PROPERTIES LABELS solver TIMEOUT 900)
endforeach()

# The special levels the shop lists, held to the whole gate as they are played: as
# special levels, their camera following the body, a drop away from the pad offering a
# revive (tools/levels/special_levels.py writes them).
set(GLOAM_GATED_SPECIAL_LEVELS 2 5 8 12 14 20 127 136 142 163 167)
foreach(special ${GLOAM_GATED_SPECIAL_LEVELS})
  add_test(NAME solver_gate.special_${special}
    COMMAND gloamreach --headless --quiet --assets ${CMAKE_SOURCE_DIR}/assets --solve-levels S${special})
  set_tests_properties(solver_gate.special_${special} PROPERTIES LABELS solver TIMEOUT 900)
endforeach()

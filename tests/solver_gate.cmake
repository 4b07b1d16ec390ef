# Levels held to the solver's gate in ./test.sh. A level joins the list when it has been
# made again to pass it; the others wait for their rework (assets/Levels/README.md).
set(GLOAM_GATED_LEVELS 1 2 5 10 13 14 15 16 17 18 19 20 21 22 23
  24 25 26 27 28 31 34 35
  37 38 39 40 41 42 43 44 45 46 47 48
  49 51 55 57 59
  106 107 108 109 110 111 112 113 114 115 116 117 118 119 120)
foreach(level ${GLOAM_GATED_LEVELS})
  add_test(NAME solver_gate.level_${level}
    COMMAND gloamreach --headless --quiet --assets ${CMAKE_SOURCE_DIR}/assets --solve-levels ${level})
  set_tests_properties(solver_gate.level_${level} PROPERTIES LABELS solver TIMEOUT 900)
endforeach()

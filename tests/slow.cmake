# The long sweeps (every level's first board, the first boards played
# across the levels, ten thousand frames on one board, the memory over five
# thousand frames, three levels quit and resumed at many moments, each in four
# parts that run side by side, damaged saves of two levels each resumed and
# won) take about a third of the suite's time. They carry the label `slow`,
# so the edit-and-test loop can leave them out with `ctest -LE slow`; a plain
# `ctest` runs them with the rest. Read by CTest after the discovered tests
# (TEST_INCLUDE_FILES in CMakeLists.txt).
set_tests_properties(
  BoardScreenTest.EveryLevelsFirstBoardIsBuiltAndFilled
  RulesPlayTest.FirstBoardsAcrossTheLevelsPlayWithoutFault
  RulesPlayTest.TenThousandFramesOnOneBoardWithLinesGroupsAndBombs
  LongRun.MemoryStaysFlatOverFiveThousandFrames
  LevelResume.ADamagedSavedLevelIsRefusedAndPlayedAfresh
  PROPERTIES LABELS slow)

# A parameterised test is named with the value it runs on after its own name.
foreach(level 12 82 15)
  foreach(part 0 1 2 3)
    set_tests_properties(
      "Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level${level}part${part}  # GetParam() = level ${level} part ${part}"
      PROPERTIES LABELS slow)
  endforeach()
endforeach()

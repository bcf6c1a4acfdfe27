# The long sweeps (every level's first board, the first boards played
# across the levels, ten thousand frames on one board, the memory over five
# thousand frames, three levels quit and resumed at many moments, each in four
# parts that run side by side, damaged saves of two levels each resumed and
# won) take about a third of the suite's time. They
# carry the label `slow`, so the edit-and-test loop can leave them out with
# `ctest -LE slow`; a plain `ctest` runs them with the rest. Read by CTest
# after the discovered tests (TEST_INCLUDE_FILES in CMakeLists.txt).
set_tests_properties(
  BoardScreenTest.EveryLevelsFirstBoardIsBuiltAndFilled
  RulesPlayTest.FirstBoardsAcrossTheLevelsPlayWithoutFault
  RulesPlayTest.TenThousandFramesOnOneBoardWithLinesGroupsAndBombs
  LongRun.MemoryStaysFlatOverFiveThousandFrames
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level12part0
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level12part1
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level12part2
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level12part3
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level82part0
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level82part1
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level82part2
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level82part3
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level15part0
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level15part1
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level15part2
  Levels/LevelResumeSweep.SavesAtManyMomentsResumeAsSavedAndAreWon/level15part3
  LevelResume.ADamagedSavedLevelIsRefusedAndPlayedAfresh
  PROPERTIES LABELS slow)

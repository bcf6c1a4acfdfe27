# The four long sweeps (every level's first board, the first boards played
# across the levels, ten thousand frames on one board, the memory over five
# thousand frames) take about a quarter of the suite's time. They carry the
# label `slow`, so the edit-and-test loop can leave them out with
# `ctest -LE slow`; a plain `ctest` runs them with the rest. Read by CTest
# after the discovered tests (TEST_INCLUDE_FILES in CMakeLists.txt).
set_tests_properties(
  BoardScreenTest.EveryLevelsFirstBoardIsBuiltAndFilled
  RulesPlayTest.FirstBoardsAcrossTheLevelsPlayWithoutFault
  RulesPlayTest.TenThousandFramesOnOneBoardWithLinesGroupsAndBombs
  LongRun.MemoryStaysFlatOverFiveThousandFrames
  PROPERTIES LABELS slow)

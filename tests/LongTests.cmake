# Read by CTest after the discovered tests: the few tests that run for minutes under the sanitizers start
# first, so on a two-core machine they run beside the short ones instead of alone at the end. CTest keeps
# its own timings after a first run; this covers a fresh build directory (CI).
set_tests_properties(
  WorldScenario.TownTrafficRunsTenMinutesWithoutLeavingTheRoadsOrLockingUp
  AutopilotScenario.WinsTheStoryRainAndNightMissions
  StoryLevelScenario.StandingStillOnTheTimedLevelLoses
  TestTrack.EveryTruckStandsStillAndClimbsTheTwentyFivePercentRampFromRest
  WorldScenario.AITruckLapsTheTestTrackThreeTimesWithoutAReset
  PROPERTIES COST 1000)

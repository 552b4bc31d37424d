#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace taiga {

class Engine;

/// Runs the game from a command line: set-up, the frame loop (window or headless), the report.
class Runner {
 public:
  explicit Runner(CommandLine options);
  ~Runner();
  /// The process exit code: 0 fine, 1 a failure while running (bad content), 2 bad input files.
  int Run();

 private:
  std::string CheckOptions() const;
  int Validate();
  bool StartFirstScene();
  bool LoadInput();
  void Loop();
  void Spawn();
  bool ShouldStop() const;
  void WriteReport();
  void WriteRecording();

  CommandLine options_;
  std::unique_ptr<Engine> engine_;
  long long frames_ = 0;
  double wallSeconds_ = 0;
  double maxFrameMs_ = 0;
  std::vector<double> memorySamples_;  ///< MiB resident, one per sample period of run time
  bool failed_ = false;
  bool screenshotRequested_ = false;
};

}  // namespace taiga

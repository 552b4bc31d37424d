/*
 * Parses the arguments, exits with 2 when they are bad, and otherwise returns the runner's exit
 * code.
 */
#include <iostream>

#include "CommandLine.h"
#include "Runner.h"

int main(int argc, char** argv) {
  taiga::CommandLine options;
  std::string error;
  if (!taiga::ParseCommandLine(argc, argv, options, error)) {
    std::cerr << "taiga-haul: " << error << '\n';
    return 2;
  }
  taiga::Runner runner(std::move(options));
  return runner.Run();
}

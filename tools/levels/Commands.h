// The subcommands of corvel-levels. Each takes the arguments after its name and returns the exit
// code: 0 success, 1 a file or level problem, 2 bad arguments (usage printed).
#pragma once

#include <string>
#include <vector>

int RunCheck(const std::vector<std::string>& args);
int RunGenerate(const std::vector<std::string>& args);
int RunDaily(const std::vector<std::string>& args);
int RunSolve(const std::vector<std::string>& args);
int RunExplain(const std::vector<std::string>& args);
int RunProgress(const std::vector<std::string>& args);

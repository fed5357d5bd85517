// log: "log show --start '@EPOCH' --end '@EPOCH'" prints the world's scripted
// unified log: "unified_log" is a list of lines, each a text (shown in every
// window) or {"time": EPOCH, "text": ...} (shown when its time lies in the
// window), printed as "<UTC time> <text>" in the list's order.
#include <ctime>
#include <iostream>

#include "tool.h"

namespace {

bool parseEpoch(const std::string& text, long long& value) {
  if (text.size() < 2 || text[0] != '@') return false;
  try {
    size_t used = 0;
    value = std::stoll(text.substr(1), &used);
    return used == text.size() - 1;
  } catch (const std::exception&) {
    return false;
  }
}

std::string stamp(long long epoch) {
  const std::time_t t = static_cast<std::time_t>(epoch);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S.000000+0000", &parts);
  return text;
}

}  // namespace

int logMain(const Args& args) {
  if (args.empty() || args[0] != "show") return refuse("log", "only \"log show\" is simulated");
  long long start = 0, end = 0;
  bool hasStart = false, hasEnd = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if ((args[i] == "--start" || args[i] == "--end") && i + 1 < args.size()) {
      long long& value = args[i] == "--start" ? start : end;
      if (!parseEpoch(args[i + 1], value)) return refuse("log", "time '" + args[i + 1] + "' is not '@<seconds>'");
      (args[i] == "--start" ? hasStart : hasEnd) = true;
      ++i;
    } else {
      return refuse("log", "option " + args[i] + " is not simulated");
    }
  }
  World world;
  if (!world.load()) return 70;
  std::cout << "Timestamp                       Thread     Type        Activity             PID    TTL\n";
  for (const Json::Value& line : world.root()["unified_log"]) {
    if (line.isString()) {
      std::cout << stamp(hasStart ? start : 0) << " " << line.asString() << "\n";
      continue;
    }
    const long long time = line["time"].asInt64();
    if ((hasStart && time < start) || (hasEnd && time > end)) continue;
    std::cout << stamp(time) << " " << line["text"].asString() << "\n";
  }
  return 0;
}

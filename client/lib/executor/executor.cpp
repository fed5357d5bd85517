#include "executor/executor.h"

Executor::Executor() = default;
Executor::~Executor() = default;
CmdResult Executor::executeCmd(const std::string&, int, int, bool, bool) { return CmdResult(); }
std::pair<FILE*, FILE*> Executor::popen2(const std::string&, const std::string&, int& pid) {
  pid = -1;
  return {nullptr, nullptr};
}
void Executor::terminateProccess(int) {}
int Executor::getProcessResult(int) { return -1; }
bool Executor::isAbort() {
  std::lock_guard<std::mutex> lock(mutex_);
  return abort_;
}
void Executor::setAbort(bool abort) {
  std::lock_guard<std::mutex> lock(mutex_);
  abort_ = abort;
}
void Executor::init() { setAbort(false); }

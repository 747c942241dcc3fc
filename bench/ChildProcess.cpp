/*
 * Starts a program with fork and execv, collects its standard output through a pipe and reaps it
 * with wait4. Run blocks until the pipe is closed and the child has ended.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

std::string ChildProcess::Self() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return std::string();
  // readlink adds no terminator; the size passed above leaves room for this one.
  self[length] = '\0';
  return self;
}

bool ChildProcess::Run(const std::vector<std::string>& command,
                       std::string* output, struct rusage* usage) {
  if (output) output->clear();
  if (command.empty() || command[0].empty()) return false;
  std::vector<char*> args;
  for (const std::string& arg : command)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    const int out = output ? pipeEnds[1] : open("/dev/null", O_WRONLY);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv(args[0], args.data());
    _exit(127);
  }
  // While the parent held this write end open, the read loop below would never see end of file.
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return false;
  }
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    if (output) output->append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  struct rusage used;
  // Waiting only after the pipe is drained keeps a child with much output from blocking on a full
  // pipe.
  if (wait4(child, &status, 0, &used) != child) return false;
  if (usage) *usage = used;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

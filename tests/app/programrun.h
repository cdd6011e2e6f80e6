#pragma once

// The real program run from a test as a person runs it from a shell: its
// arguments as bytes (file names that are not UTF-8 included), in a folder of
// the test's, with settings, cache and runtime folders of the test's own, no
// display of any kind, and when asked a lowered limit or failing system
// calls. What it said, how it ended, and whether it ended at all.

#include "childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace vantorel::testing {

struct ProgramRun final {
    bool finished = false; // false: it was still running at the time limit, and was killed
    int status = -1;       // the exit status; -1 when a signal ended it
    int signal = 0;        // the signal that ended it, or 0
    std::string output;    // standard output
    std::string errors;    // standard error

    // The program's own lines on standard error ("zaduzir: ...", and the
    // usage line after a mistake), in order; whatever a library prints
    // there is left out.
    std::vector<std::string> OwnErrorLines() const
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < errors.size()) {
            std::size_t end = errors.find('\n', start);
            end = end == std::string::npos ? errors.size() : end;
            const std::string line = errors.substr(start, end - start);
            if (line.starts_with("zaduzir: ") || line.starts_with("usage: zaduzir ")) {
                lines.push_back(line);
            }
            start = end + 1;
        }
        return lines;
    }

    // How it ended, for a failure message.
    std::string Describe() const
    {
        const std::string how = !finished     ? "did not finish"
                                : signal != 0 ? "was killed by signal " + std::to_string(signal)
                                              : "exited with " + std::to_string(status);
        return "the program " + how + "; standard error:\n" + errors;
    }
};

struct ProgramConditions final {
    // A limit (RLIMIT_NOFILE, RLIMIT_AS) lowered to a value, when given.
    std::optional<std::pair<int, rlim_t>> limit;
    // System calls that fail or kill, through the whole run.
    std::vector<SystemCallRule> systemCalls;
    int timeoutSeconds = 120;
};

// Runs `command` (the program's path first, then its arguments, all as bytes)
// in `workingDirectory`. Settings, caches and the runtime folder go to
// folders made inside `settings`; DISPLAY and WAYLAND_DISPLAY are removed
// and QT_QPA_PLATFORM asks for X, so a program that wanted a display would
// fail rather than find one.
inline ProgramRun RunProgram(const std::vector<std::string>& command,
                             const std::filesystem::path& workingDirectory,
                             const std::filesystem::path& settings, const ProgramConditions& conditions = {})
{
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, fs::path>> folders = {{"HOME", settings / "home"},
                                                                   {"XDG_CONFIG_HOME", settings / "config"},
                                                                   {"XDG_CACHE_HOME", settings / "cache"},
                                                                   {"XDG_DATA_HOME", settings / "data"},
                                                                   {"XDG_RUNTIME_DIR", settings / "runtime"}};
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM";
        for (const auto& folder : folders) {
            replaced = replaced || name == folder.first;
        }
        if (!replaced) {
            environment.emplace_back(entry);
        }
    }
    for (const auto& [name, folder] : folders) {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        fs::permissions(folder, fs::perms::owner_all, ignored);
        environment.push_back(name + "=" + folder.string());
    }
    environment.emplace_back("QT_QPA_PLATFORM=xcb");

    // Everything the child needs is made before the fork: between fork and
    // exec it only calls the system.
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<sock_filter> filter;
    if (!conditions.systemCalls.empty()) {
        filter = SystemCallFilter(conditions.systemCalls);
    }
    const std::string directory = workingDirectory.string();

    ProgramRun run;
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0) {
        run.errors = "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        const int input = open("/dev/null", O_RDONLY);
        dup2(input, STDIN_FILENO);
        // Only what the program would get from a shell: no descriptor of the
        // test's counts against its limit.
        close_range(3, ~0U, 0);
        if (chdir(directory.c_str()) != 0) {
            _exit(126);
        }
        if (!conditions.systemCalls.empty() && !InstallSystemCallFilter(filter)) {
            _exit(126);
        }
        if (conditions.limit) {
            rlimit limit{};
            getrlimit(conditions.limit->first, &limit);
            limit.rlim_cur = conditions.limit->second;
            if (setrlimit(conditions.limit->first, &limit) != 0) {
                _exit(126);
            }
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (child < 0) {
        close(out[0]);
        close(err[0]);
        run.errors = "no fork";
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(conditions.timeoutSeconds);
    std::array<pollfd, 2> ends = {pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
    std::array<std::string*, 2> into = {&run.output, &run.errors};
    int openEnds = 2;
    bool late = false;
    while (openEnds > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        if (poll(ends.data(), ends.size(), static_cast<int>(left.count())) < 0) {
            continue;
        }
        for (std::size_t k = 0; k < ends.size(); ++k) {
            if (ends[k].fd < 0 || ends[k].revents == 0) {
                continue;
            }
            std::array<char, 4096> buffer{};
            const ssize_t n = read(ends[k].fd, buffer.data(), buffer.size());
            if (n > 0) {
                into[k]->append(buffer.data(), static_cast<std::size_t>(n));
            } else {
                close(ends[k].fd);
                ends[k].fd = -1;
                --openEnds;
            }
        }
    }
    if (late) {
        kill(child, SIGKILL);
    }
    for (const pollfd& end : ends) {
        if (end.fd >= 0) {
            close(end.fd);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.finished = !late;
    if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

} // namespace vantorel::testing

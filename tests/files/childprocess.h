#pragma once

// Child processes for the file tests: one that runs as another user, one in
// which chosen system calls fail or kill it, one with lowered limits. Whatever
// a child changes about itself dies with it.

#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantorel::testing {

constexpr uid_t kNobody = 65534;

// Runs `work` in a child process once `prepare` has made that process what
// the test needs, and gives back the text `work` returns; nothing when
// `prepare` could not, or when the child did not answer (it threw, or it was
// killed). The child's changes die with it.
inline std::optional<std::string> RunInChild(const std::function<bool()>& prepare,
                                             const std::function<std::string()>& work)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        // The child only answers: whatever happens, it never returns into
        // the test program, which would run on in it.
        close(pipeEnds[0]);
        std::string message;
        try {
            message = prepare() ? "+" + work() : "-";
        } catch (...) {
            _exit(1);
        }
        std::size_t written = 0;
        while (written < message.size()) {
            const ssize_t n = write(pipeEnds[1], message.data() + written, message.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string message;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
        message.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (message.empty() || message.front() != '+') {
        return std::nullopt;
    }
    return message.substr(1);
}

// Runs `work` in a child process as the unprivileged user nobody; nothing
// when this process cannot switch users. Root ignores file permissions, so
// this is how a test running as root sees what a normal user sees.
inline std::optional<std::string> RunAsNobody(const std::function<std::string()>& work)
{
    if (geteuid() != 0) {
        return std::nullopt;
    }
    return RunInChild(
        [] { return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0; }, work);
}

// What a system call filter does with one system call.
struct SystemCallRule final {
    long number;
    // SECCOMP_RET_ERRNO | an errno, or SECCOMP_RET_KILL_PROCESS.
    std::uint32_t action;
    // When not 0: only calls whose third argument (the flags of openat) has
    // all of these bits.
    std::uint32_t thirdArgumentBits = 0;
};

inline std::uint32_t FailWith(int error)
{
    return SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
}

// The filter program for `rules`; empty where this machine's system calls
// are not known here.
inline std::vector<sock_filter> SystemCallFilter(const std::vector<SystemCallRule>& rules)
{
#if defined(__x86_64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return {};
#endif
    constexpr std::uint32_t kNumber = offsetof(seccomp_data, nr);
    // The low half of the argument, on these little-endian machines.
    constexpr std::uint32_t kThirdArgument = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const SystemCallRule& rule : rules) {
        const auto number = static_cast<std::uint32_t>(rule.number);
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber));
        if (rule.thirdArgumentBits == 0) {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1));
        } else {
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 3));
            filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kThirdArgument));
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, rule.thirdArgumentBits, 0, 1));
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, rule.action));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return filter;
}

// Installs a filter that SystemCallFilter made for the rest of this process's
// life, and for the programs it then runs; false where the system allows no
// such filter. Allocates nothing, so that a child forked from a process with
// threads may call it.
inline bool InstallSystemCallFilter(std::vector<sock_filter>& filter)
{
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return !filter.empty() && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Installs `rules` for the rest of this process's life; false where the
// system allows no such filter.
inline bool FilterSystemCalls(const std::vector<SystemCallRule>& rules)
{
    std::vector<sock_filter> filter = SystemCallFilter(rules);
    return InstallSystemCallFilter(filter);
}

// Runs `work` in a child process in which every call of the system call
// `number` fails with an input/output error, as on a disk that fails; nothing
// where the system allows no such filter.
inline std::optional<std::string> RunWhereSystemCallFails(long number,
                                                          const std::function<std::string()>& work)
{
    return RunInChild([number] { return FilterSystemCalls({{number, FailWith(EIO)}}); }, work);
}

// Runs `work` in a child process that the system kills the moment it makes
// one of the system calls `numbers`, as a kill at that moment would. Gives
// whether it died there; nothing where the system allows no such filter.
inline std::optional<bool> KilledAtSystemCall(const std::vector<long>& numbers,
                                              const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        std::vector<SystemCallRule> rules;
        for (const long number : numbers) {
            rules.push_back({number, SECCOMP_RET_KILL_PROCESS});
        }
        if (!FilterSystemCalls(rules)) {
            _exit(2);
        }
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

// Runs `work` in a child process whose limit `resource` (RLIMIT_NOFILE,
// RLIMIT_AS) is what `limitFor` works out in the child, and gives back what
// `work` returns; the limit is lifted again before the answer is sent.
inline std::optional<std::string> RunWithLimit(int resource, const std::function<rlim_t()>& limitFor,
                                               const std::function<std::string()>& work)
{
    rlimit before{};
    return RunInChild(
        [resource, &limitFor, &before] {
            if (getrlimit(resource, &before) != 0) {
                return false;
            }
            rlimit limited = before;
            limited.rlim_cur = limitFor();
            return setrlimit(resource, &limited) == 0;
        },
        [resource, &work, &before] {
            std::string answer = work();
            setrlimit(resource, &before);
            return answer;
        });
}

} // namespace vantorel::testing

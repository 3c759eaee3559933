#include "ForkedPlays.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace levelcheck {

static_assert(std::is_trivially_copyable_v<PlayResult>);

namespace {

bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t sent = 0;
    while (sent < size) {
        ssize_t n = write(fd, bytes + sent, size - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

size_t readAll(int fd, void* data, size_t size) {
    char* bytes = static_cast<char*>(data);
    size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    return got;
}

bool exitedCleanly(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fork copies one page table entry for every page this process has mapped; memory mapped in huge
// pages needs one entry for 512 pages. The heap and the large blocks of memory are put in huge pages
// where the system offers them (nothing changes where it does not).
void mapHugePages() {
    // MADV_COLLAPSE of Linux 6.1, which older C library headers lack; older systems refuse it.
    constexpr int COLLAPSE = 25;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    constexpr unsigned long HUGE_PAGE = 2ul << 20;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0, to = 0;
        char perms[8] = {};
        int path = 0;
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &from, &to, perms, &path) < 3) continue;
        const bool anonymous = line[path] == '\n' || line[path] == 0 || std::strncmp(line + path, "[heap]", 6) == 0;
        if (!anonymous || perms[0] != 'r' || perms[1] != 'w') continue;
        from = (from + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
        to &= ~(HUGE_PAGE - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, COLLAPSE);
    }
    std::fclose(maps);
}

} // namespace

ForkedPlays::ForkedPlays(battle_sim::BattleSim& sim, int jobs) : _sim(sim), _jobs(jobs < 1 ? 1 : jobs) {}

// Forks one child that makes `count` results and hands them back; all of them stay unbuilt when the
// child fails.
std::vector<PlayResult> ForkedPlays::inChild(size_t count, const std::function<std::vector<PlayResult>()>& make) {
    std::vector<PlayResult> results(count);
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("level_check: pipe");
        return results;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("level_check: fork");
        close(fds[0]);
        close(fds[1]);
        return results;
    }
    if (pid == 0) {
        close(fds[0]);
        std::vector<PlayResult> mine = make();
        mine.resize(count);
        _exit(writeAll(fds[1], mine.data(), count * sizeof(PlayResult)) ? 0 : 1);
    }
    close(fds[1]);
    // Read while the child writes: its results can be more than a pipe holds.
    const size_t got = readAll(fds[0], results.data(), count * sizeof(PlayResult));
    close(fds[0]);
    if (!exitedCleanly(pid) || got != count * sizeof(PlayResult)) results.assign(count, PlayResult{});
    return results;
}

std::vector<PlayResult> ForkedPlays::forkEach(size_t count, int jobs, const std::function<PlayResult(size_t)>& play) {
    // A fork holds the page tables of the process it copies, so forks from one process go one at a
    // time: the plays are dealt to workers, each a copy of this process forking its own children.
    std::vector<PlayResult> results(count);
    const size_t workers = std::min(count, size_t(jobs));
    std::vector<std::pair<pid_t, int>> started;
    std::fflush(nullptr);
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("level_check: pipe");
            break;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("level_check: fork");
            close(fds[0]);
            close(fds[1]);
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            for (const auto& [other, fd] : started) close(fd);
            for (size_t i = w; i < count; i += workers) {
                const PlayResult r = inChild(1, [&] { return std::vector<PlayResult>{play(i)}; }).front();
                if (!writeAll(fds[1], &i, sizeof i) || !writeAll(fds[1], &r, sizeof r)) _exit(1);
            }
            _exit(0);
        }
        close(fds[1]);
        started.push_back({pid, fds[0]});
    }
    // A worker waits while its pipe is full, so each is read to its end before the next.
    for (const auto& [pid, fd] : started) {
        for (;;) {
            size_t index = 0;
            PlayResult r;
            if (readAll(fd, &index, sizeof index) != sizeof index || readAll(fd, &r, sizeof r) != sizeof r) break;
            if (index < count) results[index] = r;
        }
        close(fd);
        exitedCleanly(pid);
    }
    return results;
}

std::vector<PlayResult> ForkedPlays::run(const std::vector<Play>& plays) {
    _played += plays.size();
    return forkEach(plays.size(), _jobs, [&](size_t i) { return TurnPlayer::play(_sim, plays[i].level, plays[i].shots); });
}

std::vector<PlayResult> ForkedPlays::runAfter(const std::string& level, const std::vector<PlannedShot>& first,
                                              const std::vector<PlannedShot>& lasts) {
    _played += lasts.size();
    return inChild(lasts.size(), [&] {
        TurnPlayer player(_sim);
        if (!player.begin(level)) return std::vector<PlayResult>(lasts.size());
        for (const PlannedShot& shot : first) player.take(shot, true);
        if (player.over()) return std::vector<PlayResult>(lasts.size(), player.result());
        // Every page this process maps is copied into the page tables of each child it forks:
        // hand back what the level's build freed first.
        malloc_trim(0);
        mapHugePages();
        return forkEach(lasts.size(), _jobs, [&](size_t i) {
            player.take(lasts[i], false);
            return player.result();
        });
    });
}

} // namespace levelcheck

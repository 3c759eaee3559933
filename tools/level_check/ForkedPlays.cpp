#include "ForkedPlays.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <poll.h>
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

void ForkedPlays::compactForForks() {
    malloc_trim(0);
    mapHugePages();
}

// Forks one child that makes at most `count` results and hands them back; `count` results that were
// never built when the child fails.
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
        const size_t made = std::min(count, mine.size());
        _exit(writeAll(fds[1], &made, sizeof made) && writeAll(fds[1], mine.data(), made * sizeof(PlayResult)) ? 0 : 1);
    }
    close(fds[1]);
    // Read while the child writes: its results can be more than a pipe holds.
    size_t made = 0;
    bool whole = readAll(fds[0], &made, sizeof made) == sizeof made && made <= count;
    if (whole) {
        results.resize(made);
        whole = readAll(fds[0], results.data(), made * sizeof(PlayResult)) == made * sizeof(PlayResult);
    }
    close(fds[0]);
    if (!exitedCleanly(pid) || !whole) results.assign(count, PlayResult{});
    return results;
}

void ForkedPlays::inLanes(size_t count, int lanes, size_t size, const std::function<void(size_t, void*)>& work, char* out) {
    // A fork holds the page tables of the process it copies, so forks from one process go one at a
    // time: the work is dealt to lanes, each a copy of this process doing its share in turn.
    const size_t workers = std::min(count, size_t(std::max(lanes, 1)));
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
            std::vector<char> done(size);
            for (size_t i = w; i < count; i += workers) {
                work(i, done.data());
                if (!writeAll(fds[1], &i, sizeof i) || !writeAll(fds[1], done.data(), size)) _exit(1);
            }
            _exit(0);
        }
        close(fds[1]);
        started.push_back({pid, fds[0]});
    }
    // A lane waits while its pipe is full: whichever has a result ready is read, until every lane ended.
    std::vector<char> got(size);
    std::vector<pollfd> reading;
    for (const auto& [pid, fd] : started) reading.push_back({fd, POLLIN, 0});
    while (!reading.empty()) {
        if (poll(reading.data(), reading.size(), -1) < 0) {
            if (errno == EINTR) continue;
            std::perror("level_check: poll");
            for (const pollfd& lane : reading) close(lane.fd);
            break;
        }
        for (size_t k = reading.size(); k-- > 0;) {
            if (!reading[k].revents) continue;
            size_t index = 0;
            if (readAll(reading[k].fd, &index, sizeof index) == sizeof index && readAll(reading[k].fd, got.data(), size) == size) {
                if (index < count) std::memcpy(out + index * size, got.data(), size);
                continue;
            }
            close(reading[k].fd);
            reading.erase(reading.begin() + long(k));
        }
    }
    for (const auto& [pid, fd] : started) exitedCleanly(pid);
}

std::vector<PlayResult> ForkedPlays::forkEach(size_t count, int jobs, const std::function<PlayResult(size_t)>& play) {
    return sideBySide<PlayResult>(count, jobs, [&](size_t i) { return inChild(1, [&] { return std::vector<PlayResult>{play(i)}; }).front(); });
}

std::vector<PlayResult> ForkedPlays::run(const std::vector<Play>& plays) {
    _played += plays.size();
    return forkEach(plays.size(), _jobs, [&](size_t i) { return TurnPlayer::play(_sim, plays[i].level, plays[i].shots); });
}

std::vector<PlayResult> ForkedPlays::runAfter(const std::string& level, const std::vector<PlannedShot>& first,
                                              const std::vector<PlannedShot>& lasts) {
    return runRounds(level, first, lasts, lasts.size(), false);
}

std::vector<PlayResult> ForkedPlays::runRounds(const std::string& level, const std::vector<PlannedShot>& first,
                                               const std::vector<PlannedShot>& lasts, size_t round, bool untilWon) {
    round = std::max<size_t>(round, 1);
    auto results = inChild(lasts.size(), [&] {
        TurnPlayer player(_sim);
        if (!player.begin(level)) return std::vector<PlayResult>(lasts.size());
        for (const PlannedShot& shot : first) player.take(shot, true);
        if (player.over()) return std::vector<PlayResult>(lasts.size(), player.result());
        // Hand back what the level's build freed before forking a child per shot.
        compactForForks();
        std::vector<PlayResult> played;
        for (size_t from = 0; from < lasts.size(); from += round) {
            const size_t count = std::min(round, lasts.size() - from);
            const auto some = forkEach(count, _jobs, [&](size_t i) {
                player.take(lasts[from + i], false);
                return player.result();
            });
            played.insert(played.end(), some.begin(), some.end());
            if (untilWon && std::any_of(some.begin(), some.end(), [](const PlayResult& r) { return r.won; })) break;
        }
        return played;
    });
    _played += results.size();
    return results;
}

} // namespace levelcheck

#pragma once

// Kills a writer with SIGKILL at random moments, over and over, for tests of what a kill leaves on disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace killtest {

/// Tells the parent that the child is about to start one more write.
using Announce = std::function<void()>;

/// `kills` times: forks a child that runs `writer` (which loops forever, calling `announce` before each
/// write), waits for one to three announcements, lets the child go on for a random stretch of work (no
/// sleep: a spin of random length, so the kill lands anywhere in a write), kills it with SIGKILL and calls
/// `afterKill` to look at what it left. `seed` makes the run repeatable as far as the scheduler allows.
inline void killRepeatedly(int kills, unsigned seed, const std::function<void(const Announce&)>& writer,
                           const std::function<void()>& afterKill) {
    std::mt19937 random(seed);
    for (int i = 0; i < kills && !::testing::Test::HasFatalFailure(); ++i) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            const int out = pipeEnds[1];
            writer([out] {
                const char tick = 1;
                if (::write(out, &tick, 1) != 1) ::_exit(5);
            });
            ::_exit(3); // the writer never returns
        }
        ::close(pipeEnds[1]);
        const int announcements = 1 + static_cast<int>(random() % 3);
        bool alive = true;
        for (int a = 0; a < announcements && alive; ++a) {
            char tick;
            alive = ::read(pipeEnds[0], &tick, 1) == 1;
        }
        const unsigned long spin = random() % 4000000;
        for (volatile unsigned long n = 0; n < spin; n = n + 1) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(alive) << "the writer stopped before it was killed (exit status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        afterKill();
    }
}

} // namespace killtest

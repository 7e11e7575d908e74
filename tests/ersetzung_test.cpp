// Replacing files whole: the leftovers of runs that ended during a save.
#include "platform/ersetzung.h"

#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended.
std::string beendeterProzess() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return std::to_string(kind);
}

} // namespace

// Many files replaced in one folder read it once, ahead: each replacement
// removes the leftovers of its own target that the reading found, and what
// appears after it is left to the next run (which reads the folder again).
TEST(Ersetzung, AFolderReadAheadServesEveryReplacementInIt) {
    TTestVerzeichnis dir;
    const std::string tot = beendeterProzess(), lebt = std::to_string(::getppid());
    schreibeBytes(dir / (".a.svg." + tot + "-0.tmp"), "halb");
    schreibeBytes(dir / (".a.svg." + lebt + "-0.tmp"), "laeuft");
    schreibeBytes(dir / (".b.svg." + tot + "-3.tmp"), "halb");
    {
        const TVerwaisteVorab vorab(dir.pfad().string() + "/");
        schreibeBytes(dir / (".c.svg." + tot + "-0.tmp"), "danach");
        ASSERT_TRUE(ersetzeDatei(dir / "a.svg", "A"));
        EXPECT_FALSE(std::filesystem::exists(dir / (".a.svg." + tot + "-0.tmp")));
        EXPECT_TRUE(std::filesystem::exists(dir / (".a.svg." + lebt + "-0.tmp")));
        EXPECT_TRUE(std::filesystem::exists(dir / (".b.svg." + tot + "-3.tmp")));
        ASSERT_TRUE(ersetzeDatei(dir / "b.svg", "B"));
        EXPECT_FALSE(std::filesystem::exists(dir / (".b.svg." + tot + "-3.tmp")));
        ASSERT_TRUE(ersetzeDatei(dir / "c.svg", "C"));
        EXPECT_TRUE(std::filesystem::exists(dir / (".c.svg." + tot + "-0.tmp")));
    }
    ASSERT_TRUE(ersetzeDatei(dir / "c.svg", "C"));
    EXPECT_FALSE(std::filesystem::exists(dir / (".c.svg." + tot + "-0.tmp")));
    EXPECT_EQ(liesBytes(dir / "a.svg"), "A");
}

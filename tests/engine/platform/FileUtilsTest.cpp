/*
 * Runs FileUtils against real files in temporary folders, from name lookup and listing to default
 * paths and atomic writes. The fixture gives the shared singleton a fresh root and no search paths
 * before a test, then puts the saved ones back. A typical test writes its files, sets the paths
 * and compares full path strings, which works because a temporary folder's path ends in a slash.
 * Where a logged failure is expected, a LogCapture opened before the call counts its lines.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"

using namespace engine;
using engine::test::TempDir;

namespace {

bool isDir(const std::string& path) {
    struct stat st;
    // stat() follows links, so a link to a folder counts as one, and a path it cannot reach gives
    // false before st is read.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied before the change, because setenv() may invalidate the pointer
        // getenv() gave. A variable that was unset leaves old_ empty, so the destructor unsets it
        // again instead of leaving an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The singleton is shared by every test in the program: each test gets a fresh root and its settings back.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        savedRoot_ = files_->getResourceRoot();
        savedPaths_ = files_->getSearchPaths();
        files_->setResourceRoot(dir_.path());
        files_->setSearchPaths({});
    }
    void TearDown() override {
        files_->setResourceRoot(savedRoot_);
        files_->setSearchPaths(savedPaths_);
        files_->setWritablePath("");
    }

    TempDir dir_;
    FileUtils* files_ = FileUtils::getInstance();
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

} // namespace

TEST_F(FileUtilsTest, ResolvesThroughSearchPathsInOrderThenRoot) {
    TempDir outside;
    const std::string& root = dir_.path();
    dir_.write("hd/a.png", "hd");
    dir_.write("sd/a.png", "sd");
    dir_.write("sd/b.png", "sd");
    dir_.write("a.png", "root");
    dir_.write("c.png", "root");
    dir_.makeDirectory("sd/c.png"); // a folder never stands in for a file
    std::string absolute = outside.write("x.png", "outside");

    struct Case {
        std::vector<std::string> paths;
        std::string name;
        std::string expected;
    };
    // For c.png, hd has no entry and sd has only a folder, so the search reaches the root. A
    // search path that is absolute, such as the outside folder, is used without the root in front,
    // and an absolute name needs no search path.
    const Case cases[] = {
        {{"hd", "sd"}, "a.png", root + "hd/a.png"},
        {{"sd", "hd"}, "a.png", root + "sd/a.png"},
        {{"hd/", "sd/"}, "b.png", root + "sd/b.png"},
        {{"hd", "sd"}, "c.png", root + "c.png"},
        {{}, "a.png", root + "a.png"},
        {{"hd", "sd"}, "missing.png", ""},
        {{"hd", "sd"}, "", ""},
        {{"hd", outside.path()}, "x.png", absolute},
        {{"hd", "sd"}, absolute, absolute},
        {{"hd", "sd"}, outside.path() + "missing.png", ""},
    };
    for (const Case& c : cases) {
        files_->setSearchPaths(c.paths);
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected) << "name " << c.name;
        EXPECT_EQ(files_->isFileExist(c.name), !c.expected.empty()) << "name " << c.name;
    }
    files_->setSearchPaths({"hd", "sd"});
    EXPECT_EQ(files_->fullPathForDirectory("c.png"), root + "sd/c.png/");
    EXPECT_TRUE(files_->isDirectoryExist("hd"));
    EXPECT_FALSE(files_->isDirectoryExist("a.png"));
}

TEST_F(FileUtilsTest, CachedResultsFollowPathAndRootChanges) {
    TempDir otherRoot;
    dir_.write("hd/a.png", "hd");
    dir_.write("sd/a.png", "sd");
    otherRoot.write("sd/a.png", "other");

    files_->setSearchPaths({"hd", "sd"});
    // This lookup fills the cache with hd/a.png; the path change below must drop that answer, or
    // the next lookup would return a stale path.
    EXPECT_EQ(files_->fullPathForFilename("a.png"), dir_.path() + "hd/a.png");
    files_->setSearchPaths({"sd"});
    EXPECT_EQ(files_->fullPathForFilename("a.png"), dir_.path() + "sd/a.png");
    // With true the path goes to the front: {sd/} becomes {hd/, sd/}, with the slash added.
    files_->addSearchPath("hd", true);
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{"hd/", "sd/"}));
    EXPECT_EQ(files_->fullPathForFilename("a.png"), dir_.path() + "hd/a.png");
    files_->setResourceRoot(otherRoot.path());
    EXPECT_EQ(files_->fullPathForFilename("a.png"), otherRoot.path() + "sd/a.png");

    // A miss is not remembered: a file written later (a download, a save) is found.
    EXPECT_EQ(files_->fullPathForFilename("late.png"), "");
    otherRoot.write("late.png", "new");
    EXPECT_EQ(files_->fullPathForFilename("late.png"), otherRoot.path() + "late.png");
}

TEST_F(FileUtilsTest, ListFilesGivesSortedRegularFilesOfTheFirstFolderFound) {
    // hd has no skins folder, so sd/skins is the first one found and the root's skins is not
    // merged in. Of its entries, sub and pipe drop out as they are no regular files, while
    // link.txt stays because its target is one. Order is by byte value, so C (67) comes before a
    // (97).
    dir_.write("sd/skins/b.txt", "");
    dir_.write("sd/skins/a.txt", "");
    dir_.write("sd/skins/C.txt", "");
    dir_.write("sd/skins/sub/inner.txt", "");
    ASSERT_EQ(::mkfifo((dir_.path() + "sd/skins/pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink((dir_.path() + "sd/skins/a.txt").c_str(), (dir_.path() + "sd/skins/link.txt").c_str()), 0);
    dir_.write("skins/root-only.txt", "");
    dir_.write("hd/other.txt", "");

    files_->setSearchPaths({"hd", "sd"});
    EXPECT_EQ(files_->listFiles("skins"), (std::vector<std::string>{"C.txt", "a.txt", "b.txt", "link.txt"}));
    EXPECT_EQ(files_->listFiles("skins/"), files_->listFiles("skins"));
    EXPECT_EQ(files_->listFiles(dir_.path() + "skins"), std::vector<std::string>{"root-only.txt"});
    EXPECT_TRUE(files_->listFiles("no-such-folder").empty());
}

TEST_F(FileUtilsTest, Utf8NamesWithBlanksWorkUnchanged) {
    const std::string folder = "皮肤 套装";
    const std::string name = "连衣裙 红色.plist";
    std::string full = dir_.write("sd/" + folder + "/" + name,
                                  "<plist><dict><key>名字</key><string>小红 裙</string></dict></plist>");
    files_->setSearchPaths({"sd"});

    EXPECT_EQ(files_->fullPathForFilename(folder + "/" + name), full);
    EXPECT_EQ(files_->listFiles(folder), std::vector<std::string>{name});
    ValueMap map = files_->getValueMapFromFile(folder + "/" + name);
    EXPECT_EQ(map["名字"].asString(), "小红 裙");
}

TEST_F(FileUtilsTest, ReadsBytesExactlyAndLogsOneLineForAMissingFile) {
    // The length is given because a plain literal would end at the zero byte: a, 0, b, CR, LF and
    // 0xff make 6.
    const std::string bytes("a\0b\r\n\xff", 6);
    dir_.write("bin.dat", bytes);
    EXPECT_EQ(files_->getStringFromFile("bin.dat"), bytes);
    EXPECT_EQ(files_->getDataFromFile("bin.dat"), std::vector<unsigned char>(bytes.begin(), bytes.end()));

    LogCapture capture;
    EXPECT_TRUE(files_->getDataFromFile("gone/nope.png").empty());
    EXPECT_TRUE(files_->getStringFromFile("gone/nope.png").empty());
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].tag, "file");
    EXPECT_EQ(capture.count("gone/nope.png"), 2);
}

TEST_F(FileUtilsTest, DefaultRootFallsBackToGameAssetsThenWorkingDirectory) {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    std::string exePath(exe, static_cast<size_t>(n));
    if (isDir(exePath.substr(0, exePath.rfind('/') + 1) + "assets"))
        GTEST_SKIP() << "an assets folder beside the test program takes precedence";

    {
        // The block ends this override before the next one starts, so the variable is back at its
        // outside value when the second ScopedEnv saves it.
        ScopedEnv env("GAME_ASSETS", dir_.path().c_str());
        files_->setResourceRoot("");
        EXPECT_EQ(files_->getResourceRoot(), dir_.path());
    }
    ScopedEnv env("GAME_ASSETS", nullptr);
    files_->setResourceRoot("");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(files_->getResourceRoot(), std::string(cwd) + "/");
}

TEST_F(FileUtilsTest, WritablePathIsMadeOnFirstUse) {
    // Neither deep nor er exists yet, and the path has no closing slash; the getter makes both
    // levels and answers with the slash.
    files_->setWritablePath(dir_.path() + "deep/er");
    EXPECT_EQ(files_->getWritablePath(), dir_.path() + "deep/er/");
    EXPECT_TRUE(isDir(dir_.path() + "deep/er"));

    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // In the first row both variables are set and XDG_DATA_HOME wins; in the second it is unset,
    // so the path is built under HOME.
    const Case cases[] = {
        {"xdg", "home", dir_.path() + "xdg/fashion-game/"},
        {nullptr, "home", dir_.path() + "home/.local/share/fashion-game/"},
    };
    for (const Case& c : cases) {
        std::string xdg = c.xdg ? dir_.path() + c.xdg : "";
        std::string home = dir_.path() + c.home;
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        ScopedEnv homeEnv("HOME", home.c_str());
        // Cleared after both variables are in place, so the getter works out the default from this
        // row's environment.
        files_->setWritablePath("");
        EXPECT_EQ(files_->getWritablePath(), c.expected);
        EXPECT_TRUE(isDir(c.expected));
    }
}

TEST_F(FileUtilsTest, AWritablePathThatCannotBeMadeIsLoggedOnce) {
    // A regular file in the place of a parent folder makes creation fail whatever the user's
    // rights, so this holds for the superuser too.
    const std::string blocked = dir_.write("blocked", "a file") + "/game/";
    files_->setWritablePath(blocked);
    LogCapture capture;
    EXPECT_EQ(files_->getWritablePath(), blocked);
    EXPECT_EQ(files_->getWritablePath(), blocked);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains(blocked));
    files_->setWritablePath("");
}

namespace {

// Must match the name writeFileAtomically() gives its temporary, since one test blocks that name
// and others check that it is gone. For process 1234, state.xml becomes state.xml.tmp-1234.
std::string tempNameFor(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

} // namespace

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    std::string path = dir_.write("save/state.xml", "old");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new content"));
    EXPECT_EQ(TempDir::read(path), "new content");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, ""));
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_FALSE(exists(tempNameFor(path)));
}

TEST_F(FileUtilsTest, FailedAtomicWriteReturnsFalseAndKeepsTheOldFile) {
    std::string path = dir_.write("save/state.xml", "old");

    // Each fault strikes at a different step: opening the temporary, renaming, writing.
    {
        LogCapture capture;
        EXPECT_FALSE(FileUtils::writeFileAtomically(dir_.path() + "no-such-folder/state.xml", "x"));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains("no-such-folder/state.xml"));
        EXPECT_FALSE(isDir(dir_.path() + "no-such-folder"));
    }
    {
        ASSERT_EQ(::mkdir(tempNameFor(path).c_str(), 0755), 0);
        LogCapture capture;
        EXPECT_FALSE(FileUtils::writeFileAtomically(path, "new"));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(TempDir::read(path), "old");
        ::rmdir(tempNameFor(path).c_str());
    }
    {
        // A file cannot be renamed over a folder, so the temporary is already written by then and
        // has to be removed on the way out.
        dir_.write("save/folder/keep.txt", "");
        std::string folderTarget = dir_.path() + "save/folder";
        LogCapture capture;
        EXPECT_FALSE(FileUtils::writeFileAtomically(folderTarget, "new"));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_FALSE(exists(tempNameFor(folderTarget)));
    }
    {
        // A file size limit stands in for a full disk: write() fails part way with EFBIG.
        rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit drops, so it can be raised again without privileges.
        small.rlim_cur = 1024;
        // SIGXFSZ would end the process by default; ignored, it lets write() return the error.
        sighandler_t oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        LogCapture capture;
        // 64 KiB against a 1024-byte limit. The result is kept and checked only after limit and
        // handler are restored, so that a failing check can still write its report.
        bool written = FileUtils::writeFileAtomically(path, std::string(64 * 1024, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(TempDir::read(path), "old");
        EXPECT_FALSE(exists(tempNameFor(path)));
    }
}

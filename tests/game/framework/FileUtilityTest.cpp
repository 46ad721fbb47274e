/*
 * Checks path handling, file and directory creation, path kinds and tree removal on real files.
 * The tests that touch the disk work inside their own TempDir, set up a small tree, call
 * FileUtility and inspect what is left. Symbolic links are treated as entries of their own and are
 * not followed. A last test runs part of the same behaviour through VMQFileUtility.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/platform/TempDir.h"
#include "framework/FileUtility.h"
#include "framework/VMQFileUtility.h"

namespace {

using engine::test::TempDir;

// Uses lstat, so a link counts as present by itself, whatever its target. The removal tests depend
// on this to see a link that stayed.
bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

TEST(FileUtilityTest, DirectoryPartOfAPath) {
    // The text before the last slash is returned, so "a/b/" gives "a/b". A path without a slash
    // comes back unchanged, and the root keeps its slash instead of becoming empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"name", "name"}, {"a/b", "a"},
        {"/x", "/"},     {"/", "/"},       {"/dir/sub/file", "/dir/sub"},
        {"a/b/", "a/b"}, {"./f", "."},
    };
    for (const auto& [path, directory] : cases)
        EXPECT_EQ(FileUtility::getFileDirectory(path), directory) << path;
}

TEST(FileUtilityTest, JoinsPathsWithOneSlash) {
    EXPECT_EQ(FileUtility::get_file_path("/tmp", "a.png"), "/tmp/a.png");
    EXPECT_EQ(FileUtility::get_file_path("/tmp/", "a.png"), "/tmp/a.png");
    // An empty directory adds no slash; otherwise a relative name would turn into an absolute
    // path.
    EXPECT_EQ(FileUtility::get_file_path("", "a.png"), "a.png");
    // Longer than the old fixed buffer: nothing is cut.
    std::string deep(5000, 'd');
    // 5000 characters, one slash and one for the name make 5002.
    EXPECT_EQ(FileUtility::get_file_path(deep.c_str(), "f").size(), 5002u);
}

TEST(FileUtilityTest, CreatesOneDirectoryLevelOpenToAll) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    std::string dir = tmp.path() + "album";
    // With this mask a plain mkdir of mode 0777 would end up as 0755, so the check below proves
    // that the mask does not limit the result. The mask belongs to the whole process and is
    // restored right after the call; EXPECT is used in between because ASSERT would return before
    // that.
    mode_t previous = ::umask(022);
    EXPECT_TRUE(FileUtility::createDirectory(dir.c_str()));
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat(dir.c_str(), &status), 0);
    // Masks off the file type bits and compares the permissions alone.
    EXPECT_EQ(status.st_mode & 0777, 0777u);

    EXPECT_TRUE(FileUtility::createDirectory(dir.c_str())) << "an existing directory counts as made";
    EXPECT_FALSE(FileUtility::createDirectory((tmp.path() + "no/such").c_str())) << "parents are not made";
    std::string file = tmp.write("plain", "x");
    EXPECT_FALSE(FileUtility::createDirectory(file.c_str())) << "a file in the way is no directory";
    EXPECT_FALSE(FileUtility::createDirectory(""));
}

TEST(FileUtilityTest, CreatesEmptiesAndFindsFiles) {
    TempDir tmp;
    std::string file = tmp.write("notes.txt", "old content");
    EXPECT_TRUE(FileUtility::isFileExist(file));
    // Creating over an existing file succeeds and drops its content, so callers who want to keep
    // it must ask isFileExist first.
    EXPECT_TRUE(FileUtility::createFile(file));
    EXPECT_EQ(TempDir::read(file), "") << "an existing file is emptied";

    std::string fresh = tmp.path() + "fresh.txt";
    EXPECT_FALSE(FileUtility::isFileExist(fresh));
    EXPECT_TRUE(FileUtility::createFile(fresh));
    EXPECT_TRUE(FileUtility::isFileExist(fresh));

    // Parent directories are not made here either.
    EXPECT_FALSE(FileUtility::createFile(tmp.path() + "missing/f.txt"));
    EXPECT_FALSE(FileUtility::createFile(""));
    EXPECT_FALSE(FileUtility::isFileExist(""));
}

TEST(FileUtilityTest, KindsOfPathsWithoutFollowingLinks) {
    TempDir tmp;
    std::string file = tmp.write("f", "x");
    std::string dir = tmp.makeDirectory("d");
    std::string link = tmp.path() + "link";
    // The target is a real directory, so a check that followed the link would answer true for
    // is_dir. Both answers below must be false.
    ASSERT_EQ(::symlink(dir.c_str(), link.c_str()), 0);

    EXPECT_TRUE(FileUtility::is_file(file.c_str()));
    EXPECT_FALSE(FileUtility::is_dir(file.c_str()));
    EXPECT_TRUE(FileUtility::is_dir(dir.c_str()));
    EXPECT_FALSE(FileUtility::is_file(dir.c_str()));
    EXPECT_FALSE(FileUtility::is_dir(link.c_str()));
    EXPECT_FALSE(FileUtility::is_file(link.c_str()));
    EXPECT_FALSE(FileUtility::is_dir((tmp.path() + "none").c_str()));
}

// Directories can only be removed when empty, so the nested files have to go before their folders.
// The folder passed in stays, ready to be filled again.
TEST(FileUtilityTest, RemoveDirEmptiesATreeButKeepsItsTop) {
    TempDir tmp;
    std::string top = tmp.makeDirectory("top");
    tmp.write("top/a.txt", "a");
    tmp.write("top/sub/b.txt", "b");
    tmp.write("top/sub/deeper/c.txt", "c");
    tmp.makeDirectory("top/empty");

    EXPECT_TRUE(FileUtility::removeDir(top));
    EXPECT_TRUE(FileUtility::is_dir(top.c_str()));
    EXPECT_FALSE(exists(top + "/a.txt"));
    EXPECT_FALSE(exists(top + "/sub"));
    EXPECT_FALSE(exists(top + "/empty"));

    std::string file = tmp.write("single", "x");
    EXPECT_TRUE(FileUtility::removeDir(file)) << "a regular file is removed";
    EXPECT_FALSE(exists(file));

    EXPECT_TRUE(FileUtility::removeDir(tmp.path() + "missing")) << "nothing to remove is no failure";
}

// Also shows that a failure does not keep the removable file beside the link from being deleted.
TEST(FileUtilityTest, RemoveDirLeavesLinksAndTheirTargetsAndReportsWhatStayed) {
    TempDir tmp;
    std::string outside = tmp.write("outside/keep.txt", "keep");
    std::string top = tmp.makeDirectory("top");
    std::string sub = tmp.makeDirectory("top/sub");
    ASSERT_EQ(::symlink((tmp.path() + "outside").c_str(), (sub + "/link").c_str()), 0);
    tmp.write("top/sub/gone.txt", "g");

    // The link stays, so its folder cannot go: that is reported, and nothing outside the tree is touched.
    EXPECT_FALSE(FileUtility::removeDir(top));
    EXPECT_TRUE(exists(outside));
    EXPECT_TRUE(exists(sub + "/link"));
    EXPECT_FALSE(exists(sub + "/gone.txt"));

    // With the link out of the way a second call finishes the job, so a partial removal can be
    // repeated.
    ASSERT_EQ(::unlink((sub + "/link").c_str()), 0);
    EXPECT_TRUE(FileUtility::removeDir(top));
    EXPECT_FALSE(exists(sub));
}

// Picks calls whose results are easy to tell apart: a nested removal, the root case, a joined path
// and a newly made file.
TEST(FileUtilityTest, TheSecondNameForwards) {
    TempDir tmp;
    std::string top = tmp.makeDirectory("top");
    tmp.write("top/sub/f", "x");
    EXPECT_TRUE(VMQFileUtility::removeDir(top));
    EXPECT_FALSE(exists(top + "/sub"));
    EXPECT_EQ(VMQFileUtility::getFileDirectory("/x"), "/");
    EXPECT_EQ(VMQFileUtility::get_file_path("d/", "n"), "d/n");
    EXPECT_TRUE(VMQFileUtility::createFile(top + "/n"));
    EXPECT_TRUE(VMQFileUtility::is_file((top + "/n").c_str()));
}

} // namespace

#include "engine/base/json.h"
#include "tests/driver/test_game.h"
#include "tests/soak/soak.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/inventory/inventory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace test {
namespace {

using adventure::zarn;

namespace fs = std::filesystem;

constexpr adventure::Flag<int> saves{"soak-saves"};
constexpr std::string_view token = "lever";

/// What a run found in the slot as it started.
struct Found {
    int saves = -1;
    int tokens = -1;
    /// Files that a write cut short left behind.
    int leftovers = -1;
};

int leftoversIn(const fs::path& documents) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(documents)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(".writing-") || name.ends_with(".journal")) ++count;
    }
    return count;
}

/// In a child: starts the game on the documents, says what the slot holds, and then saves as fast
/// as it can, each save one more in the flags and one more in the items, until it is killed.
[[noreturn]] void saveUntilKilled(const fs::path& documents, const fs::path& scratch, int report) {
    // The child's own folders are not deleted when it is killed, so they go where the parent's are.
    setenv("TMPDIR", scratch.c_str(), 1);
    TestGame game({.documents = documents});
    auto& items = Pondrel::inventory().getInventory("slot1");
    const Found found{zarn->flags().get(saves).value_or(0), items.countItem(token),
                      leftoversIn(documents)};
    FILE* stream = fdopen(report, "w");
    std::fprintf(stream, "%d %d %d\n", found.saves, found.tokens, found.leftovers);
    std::fflush(stream);
    for (int count = found.saves + 1;; ++count) {
        zarn->flags().set(saves, count);
        items.pickupItem(token);
        zarn->save();
        // The parent's clock starts once one save is whole, so that a slow machine still has
        // every kill fall among saves.
        if (stream) {
            std::fclose(stream);
            stream = nullptr;
        }
    }
}

Found startAndKill(const fs::path& documents, const fs::path& scratch, std::mt19937& random) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) {
        // A failed fork gives -1, and killing that would kill every process that may be signalled.
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error("no child");
    }
    if (child == 0) {
        close(pipeEnds[0]);
        saveUntilKilled(documents, scratch, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    Found found;
    FILE* stream = fdopen(pipeEnds[0], "r");
    if (!stream) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw std::runtime_error("no stream from the pipe");
    }
    const bool isHeard =
        std::fscanf(stream, "%d %d %d", &found.saves, &found.tokens, &found.leftovers) == 3;
    // The child closes its end once its first save is made.
    while (isHeard && std::fgetc(stream) != EOF) {
    }
    std::fclose(stream);
    // Saves follow each other with no pause, so any moment falls in one.
    if (isHeard) usleep(std::uniform_int_distribution(2'000, 40'000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return found;
}

TEST(Kills, WhileSavingLeaveTheOldSaveOrTheNewAndNeverHalfOfEach) {
    const ScratchFolder documents;
    const ScratchFolder scratch;
    std::mt19937 random(12345);
    const int kills = shortOrLong(4, 200);

    int last = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        const Found found = startAndKill(documents.path(), scratch.path(), random);
        SCOPED_TRACE(testing::Message() << "after kill " << kill);
        ASSERT_GE(found.saves, 0) << "the game did not start";
        EXPECT_EQ(found.tokens, found.saves) << "the items and the flags are of different saves";
        EXPECT_GE(found.saves, last) << "a save that had been made was lost";
        EXPECT_EQ(found.leftovers, 0);
        last = found.saves;
        for (const auto& entry : fs::directory_iterator(scratch.path())) fs::remove_all(entry);
    }
    EXPECT_GT(last, kills) << "the kills did not fall among saves";
}

} // namespace
} // namespace test

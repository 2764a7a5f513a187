/*
 * Maps files into memory and compares their bytes, then expects a null pointer for a missing file,
 * an empty one and a folder.
 */
#include "engine/files/mapped_file.h"

#include "tests/support/folders.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MappedFileTest, ShowsAFileAsItIsAndRefusesWhatHasNoBytes) {
    test::ScratchFolder disk;
    // The explicit length keeps the zero byte and what follows it.
    const std::string content("glyphs\0and tables", 17);
    disk.write("font.ttf", content);
    disk.write("empty.ttf", "");
    disk.write("folder/inside.ttf", "x");

    const auto file = MappedFile::open(disk.path() / "font.ttf");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->bytes(), content);
    for (const char* name : {"missing.ttf", "empty.ttf", "folder"}) {
        EXPECT_EQ(MappedFile::open(disk.path() / name), nullptr) << name;
    }
}

} // namespace
} // namespace engine

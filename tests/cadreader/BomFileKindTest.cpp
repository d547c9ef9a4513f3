// What the BOM window takes a chosen file for, by its first block: texts of
// every code page the BOM files come in load, workbooks go to the loader
// whatever their names, and binary data is refused with its reason.
#include "cadreader/bom/BomFileKind.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"

#include <gtest/gtest.h>

#include <string>

using QzRdCad::BomFileKind;

namespace {

// The length is given because the bytes end in NULs, where a plain literal would stop.
const std::string kCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10);
// Here too the length keeps the NULs inside the header.
const std::string kZip("PK\x03\x04\x14\x00\x06\x00", 8);

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST(BomFileKind, TextsWorkbooksAndBinaryDataAreToldApart) {
    // Split literals such as "\xB5" "F" keep the letter out of the hex escape, which would
    // otherwise swallow it. One stray control among 81 bytes is still a text, while three in every
    // eleven are not. The empty zip has the end record alone, without a file entry, and is no
    // workbook.
    const struct {
        const char* name;
        std::string bytes;
        BomFileKind kind;
    } cases[] = {
        {"plain", "R1 10K\r\nC5 0.1UF\r\n", BomFileKind::Text},
        {"empty", "", BomFileKind::Text},
        {"code page 1252", "R1 10\xB5" "F\r\nR2 4.7k\xA6\r\n", BomFileKind::Text},
        {"code page 932", "R1 \x92\xEF\x8D\x52 10K\r\nC1 \x83\x52\x83\x93\x83\x66\x83\x93\x83\x54\r\n",
         BomFileKind::Text},
        {"Big5 ohm sign", "R1 4.7K\xA3\x5B\r\n", BomFileKind::Text},
        {"UTF-8 with its mark", "\xEF\xBB\xBFR1 10K\xCE\xA9\n", BomFileKind::Text},
        {"tabs, page ends and an end-of-file mark", "R1\t10K\f\r\nR2\v1K\r\n\x1A", BomFileKind::Text},
        {"a stray control in a long text", Repeated("R1 10K\r\n", 10) + "\x01", BomFileKind::Text},
        {"binary workbook", kCompoundFile + "\xFF\xFF", BomFileKind::Workbook},
        {"zip workbook", kZip + std::string(40, '\0'), BomFileKind::Workbook},
        {"a NUL byte", "R1 10K\r\n" + std::string(1, '\0') + "C5 1UF\r\n", BomFileKind::Binary},
        {"controls without NUL", Repeated("\x01\x02\x03" "abcdefgh", 20), BomFileKind::Binary},
        {"UTF-16 text", std::string("\xFF\xFER\0001\0", 6), BomFileKind::Binary},
        {"an empty zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'), BomFileKind::Binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QzRdCad::BomFileCheck check = QzRdCad::CheckBomBytes(c.bytes);
        EXPECT_EQ(check.kind, c.kind);
        // A reason is given for refused bytes and for no other kind in the table.
        EXPECT_EQ(check.reason.empty(), c.kind != BomFileKind::Binary) << check.reason;
    }
    EXPECT_NE(QzRdCad::CheckBomBytes(std::string("\xFF\xFER\0", 4)).reason.find("UTF-16"), std::string::npos);
}

TEST(BomFileKind, OnlyTheFirstBlockDecides) {
    ASSERT_TRUE(ForceDirectories("C:\\BOM"));
    // The piece is eight bytes long, so the text fills the probed block and the NULs begin just
    // behind it.
    const std::string text = Repeated("R1 10K\r\n", static_cast<int>(QzRdCad::kBomFileProbeBytes / 8));
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\BOM\\LATE.BOM", text + std::string(64, '\0')));
    EXPECT_EQ(QzRdCad::CheckBomFile("C:\\BOM\\LATE.BOM").kind, BomFileKind::Text);
    // One byte less moves the first NUL into the last place of the block, which is enough to
    // refuse the file.
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\BOM\\EARLY.BOM", text.substr(1) + std::string(64, '\0')));
    EXPECT_EQ(QzRdCad::CheckBomFile("C:\\BOM\\EARLY.BOM").kind, BomFileKind::Binary);

    const QzRdCad::BomFileCheck missing = QzRdCad::CheckBomFile("C:\\BOM\\GONE.XLS");
    EXPECT_EQ(missing.kind, BomFileKind::Unreadable);
    EXPECT_FALSE(missing.reason.empty());
    // A folder with a workbook's name cannot be read as a file, and its ending does not send it to
    // the loader.
    ASSERT_TRUE(ForceDirectories("C:\\BOM\\FOLDER.XLS"));
    EXPECT_EQ(QzRdCad::CheckBomFile("C:\\BOM\\FOLDER.XLS").kind, BomFileKind::Unreadable);
}

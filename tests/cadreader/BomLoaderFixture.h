#pragma once
// The spreadsheet BOM loader's tests: the library's English table, a 1024 x
// 768 screen, a fresh loader, and the BOM text it shows.
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CadReaderTest {

using BomTextLines = std::vector<std::string>;

class BomLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen->SetSizeForTests(1024, 768);
        QzRdCad::ResetCallState();
        QzRdCad::BindMessageTables();
        QzRdCad::ChooseMessageTable(0);
    }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }

    BomTextLines Lines() const {
        BomTextLines lines;
        for (int i = 0; i < form.BomDataRichEdit1->Lines->Count; ++i)
            lines.push_back(form.BomDataRichEdit1->Lines->Get(i).str());
        return lines;
    }

    TLoadExcelBomForm form{nullptr};
};

}  // namespace CadReaderTest

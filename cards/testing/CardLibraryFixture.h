// The card picture library in tests: its message boxes recorded instead of shown, and no library
// left open from one test to the next; for the card windows, the built library opened.
#pragma once

#include "cards/Mostrels.h"
#include "platform/SysMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct CapturedBox {
    std::string caption;
    std::string text;
    SysBoxIcon icon;
};

/// While it lives: no library open at its start or end, and every library box recorded.
class CapturedCardLibBoxes {
public:
    CapturedCardLibBoxes() {
        CloseCardLib();
        SetSysMessageBoxHook(
            [this](const std::string& caption, const std::string& text, SysBoxIcon icon) {
                boxes.push_back({caption, text, icon});
            });
    }
    ~CapturedCardLibBoxes() {
        CloseCardLib();
        SetSysMessageBoxHook({});
    }
    CapturedCardLibBoxes(const CapturedCardLibBoxes&) = delete;
    CapturedCardLibBoxes& operator=(const CapturedCardLibBoxes&) = delete;

    std::vector<CapturedBox> boxes;
};

/// The built library opened, so that the card windows show real pictures.
class WithCardLibrary : public CapturedCardLibBoxes {
public:
    WithCardLibrary() { EXPECT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH)); }
};

/// A test that starts with no library open and the library's boxes recorded in `boxes`.
class CardLibTest : public ::testing::Test {
protected:
    CapturedCardLibBoxes captured;
    std::vector<CapturedBox>& boxes = captured.boxes;
};

// Shared set-up for the card picture tests: every test starts with no library open and with the
// message boxes captured instead of shown.
#pragma once

#include "Mostrels.h"
#include "SysMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct CapturedBox {
    std::string caption;
    std::string text;
    SysBoxIcon icon;
};

class CardLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloseCardLib();
        SetSysMessageBoxHook(
            [this](const std::string& caption, const std::string& text, SysBoxIcon icon) {
                boxes.push_back({caption, text, icon});
            });
    }
    void TearDown() override {
        CloseCardLib();
        SetSysMessageBoxHook({});
    }

    std::vector<CapturedBox> boxes;
};

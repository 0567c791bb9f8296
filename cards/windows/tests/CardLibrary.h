// Opens the built card library for a card window test, so that the windows show real pictures;
// any library message box is recorded instead of shown.
#pragma once

#include "Mostrels.h"
#include "SysMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class WithCardLibrary {
public:
    WithCardLibrary() {
        SetSysMessageBoxHook([this](const std::string&, const std::string& text, SysBoxIcon) {
            boxTexts.push_back(text);
        });
        EXPECT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    }
    ~WithCardLibrary() {
        CloseCardLib();
        SetSysMessageBoxHook({});
    }
    WithCardLibrary(const WithCardLibrary&) = delete;
    WithCardLibrary& operator=(const WithCardLibrary&) = delete;

    std::vector<std::string> boxTexts;
};

// Test helper: deals exactly the card values a test lists, then restores the real generator.
#pragma once

#include "GameSyst.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>

class ScriptedDraws {
public:
    explicit ScriptedDraws(std::initializer_list<int> values)
        : values_(std::make_shared<std::deque<int>>(values)) {
        auto queue = values_;
        SetDrawSource([queue]() {
            if (queue->empty()) {
                throw std::logic_error("the scripted deal ran out of cards");
            }
            const int value = queue->front();
            queue->pop_front();
            return value - 1;
        });
    }
    ~ScriptedDraws() { SetDrawSource({}); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    /// Card values still waiting to be dealt.
    std::size_t Remaining() const { return values_->size(); }

private:
    std::shared_ptr<std::deque<int>> values_;
};

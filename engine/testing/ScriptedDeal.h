// Test helper: deals exactly the card values a test lists (1 to 6, one per dealt card in slot
// order), then gives the deal back to the real generator.
#pragma once

#include "engine/GameSyst.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

class ScriptedDeal {
public:
    explicit ScriptedDeal(std::initializer_list<int> values = {})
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
    ~ScriptedDeal() { SetDrawSource({}); }
    ScriptedDeal(const ScriptedDeal&) = delete;
    ScriptedDeal& operator=(const ScriptedDeal&) = delete;

    /// Adds card values at the end of the deal.
    void Add(const std::vector<int>& values) {
        values_->insert(values_->end(), values.begin(), values.end());
    }
    std::size_t Remaining() const { return values_->size(); }

private:
    std::shared_ptr<std::deque<int>> values_;
};

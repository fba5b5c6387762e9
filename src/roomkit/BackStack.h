#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roomkit {

// The back stack `backArray`: every view but the main one pushes its back label on entry, the
// back button takes the top one off. No limit, never cleared, repeats kept.
class BackStack {
public:
    void push(std::string_view label) { backArray.emplace_back(label); }
    // The label to show, taken off the stack; none when the stack is empty.
    std::optional<std::string> pop() {
        if (backArray.empty()) return std::nullopt;
        std::string top = std::move(backArray.back());
        backArray.pop_back();
        return top;
    }
    std::vector<std::string> backArray;
};

}  // namespace roomkit

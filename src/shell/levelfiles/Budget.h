#pragma once

#include <cstddef>
#include <memory>

namespace shell::levelfiles {

// What a level may hold: its Lua state's memory and its display objects, against one cap.
class Budget {
public:
    explicit Budget(std::size_t cap) : cap_(cap) {}
    bool take(std::size_t n) {
        if (n > cap_ - used_) return false;
        used_ += n;
        return true;
    }
    void give(std::size_t n) { used_ -= n < used_ ? n : used_; }
    std::size_t used() const { return used_; }
    std::size_t cap() const { return cap_; }

private:
    std::size_t cap_;
    std::size_t used_ = 0;
};

// A share of a budget held by one display object; given back when the object goes.
class Charge {
public:
    explicit Charge(std::shared_ptr<Budget> budget) : budget_(std::move(budget)) {}
    ~Charge() { budget_->give(amount_); }
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;
    // Changes the share to `amount`; false (and no change) when the budget can't give it.
    bool resize(std::size_t amount) {
        if (amount > amount_ && !budget_->take(amount - amount_)) return false;
        if (amount < amount_) budget_->give(amount_ - amount);
        amount_ = amount;
        return true;
    }
    const Budget* budget() const { return budget_.get(); }

private:
    std::shared_ptr<Budget> budget_;
    std::size_t amount_ = 0;
};

}  // namespace shell::levelfiles

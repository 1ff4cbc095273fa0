#pragma once

#include <memory>

namespace kv {

// How many operations of some kind are under way, for whoever watches from outside, such as the playtest's search for
// moments when nothing moves. An operation holds a token for as long as it runs; the token lets go however it ends, by
// its end, an error or a stopped coroutine, also when the owner of the count has gone first.
class UnderWay {
public:
    class Token {
    public:
        explicit Token(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
        ~Token() {
            if (count)
                --*count;
        }
        Token(Token&& other) noexcept = default;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        Token& operator=(Token&&) = delete;

    private:
        std::shared_ptr<int> count;
    };

    [[nodiscard]] Token Begin() const { return Token(count); }
    int Count() const { return *count; }

private:
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

} // namespace kv
